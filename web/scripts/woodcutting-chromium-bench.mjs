// What a Woodcutting page pays per settings change in the browser: one plan
// call into the WebAssembly engine, timed with performance.now over 1,000
// changes in Debian's headless Chromium. Serves the built module from memory
// under a made-up origin, so nothing touches the network.
// Usage (after scripts/build), from web/:
//   node scripts/woodcutting-chromium-bench.mjs [path/to/quillmere-engine.mjs]
import { readFile } from "node:fs/promises";
import { chromium } from "playwright-core";

const modulePath =
  process.argv[2] ?? new URL("../../build/wasm/engine/wasm/quillmere-engine.mjs", import.meta.url);
const ORIGIN = "http://engine.bench";
const CHANGES = 1000;
// Herblore: what the Bank XP page pays per keystroke in the bank box with a
// whole bank pasted, the page's result and the Bank export tab's counts.
const BANK_EXPORT = await readFile(
  new URL("../../engine/bench/bank_export_2000.tsv", import.meta.url),
  "utf8",
);
const KEYSTROKES = 300;

const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ],
});
try {
  const page = await browser.newPage();
  const moduleText = await readFile(modulePath, "utf8");
  await page.route(`${ORIGIN}/**`, (route) =>
    route.request().url().endsWith(".mjs")
      ? route.fulfill({ body: moduleText, contentType: "text/javascript" })
      : route.fulfill({ body: "<!doctype html><title>bench</title>", contentType: "text/html" }),
  );
  await page.goto(`${ORIGIN}/`);
  const results = await page.evaluate(
    async ({ origin, changes, bankExport, keystrokes }) => {
      const { default: createQuillmereEngine } = await import(`${origin}/quillmere-engine.mjs`);
      const quillmere = await createQuillmereEngine();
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
      // The Monster XP page: the whole farm ranking and the selected monster's
      // cards, each once per change of the Herblore settings.
      const herblore = quillmere.herblore;
      const herbloreCalls = herblore && {
        rankFarmableMonsters: (i) =>
          herblore.rankFarmableMonsters({ farmingLevel: 1 + (i % 99) }, {}),
        monsterXpResult: (i) => herblore.monsterXpResult(2, 250, { farmingLevel: 1 + (i % 99) }),
      };
      for (const [name, change] of Object.entries(herbloreCalls ?? {})) {
        for (let i = 0; i < 100; i++) change(i);
        const start = performance.now();
        for (let i = 0; i < changes; i++) change(i);
        timings[name] = (performance.now() - start) / changes;
      }
      if (quillmere.herblore?.computeBankPage) {
        const herblore = quillmere.herblore;
        const median = (times) => times.sort((a, b) => a - b)[times.length >> 1];
        // Each keystroke edits the last row's quantity, as typing does.
        const text = (i) => `${bankExport.trimEnd()}${i % 10}`;
        const keystroke = {
          computeBankPage: (i) => herblore.computeBankPage(text(i), herblore.DEFAULT_SETTINGS),
          bankItemCounts: (i) => herblore.bankItemCounts(text(i)),
        };
        for (const [name, call] of Object.entries(keystroke)) {
          for (let i = 0; i < 50; i++) call(i);
          // performance.now is coarse here, so keystrokes are timed ten at a time.
          const times = [];
          for (let batch = 0; batch < keystrokes / 10; batch++) {
            const start = performance.now();
            for (let i = 0; i < 10; i++) call(batch * 10 + i);
            times.push((performance.now() - start) / 10);
          }
          timings[`${name}, 2,000-line export (median)`] = median(times);
        }
      }
      return timings;
    },
    { origin: ORIGIN, changes: CHANGES, bankExport: BANK_EXPORT, keystrokes: KEYSTROKES },
  );
  for (const [name, ms] of Object.entries(results)) {
    console.log(
      name.includes("median")
        ? `${name}: ${(ms * 1000).toFixed(0)} µs per keystroke (${KEYSTROKES} keystrokes, Chromium)`
        : `${name}: ${(ms * 1000).toFixed(0)} µs per settings change (${CHANGES} changes, Chromium)`,
    );
  }
} finally {
  await browser.close();
}
