// What a page pays per settings change: one plan call into the WebAssembly
// engine, records included, under Node:
//   node engine/bench/woodcutting_wasm_bench.mjs [path/to/quillmere-engine.mjs]
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { loadEngineInNode } from "../wasm/load_in_node.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const modulePath = process.argv[2] ?? resolve(root, "build/wasm/engine/wasm/quillmere-engine.mjs");
const quillmere = await loadEngineInNode(modulePath);
// Builds before the areas had their own members bound everything at the top.
const woodcutting = quillmere.woodcutting ?? quillmere;
const settings = {
  currentLevel: 60,
  currentXp: null,
  xpMode: false,
  targetLevel: 99,
  axe: "dragon",
  inGuild: true,
  lumberjackOutfit: false,
  fellingAxeRations: true,
  gatherQuantity: 5000,
};

for (const name of ["calculateLogsToLevelPlan", "calculateGatherTimePlan"]) {
  const calculate = woodcutting[name];
  for (let i = 0; i < 200; i++) calculate({ ...settings, currentLevel: 1 + (i % 99) });
  const changes = 1000;
  const start = performance.now();
  for (let i = 0; i < changes; i++) calculate({ ...settings, currentLevel: 1 + (i % 99) });
  const perCall = (performance.now() - start) / changes;
  console.log(`${name}: ${(perCall * 1000).toFixed(1)} µs per settings change (${changes} changes)`);
}
