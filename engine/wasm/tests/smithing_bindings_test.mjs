// The Smithing bindings: both page plans of the WebAssembly build equal the
// native ones (the CLI's --json output) exactly, for a spread of settings;
// the constants the pages read are there; nothing a page passes throws.
import { execFileSync } from "node:child_process";
import { deepStrictEqual, equal } from "node:assert/strict";
import { cliPath, engine } from "./load_engine.mjs";

const smithing = engine.smithing;
const DEFAULTS = smithing.DEFAULT_SETTINGS;

const CASES = [
  {},
  { selections: { 1: "bronze-iron-9-19" } },
  {
    targetLevel: 50,
    ownedBars: { steel: 101 },
    selections: { 1: "bronze-iron-9-19", 30: "steel-pure" },
    sortBy: "totalCost",
  },
  {
    currentLevel: 40,
    grog: true,
    targetLevel: 99,
    mouldPreset: "all",
    unlocks: new Set(["members", "sote", "cots", "giantDwarf"]),
    selections: { 30: "steel-mithril-14-14", 50: "mithril-adamant-14-14", 70: "adamant-rune-14-14" },
    sortBy: "xpPerHour",
    secondsPerVisit: 45,
    blastFurnaceBar: "mithril",
    blastFurnaceCoalBag: true,
    blastFurnaceCharos: true,
    blastFurnacePenalty: 0,
  },
  {
    currentXp: 1,
    xpMode: true,
    targetLevel: 99,
    mouldPreset: "custom",
    customMouldScore: 0,
    mistakes: 5,
    unlocks: ["members", "ds1", "qp32", "sote", "cots", "giantDwarf", "warriorsGuild"],
    includeTierC: true,
    ownedBars: { bronze: 300, iron: 5, rune: 40 },
    selections: {
      1: "bronze-iron-9-19",
      30: "iron-steel-14-14",
      50: "mithril-pure",
      70: "mithril-adamant-18-10",
      85: "adamant-rune-19-9",
    },
    blastFurnaceBar: "gold",
    blastFurnaceGauntlets: true,
  },
  { currentLevel: 80, targetLevel: 70, blastFurnaceBar: "iron" },
  {
    currentLevel: 45,
    selections: { 85: "adamant-rune-14-14", 50: "mithril-pure" },
    blastFurnaceBar: "mithril",
    blastFurnacePenalty: 50,
  },
];

function cliArguments(settings) {
  const args = [
    `--level=${settings.currentLevel}`,
    `--xp-mode=${settings.xpMode}`,
    `--target=${settings.targetLevel}`,
    "--json",
  ];
  if (settings.currentXp !== null) args.push(`--xp=${settings.currentXp}`);
  return args;
}

function foundryArguments(settings) {
  const args = [
    `--mould-preset=${settings.mouldPreset}`,
    `--custom-mould-score=${settings.customMouldScore}`,
    `--mistakes=${settings.mistakes}`,
    `--grog=${settings.grog}`,
    `--tier-c=${settings.includeTierC}`,
    `--sort=${settings.sortBy}`,
    `--seconds-per-visit=${settings.secondsPerVisit}`,
  ];
  for (const unlock of settings.unlocks) args.push(`--unlock=${unlock}`);
  for (const [metal, count] of Object.entries(settings.ownedBars)) args.push(`--owned=${metal}=${count}`);
  for (const [band, alloy] of Object.entries(settings.selections)) args.push(`--select=${band}=${alloy}`);
  return args;
}

function blastFurnaceArguments(settings) {
  const args = [
    `--penalty=${settings.blastFurnacePenalty}`,
    `--coal-bag=${settings.blastFurnaceCoalBag}`,
    `--gauntlets=${settings.blastFurnaceGauntlets}`,
    `--charos=${settings.blastFurnaceCharos}`,
  ];
  if (settings.blastFurnaceBar !== null) args.push(`--bar=${settings.blastFurnaceBar}`);
  return args;
}

