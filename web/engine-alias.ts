import { fileURLToPath } from "node:url";

// The engine's WebAssembly build, made by scripts/build before the pages: its
// module and, beside it, quillmere-engine.wasm.
const engineBuild = new URL("../build/wasm/engine/wasm/", import.meta.url);

export const engineAlias = {
  "quillmere-engine": fileURLToPath(new URL("quillmere-engine.mjs", engineBuild)),
  // The build's folder, for the WebAssembly's address alone ("?url"), which
  // tool pages request from an inline script as they start.
  "quillmere-engine-build": fileURLToPath(engineBuild),
  "~": fileURLToPath(new URL("./src", import.meta.url)),
};

/** Where Node (pre-rendering, tests) reads the WebAssembly from. */
export const engineWasmFile = fileURLToPath(new URL("quillmere-engine.wasm", engineBuild));
