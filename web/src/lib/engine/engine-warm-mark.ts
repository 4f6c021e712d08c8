/** Set on `performance` once every warm-up call has run. */
export const ENGINE_WARM_MARK = "quillmere:engine-warm";
