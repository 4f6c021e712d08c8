// What a Woodcutting or Smithing page pays per settings change in the
// browser: one plan call into the WebAssembly engine, timed with
// performance.now over 1,000 changes in Debian's headless Chromium. Serves the built module from memory
// under a made-up origin, so nothing touches the network.
// Usage (after scripts/build), from web/:
//   node scripts/woodcutting-chromium-bench.mjs [path/to/quillmere-engine.mjs]
import { readFile } from "node:fs/promises";
import { chromium } from "playwright-core";

const modulePath =
  process.argv[2] ?? new URL("../../build/wasm/engine/wasm/quillmere-engine.mjs", import.meta.url);
const ORIGIN = "http://engine.bench";
const CHANGES = 1000;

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
    async ({ origin, changes }) => {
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
      // Smithing's page plans, as the median of 20 rounds of changes/20 calls:
      // the heaviest Giants' Foundry page (five bands picked, every shop open),
      // the default one and the Blast Furnace table with a bar picked.
      const smithing = quillmere.smithing;
      const foundry = {
        ...smithing.DEFAULT_SETTINGS,
        targetLevel: 99,
        unlocks: ["members", "ds1", "qp32", "sote", "cots", "giantDwarf", "warriorsGuild"],
        includeTierC: true,
        ownedBars: { steel: 500, rune: 40 },
        selections: {
          1: "bronze-iron-9-19",
          30: "steel-mithril-14-14",
          50: "mithril-adamant-14-14",
          70: "adamant-rune-18-10",
          85: "adamant-rune-14-14",
        },
      };
      const blastFurnace = { ...smithing.DEFAULT_SETTINGS, blastFurnaceBar: "iron" };
      const smithingCalls = {
        calculateFoundryPagePlan: (i) =>
          smithing.calculateFoundryPagePlan({ ...foundry, currentLevel: 1 + (i % 14) }),
        "calculateFoundryPagePlan, defaults": (i) =>
          smithing.calculateFoundryPagePlan({
            ...smithing.DEFAULT_SETTINGS,
            currentLevel: 1 + (i % 14),
          }),
        calculateBlastFurnacePagePlan: (i) =>
          smithing.calculateBlastFurnacePagePlan({ ...blastFurnace, currentLevel: 1 + (i % 69) }),
      };
      for (const [name, change] of Object.entries(smithing ? smithingCalls : {})) {
        for (let i = 0; i < 100; i++) change(i);
        const rounds = [];
        for (let round = 0; round < 20; round++) {
          const start = performance.now();
          for (let i = 0; i < changes / 20; i++) change(i);
          rounds.push((performance.now() - start) / (changes / 20));
        }
        rounds.sort((a, b) => a - b);
        timings[`${name} (median round)`] = (rounds[9] + rounds[10]) / 2;
      }
      return timings;
    },
    { origin: ORIGIN, changes: CHANGES },
  );
  for (const [name, ms] of Object.entries(results)) {
    console.log(
      `${name}: ${(ms * 1000).toFixed(0)} µs per settings change (${CHANGES} changes, Chromium)`,
    );
  }
} finally {
  await browser.close();
}
