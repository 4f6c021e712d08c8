import engineWasm from "quillmere-engine-build/quillmere-engine.wasm?url";

/**
 * The links a page that computes puts in its head: the engine's WebAssembly
 * is fetched with the page instead of once its scripts have run. The engine
 * fetches it in "cors" mode with same-origin credentials, which
 * `crossOrigin: "anonymous"` matches; a preload that differs is not used and
 * the file is fetched twice. Its script chunk is a static import of the
 * routes, which the router preloads already.
 */
export function enginePreloadLinks() {
  return [
    {
      rel: "preload",
      href: engineWasm,
      as: "fetch",
      type: "application/wasm",
      crossOrigin: "anonymous" as const,
    },
  ];
}
