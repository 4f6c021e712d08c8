// What a Woodcutting page pays per settings change in the browser: one plan
// call into the WebAssembly engine, timed with performance.now over 1,000
// changes in Debian's headless Chromium.
// Usage (after scripts/build), from web/:
//   node scripts/woodcutting-chromium-bench.mjs [path/to/quillmere-engine.mjs]
import { DEFAULT_MODULE, inChromium } from "./engine-in-chromium.mjs";

const CHANGES = 1000;

const results = await inChromium(
  process.argv[2] ?? DEFAULT_MODULE,
  (quillmere, changes) => {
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
    const timings = {};
    for (const name of ["calculateLogsToLevelPlan", "calculateGatherTimePlan"]) {
      const change = (i) => woodcutting[name]({ ...settings, currentLevel: 1 + (i % 99) });
      for (let i = 0; i < 100; i++) change(i);
      const start = performance.now();
      for (let i = 0; i < changes; i++) change(i);
      timings[name] = (performance.now() - start) / changes;
    }
    return timings;
  },
  CHANGES,
);
for (const [name, ms] of Object.entries(results)) {
  console.log(
    `${name}: ${(ms * 1000).toFixed(0)} µs per settings change (${CHANGES} changes, Chromium)`,
  );
}
