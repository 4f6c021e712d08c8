// Times the herblore benchmark calls in the WebAssembly build under Node:
//   NODE_PATH=/usr/share/nodejs node engine/bench/herblore_wasm_bench.mjs [path/to/quillmere-engine.mjs]
import { existsSync, readFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { loadEngineInNode } from "../wasm/load_in_node.mjs";
import { runHerbloreBenchmarks } from "./herblore_wasm_cases.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const modulePath = process.argv[2] ?? resolve(root, "build/wasm/engine/wasm/quillmere-engine.mjs");
const bankExport = readFileSync(resolve(root, "engine/bench/bank_export_2000.tsv"), "utf8");
// The main thread's CPU time (Linux); the engine runs on it.
const cpuTime = existsSync("/proc/self/schedstat")
  ? () => Number(readFileSync("/proc/self/schedstat", "utf8").split(" ")[0]) / 1e6
  : undefined;
await runHerbloreBenchmarks(await loadEngineInNode(modulePath), (line) => console.log(line), bankExport, cpuTime);
