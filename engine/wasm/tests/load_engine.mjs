// What every binding test starts with. CTest runs each engine/wasm/tests/*_test.mjs as
//   node <test> <quillmere-engine.mjs> <quillmere-cli> <quillmere_engine_sweep>
// and a test fails when the WebAssembly build does not exist: a comparison
// that did not run must not count as one that passed.
import { existsSync } from "node:fs";
import { loadEngineInNode } from "../load_in_node.mjs";

const [modulePath = "build/wasm/engine/wasm/quillmere-engine.mjs", cli, sweep] =
  process.argv.slice(2);
if (!existsSync(modulePath)) {
  console.error(
    `no WebAssembly engine at ${modulePath}: build it first (scripts/build), ` +
      "or point QUILLMERE_WASM_MODULE at it",
  );
  process.exit(1);
}
export const engine = await loadEngineInNode(modulePath);
/** The native command-line tool, for answers to compare with. */
export const cliPath = cli;
/** The native engine's sweep of core answers. */
export const sweepPath = sweep;