function nativePlan(command, args) {
  return JSON.parse(execFileSync(cliPath, ["smithing", command, ...args], { encoding: "utf8" }));
}

for (const overrides of CASES) {
  const settings = { ...DEFAULTS, ...overrides };
  const label = JSON.stringify(overrides, (key, value) => (value instanceof Set ? [...value] : value));
  deepStrictEqual(
    smithing.calculateFoundryPagePlan(settings),
    nativePlan("giants-foundry", [...cliArguments(settings), ...foundryArguments(settings)]),
    `giants-foundry ${label}`,
  );
  deepStrictEqual(
    smithing.calculateBlastFurnacePagePlan(settings),
    nativePlan("blast-furnace", [...cliArguments(settings), ...blastFurnaceArguments(settings)]),
    `blast-furnace ${label}`,
  );
}

// Maps come out as objects holding only what they have; a band without a pick has no suggestion.
const picked = smithing.calculateFoundryPagePlan({
  ...DEFAULTS,
  targetLevel: 50,
  ownedBars: { steel: 101 },
  selections: { 30: "steel-pure" },
});
deepStrictEqual(picked.result.leftovers, { steel: 1 });
deepStrictEqual(Object.keys(picked.result.shoppingByBand), ["30"]);
deepStrictEqual(
  picked.result.bands.map((band) => [band.key, "suggestion" in band]),
  [
    ["1", false],
    ["30", true],
  ],
);
equal(picked.result.bands[1].suggestion.swords, 18);

// The store's defaults are the engine's, and the plans of no settings at all are theirs.
deepStrictEqual(DEFAULTS, {
  currentLevel: 15,
  currentXp: null,
  xpMode: false,
  targetLevel: 70,
  mouldPreset: "default",
  customMouldScore: 0,
  mistakes: 0,
  grog: false,
  unlocks: [],
  includeTierC: false,
  ownedBars: {},
  selections: {},
  sortBy: "netGp",
  secondsPerVisit: 30,
  blastFurnacePenalty: 20,
  blastFurnaceCoalBag: false,
  blastFurnaceGauntlets: false,
  blastFurnaceCharos: false,
  blastFurnaceBar: null,
});
deepStrictEqual(smithing.calculateFoundryPagePlan({}), smithing.calculateFoundryPagePlan(DEFAULTS));
deepStrictEqual(smithing.calculateBlastFurnacePagePlan({}), smithing.calculateBlastFurnacePagePlan(DEFAULTS));
deepStrictEqual(
  [smithing.METALS, smithing.BAND_KEYS, smithing.UNLOCK_IDS, smithing.MOULD_PRESET_IDS],
  [
    ["bronze", "iron", "steel", "mithril", "adamant", "rune"],
    ["1", "30", "50", "70", "85"],
    ["members", "ds1", "qp32", "sote", "cots", "giantDwarf", "warriorsGuild"],
    ["default", "all", "custom"],
  ],
);
deepStrictEqual(
  [
    smithing.MOULD_SCORE_MIN,
    smithing.MOULD_SCORE_MAX,
    smithing.MISTAKES_MAX,
    smithing.SECONDS_PER_VISIT_MIN,
    smithing.SECONDS_PER_VISIT_MAX,
    smithing.OWNED_BARS_MAX,
    smithing.PENALTY_MIN,
    smithing.PENALTY_MAX,
  ],
  [0, 69, 5, 10, 120, 1000000, 0, 50],
);
deepStrictEqual(smithing.ALLOYS[2], { id: "steel-pure", a: "steel", barsA: 28, b: null, barsB: 0, score: 30 });
deepStrictEqual(smithing.BLAST_FURNACE_BARS[4], {
  id: "gold",
  name: "Gold bar",
  level: 40,
  xpPerBar: 22.5,
  xpWithGauntlets: 56.2,
  smeltRate: 6325,
  smeltRateWithGauntlets: 6100,
  ores: [{ oreId: "gold", name: "Gold ore", perBar: 1, price: 225 }],
});
deepStrictEqual(
  smithing.SMITHING_SETTINGS_TABS.map((tab) => tab.label),
  ["Levels & target", "Foundry", "Foundry unlocks", "Blast Furnace"],
);
deepStrictEqual(
  smithing.SORT_OPTIONS.map((option) => option.id),
  ["netGp", "xpPerHour", "totalCost"],
);
equal(smithing.UNLOCK_OPTIONS[2].label, "32 QP");
equal(
  smithing.foundryHoursNote(45),
  "Hours = minigame time at base rates (\u224815% faster with full Smiths' Uniform) + shopping time at 45s per world visit.",
);
equal(smithing.foundryHoursNote("x"), smithing.foundryHoursNote(30));

