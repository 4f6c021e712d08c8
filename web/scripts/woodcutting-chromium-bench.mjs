// What a tool page pays per settings change in the browser: one plan call
// into the WebAssembly engine, result objects built, in Debian's headless
// Chromium. The plans take turns in rounds of 100 changes, so a burst of load
// elsewhere falls on all of them; prints the median and the best round per
// call. Serves the built module from memory under a made-up origin, so
// nothing touches the network. A new tool's plan is a new row of PLANS; the
// Bank XP page's keystroke (a whole 2,000-line bank pasted, the last row's
// quantity edited) takes its turn with them.
// Usage (after scripts/build), from web/:
//   node scripts/woodcutting-chromium-bench.mjs [path/to/quillmere-engine.mjs]
import { readFile } from "node:fs/promises";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const modulePath = process.argv[2]
  ? pathToFileURL(resolve(process.argv[2]))
  : new URL("../../build/wasm/engine/wasm/quillmere-engine.mjs", import.meta.url);
const ORIGIN = "http://engine.bench";
const ROUNDS = 10;
const CHANGES_PER_ROUND = 100;

const WOODCUTTING = {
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
const FLETCHING = {
  currentLevel: 20,
  currentXp: null,
  xpMode: false,
  targetLevel: 90,
  supplyMode: "banked",
  woodcuttingLevel: 75,
  axe: "dragon",
  logBasket: true,
  fletchingKnife: true,
  fletchDecorations: false,
};

// Each settings change steps `currentLevel` through 1..99.
const PLANS = [
  { area: "woodcutting", call: "calculateLogsToLevelPlan", settings: WOODCUTTING },
  { area: "woodcutting", call: "calculateGatherTimePlan", settings: WOODCUTTING },
  { area: "fletching", call: "calculateValeTotemsPlan", case: "banked", settings: FLETCHING },
  {
    area: "fletching",
    call: "calculateValeTotemsPlan",
    case: "chopping during the activity",
    settings: { ...FLETCHING, supplyMode: "selfSufficient" },
  },
  // Smithing settings are laid over the engine's defaults; `levels` bounds the
  // stepped current level where a higher one would skip the bands.
  {
    area: "smithing",
    call: "calculateFoundryPagePlan",
    case: "1 to 99, five bands picked, every shop open",
    levels: 14,
    settings: {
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
    },
  },
  {
    area: "smithing",
    call: "calculateFoundryPagePlan",
    case: "defaults",
    levels: 14,
    settings: {},
  },
  {
    area: "smithing",
    call: "calculateBlastFurnacePagePlan",
    case: "iron picked",
    levels: 69,
    settings: { blastFurnaceBar: "iron" },
  },
];
const BANK_EXPORT = await readFile(
  new URL("../../engine/bench/bank_export_2000.tsv", import.meta.url),
  "utf8",
);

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
  const wasm = await readFile(new URL(modulePath.href.replace(/\.mjs$/, ".wasm")));
  await page.route(`${ORIGIN}/**`, (route) => {
    const url = route.request().url();
    if (url.endsWith(".mjs"))
      return route.fulfill({ body: moduleText, contentType: "text/javascript" });
    if (url.endsWith(".wasm"))
      return route.fulfill({ body: wasm, contentType: "application/wasm" });
    return route.fulfill({ body: "<!doctype html><title>bench</title>", contentType: "text/html" });
  });
  await page.goto(`${ORIGIN}/`);
  const results = await page.evaluate(
    async ({ origin, plans, rounds, changes, bankExport }) => {
      const { default: createQuillmereEngine } = await import(`${origin}/quillmere-engine.mjs`);
      const quillmere = await createQuillmereEngine();
      const runs = plans
        // Builds before the areas had their own members bound everything at the top.
        .map((plan) => ({ plan, calculate: (quillmere[plan.area] ?? quillmere)[plan.call] }))
        .filter(({ calculate }) => calculate !== undefined)
        .map(({ plan, calculate }) => ({
          plan,
          change: (i) =>
            calculate({
              ...quillmere[plan.area]?.DEFAULT_SETTINGS,
              ...plan.settings,
              currentLevel: 1 + (i % (plan.levels ?? 99)),
            }),
          rounds: [],
        }));
      const herblore = quillmere.herblore;
      // The Monster XP page: the whole farm ranking and the selected monster's
      // cards, each once per change of the Herblore settings.
      if (herblore?.monsterXpResult) {
        runs.push(
          {
            plan: { call: "rankFarmableMonsters" },
            change: (i) => herblore.rankFarmableMonsters({ farmingLevel: 1 + (i % 99) }, {}),
            rounds: [],
          },
          {
            plan: { call: "monsterXpResult", case: "Aberrant spectre at 250 kills/h" },
            change: (i) => herblore.monsterXpResult(2, 250, { farmingLevel: 1 + (i % 99) }),
            rounds: [],
          },
        );
      }
      if (herblore?.computeBankPage) {
        const text = (i) => `${bankExport.trimEnd()}${i % 10}`;
        runs.push(
          {
            plan: { call: "computeBankPage", case: "a keystroke in a 2,000-line bank" },
            change: (i) => herblore.computeBankPage(text(i), herblore.DEFAULT_SETTINGS),
            rounds: [],
          },
          {
            plan: { call: "bankItemCounts", case: "a keystroke in a 2,000-line bank" },
            change: (i) => herblore.bankItemCounts(text(i)),
            rounds: [],
          },
        );
      }
      for (const run of runs) for (let i = 0; i < 100; i++) run.change(i);
      for (let round = 0; round < rounds; round++) {
        for (const run of runs) {
          const start = performance.now();
          for (let i = 0; i < changes; i++) run.change(round * changes + i);
          run.rounds.push((performance.now() - start) / changes);
        }
      }
      return runs.map(({ plan, rounds: times }) => {
        const sorted = [...times].sort((a, b) => a - b);
        return {
          name: plan.case ? `${plan.call}, ${plan.case}` : plan.call,
          median: sorted[Math.floor(sorted.length / 2)],
          best: sorted[0],
        };
      });
    },
    {
      origin: ORIGIN,
      plans: PLANS,
      rounds: ROUNDS,
      changes: CHANGES_PER_ROUND,
      bankExport: BANK_EXPORT,
    },
  );
  const micro = (ms) => `${(ms * 1000).toFixed(0)} µs`;
  for (const { name, median, best } of results) {
    console.log(
      `${name}: median ${micro(median)}, best ${micro(best)} per call (${ROUNDS} rounds of ${CHANGES_PER_ROUND} changes, Chromium)`,
    );
  }
} finally {
  await browser.close();
}
