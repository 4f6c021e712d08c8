import createQuillmereEngine, { type QuillmereEngine } from "quillmere-engine";
import { type EngineLoadOptions, engineLoadOptions } from "./load-options";

let loaded: QuillmereEngine | undefined;
let loading: Promise<QuillmereEngine> | undefined;

/** A new engine instance made as `load` says; rejects where `load.failed` does. */
export function createEngine({ options, failed }: EngineLoadOptions): Promise<QuillmereEngine> {
  // The module takes the options object as its own and adds to it.
  const created = createQuillmereEngine({ ...options });
  return failed ? Promise.race([created, failed]) : created;
}

/**
 * Loads the engine once and settles when every call can be made. Pages that
 * compute await this before they render (their routes' loaders, and the
 * first page before it hydrates), so what they render can call the engine
 * synchronously. A failed load is tried again by the next caller: offline,
 * a later navigation may find the file cached.
 */
export function loadEngine(): Promise<QuillmereEngine> {
  loading ??= createEngine(engineLoadOptions()).then(
    (instance) => (loaded = instance),
    (error: unknown) => {
      loading = undefined;
      throw error;
    },
  );
  return loading;
}

/**
 * The loaded engine: each skill is a member (`engine.woodcutting`,
 * `engine.herblore`), the core sits at the top. Reading it before
 * `loadEngine()` has settled is a programming error and throws at once,
 * rather than handing out `undefined` that fails somewhere later; so no
 * module reads it while it is being imported, only as it renders or
 * computes.
 */
export const engine: QuillmereEngine = new Proxy({} as QuillmereEngine, {
  get(_target, member) {
    if (!loaded) {
      throw new Error(`engine.${String(member)} was read before loadEngine() settled`);
    }
    return Reflect.get(loaded, member) as unknown;
  },
});

export function xpForLevel(level: number): number {
  return engine.xpForLevel(level);
}

export function levelForXp(xp: number): number {
  return engine.levelForXp(xp);
}

export function formatInteger(value: number): string {
  return engine.formatInteger(value);
}

// embind has no default arguments, so the defaults live here.
export function formatNumber(value: number, digits = 1): string {
  return engine.formatNumber(value, digits);
}

export function formatSignedGp(value: number): string {
  return engine.formatSignedGp(value);
}