// Odd values read as the defaults, field by field; lists keep only their texts, maps only values of the right type.
const sloppy = smithing.calculateFoundryPagePlan({
  currentLevel: "70",
  targetLevel: null,
  ownedBars: { steel: "5", iron: 12 },
  selections: { 1: 9, 30: "steel-pure" },
});
deepStrictEqual([sloppy.currentLevel, sloppy.targetLevel], [15, 70]);
deepStrictEqual(
  sloppy.result.bands.map((band) => band.suggestion?.alloy.id),
  [undefined, "steel-pure", undefined],
);
const runeSupply = (unlocks) =>
  smithing
    .calculateFoundryPagePlan({ currentLevel: 90, targetLevel: 99, unlocks })
    .strategy.bands[0].rows.filter((row) => row.row.alloy.b === "rune")
    .map((row) => row.row.supplyOk);
deepStrictEqual(runeSupply(["members", 7, null, "sote"]), [true, true, true]);
deepStrictEqual(runeSupply(new Set(["sote", "members"])), [true, true, true]);
deepStrictEqual(runeSupply({ members: true, sote: true }), [false, false, false]);
for (const odd of [undefined, null, 5, "x", [], new Map(), { unlocks: "members", ownedBars: [3], selections: null }]) {
  equal(smithing.calculateFoundryPagePlan(odd).result.bands.length, 3);
  equal(smithing.calculateBlastFurnacePagePlan(odd).rows.length, 6);
}
// The chart runs over the plan's picked bands and ends on its gp totals.
for (const overrides of CASES) {
  const settings = { ...DEFAULTS, ...overrides };
  const label = JSON.stringify(overrides);
  const { result, chart: pageChart } = smithing.calculateFoundryPagePlan(settings);
  const chart = smithing.calculateFoundryChart(settings);
  deepStrictEqual(pageChart, chart, label);
  const picked = result.bands.filter((band) => band.suggestion);
  deepStrictEqual(
    chart.bands.map((band) => [band.key, band.range, band.playHours]),
    picked.map((band) => [band.key, `${band.fromLevel} to ${band.toLevel}`, band.suggestion.hours]),
    label,
  );
  const last = chart.bands.at(-1);
  if (last) {
    equal(last.cumulativeMaterialGp, result.totals.materialGp, label);
    equal(last.cumulativeNetGp, result.totals.netGp, label);
    equal(last.cumulativeHours >= result.totals.totalHours - 1e-9, true, label);
  }
}
deepStrictEqual(
  smithing.calculateFoundryChart({ targetLevel: 30, selections: { 1: "bronze-iron-9-19" } }).bands,
  [
    {
      key: "1",
      range: "15 to 30",
      playHours: 0.1875,
      shoppingHours: 0.05,
      hours: 0.2375,
      materialGp: 7618,
      commissionGp: 24480,
      cumulativeHours: 0.2375,
      cumulativeMaterialGp: 7618,
      cumulativeNetGp: 16862,
    },
  ],
);
for (const odd of [undefined, null, 5, "x", [], new Map(), { selections: null }]) {
  deepStrictEqual(smithing.calculateFoundryChart(odd), { bands: [] });
}
console.log("smithing bindings: ok");
