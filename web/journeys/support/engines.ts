export const ENGINES = ["webkit", "chromium"] as const;
export type Engine = (typeof ENGINES)[number];

/**
 * The engines this worker drives: its project's one (the config runs one
 * project per engine), or both when a journey file is run on its own.
 */
export function enginesUnderTest(): readonly Engine[] {
  const only = process.env.QUILLMERE_JOURNEY_ENGINE;
  if (only === undefined) return ENGINES;
  const engine = ENGINES.find((name) => name === only);
  if (!engine) throw new Error(`QUILLMERE_JOURNEY_ENGINE is ${only}; expected one of ${ENGINES}`);
  return [engine];
}
