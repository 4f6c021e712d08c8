// What every binding test starts with. CTest runs each engine/wasm/tests/*_test.mjs as
//   node <test> <quillmere-engine.mjs> <quillmere-cli> <quillmere_engine_sweep>
// and a test exits 77 (skipped) while the WebAssembly build does not exist.
import { existsSync } from "node:fs";
import { loadEngineInNode } from "../load_in_node.mjs";

const [modulePath = "build/wasm/engine/wasm/quillmere-engine.mjs", cli, sweep] =
  process.argv.slice(2);
if (!existsSync(modulePath)) {
  console.log(`skipped: ${modulePath} has not been built`);
  process.exit(77);
}
export const engine = await loadEngineInNode(modulePath);
/** The native command-line tool, for answers to compare with. */
export const cliPath = cli;
/** The native engine's sweep of core answers. */
export const sweepPath = sweep;
