import { ENGINE_WASM_URL, takeEngineResponse } from "./engine-fetch-script";
import { type InstantiateWasm, instantiatingFrom } from "./engine-instantiation";

export interface EngineLoadOptions {
  options: { wasmBinary?: Uint8Array } | InstantiateWasm;
  /** Rejects when the engine cannot be instantiated, where its module would not say so. */
  failed?: Promise<never>;
}

/**
 * How the engine module gets its WebAssembly. In browsers a tool page's
 * inline script has usually fetched it already, and the module compiles that
 * response while it downloads; without one (a page reached by client-side
 * navigation) the module fetches quillmere-engine.wasm from beside itself,
 * an address the build rewrites to the hashed asset it emits. Node
 * (pre-rendering and tests) cannot fetch a file, so it reads it and hands it
 * over; the condition is fixed at build time, so the pages' bundle holds no
 * Node code and no file path.
 */
export function engineLoadOptions(): EngineLoadOptions {
  if (import.meta.env.SSR || import.meta.env.MODE === "test") {
    const { readFileSync } = process.getBuiltinModule("node:fs");
    return { options: { wasmBinary: readFileSync(__QUILLMERE_ENGINE_WASM_FILE__) } };
  }
  const handed = takeEngineResponse();
  if (!handed) return { options: {} };
  return instantiatingFrom(handed, () => fetch(ENGINE_WASM_URL));
}
