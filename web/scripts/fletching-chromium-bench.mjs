// What the Vale Totems page pays per settings change in the browser: one
// whole-plan call into the WebAssembly engine, result objects built, in
// Debian's headless Chromium. Timed in rounds of 100 changes; prints the
// median and the best round per call.
// Usage (after scripts/build), from web/:
//   node scripts/fletching-chromium-bench.mjs [path/to/quillmere-engine.mjs]
import { DEFAULT_MODULE, inChromium } from "./engine-in-chromium.mjs";

const ROUNDS = 60;
const CHANGES_PER_ROUND = 100;

const results = await inChromium(
  process.argv[2] ?? DEFAULT_MODULE,
  (engine, { rounds, changes }) => {
    const fletching = engine.fletching;
    const cases = {
      banked: { ...fletching.DEFAULT_SETTINGS, fletchingKnife: true },
      selfSufficient: {
        ...fletching.DEFAULT_SETTINGS,
        fletchingKnife: true,
        supplyMode: "selfSufficient",
      },
    };
    const change = (settings, i) =>
      fletching.calculateValeTotemsPlan({ ...settings, currentLevel: 1 + (i % 99) });
    for (let i = 0; i < 200; i++) for (const settings of Object.values(cases)) change(settings, i);
    // The two modes take turns, so a burst of load elsewhere falls on both.
    const perCall = Object.fromEntries(Object.keys(cases).map((name) => [name, []]));
    for (let round = 0; round < rounds; round++) {
      for (const [name, settings] of Object.entries(cases)) {
        const start = performance.now();
        for (let i = 0; i < changes; i++) change(settings, round * changes + i);
        perCall[name].push((performance.now() - start) / changes);
      }
    }
    const timings = {};
    for (const [name, times] of Object.entries(perCall)) {
      times.sort((a, b) => a - b);
      timings[name] = { median: times[Math.floor(rounds / 2)], best: times[0] };
    }
    return timings;
  },
  { rounds: ROUNDS, changes: CHANGES_PER_ROUND },
);
for (const [mode, { median, best }] of Object.entries(results)) {
  console.log(
    `calculateValeTotemsPlan, ${mode}: median ${(median * 1000).toFixed(0)} µs, best ${(best * 1000).toFixed(0)} µs per settings change (${ROUNDS} rounds of ${CHANGES_PER_ROUND}, Chromium)`,
  );
}
