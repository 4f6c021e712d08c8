/**
 * How the engine module gets its WebAssembly. In browsers it fetches
 * quillmere-engine.wasm from beside itself, an address the build rewrites to
 * the hashed asset it emits, and compiles it while it downloads. Node
 * (pre-rendering and tests) cannot fetch a file, so it reads it and hands it
 * over; the condition is fixed at build time, so the pages' bundle holds no
 * Node code and no file path.
 */
export function engineLoadOptions(): { wasmBinary?: Uint8Array } {
  if (import.meta.env.SSR || import.meta.env.MODE === "test") {
    const { readFileSync } = process.getBuiltinModule("node:fs");
    return { wasmBinary: readFileSync(__QUILLMERE_ENGINE_WASM_FILE__) };
  }
  return {};
}
