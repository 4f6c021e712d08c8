// The engine module is built for browsers only, which fetch its WebAssembly
// from beside it; under Node the WebAssembly is read from disk and handed over.
import { readFile } from "node:fs/promises";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

export async function loadEngineInNode(modulePath) {
  const path = resolve(modulePath);
  const { default: createQuillmereEngine } = await import(pathToFileURL(path).href);
  return createQuillmereEngine({ wasmBinary: await readFile(path.replace(/\.mjs$/, ".wasm")) });
}
