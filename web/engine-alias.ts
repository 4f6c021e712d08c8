import { fileURLToPath } from "node:url";

// The engine's WebAssembly module, built by scripts/build before the pages.
export const engineAlias = {
  "quillmere-engine": fileURLToPath(
    new URL("../build/wasm/engine/wasm/quillmere-engine.mjs", import.meta.url),
  ),
  "~": fileURLToPath(new URL("./src", import.meta.url)),
};
