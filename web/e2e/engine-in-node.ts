import { readFile } from "node:fs/promises";
import type createQuillmereEngine from "quillmere-engine";
import type { QuillmereEngine } from "quillmere-engine";

// The engine the pages are built with, loaded here so a test can compute what
// a page should show. The module is built for browsers, which fetch its
// WebAssembly from beside it; under Node the file is read and handed over.
const MODULE = new URL("../../build/wasm/engine/wasm/quillmere-engine.mjs", import.meta.url);
const WASM = new URL("../../build/wasm/engine/wasm/quillmere-engine.wasm", import.meta.url);

let engine: Promise<QuillmereEngine> | null = null;

export function engineInNode(): Promise<QuillmereEngine> {
  engine ??= (async () => {
    const { default: create } = (await import(MODULE.href)) as {
      default: typeof createQuillmereEngine;
    };
    return create({ wasmBinary: await readFile(WASM) });
  })();
  return engine;
}
