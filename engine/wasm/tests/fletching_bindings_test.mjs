// The Fletching bindings: the Vale Totems plans of the WebAssembly build
// equal the native ones (the CLI's --json output) exactly, for a spread of
// settings; the constants the pages read are there; nothing a page passes
// throws.
import { execFileSync } from "node:child_process";
import { deepStrictEqual, equal } from "node:assert/strict";
import { cliPath, engine } from "./load_engine.mjs";

const fletching = engine.fletching;
const DEFAULTS = fletching.DEFAULT_SETTINGS;

const CASES = [
  {},
  { supplyMode: "selfSufficient" },
  { currentLevel: 5, logBasket: false, fletchingKnife: true },
  { currentLevel: 67, fletchDecorations: true, fletchingKnife: true },
  {
    supplyMode: "selfSufficient",
    woodcuttingLevel: 50,
    axe: "dragon",
    currentLevel: 80,
  },
  {
    supplyMode: "selfSufficient",
    woodcuttingLevel: 99,
    axe: "crystal",
    logBasket: false,
    fletchDecorations: true,
  },
  { supplyMode: "selfSufficient", woodcuttingLevel: 1, axe: "bronze" },
  { currentLevel: 95, targetLevel: 90 },
  { currentXp: 5346332, xpMode: true, targetLevel: 99 },
  { currentXp: 13034431, xpMode: true, supplyMode: "selfSufficient" },
  { currentXp: 42, xpMode: false, targetLevel: 1 },
];

function cliArguments(settings) {
  const args = [
    `--level=${settings.currentLevel}`,
    `--xp-mode=${settings.xpMode}`,
    `--target=${settings.targetLevel}`,
    `--supply-mode=${settings.supplyMode}`,
    `--woodcutting-level=${settings.woodcuttingLevel}`,
    `--axe=${settings.axe}`,
    `--log-basket=${settings.logBasket}`,
    `--fletching-knife=${settings.fletchingKnife}`,
    `--fletch-decorations=${settings.fletchDecorations}`,
    "--json",
  ];
  if (settings.currentXp !== null) args.push(`--xp=${settings.currentXp}`);
  return args;
}

function nativePlan(settings) {
  return JSON.parse(
    execFileSync(cliPath, ["fletching", "vale-totems", ...cliArguments(settings)], {
      encoding: "utf8",
    }),
  );
}

for (const overrides of CASES) {
  const settings = { ...DEFAULTS, ...overrides };
  deepStrictEqual(
    fletching.calculateValeTotemsPlan(settings),
    nativePlan(settings),
    `vale-totems ${JSON.stringify(overrides)}`,
  );
}

// The store's defaults are the engine's, and the plan of no settings at all is theirs.
deepStrictEqual(DEFAULTS, {
  currentLevel: 20,
  currentXp: null,
  xpMode: false,
  targetLevel: 90,
  supplyMode: "banked",
  woodcuttingLevel: 75,
  axe: "dragon",
  logBasket: true,
  fletchingKnife: false,
  fletchDecorations: false,
});
deepStrictEqual(fletching.calculateValeTotemsPlan({}), fletching.calculateValeTotemsPlan(DEFAULTS));
deepStrictEqual(fletching.VALE_TOTEMS_SUPPLY_MODE_IDS, ["banked", "selfSufficient"]);
deepStrictEqual(
  fletching.VALE_TOTEMS_SUPPLY_MODE_OPTIONS.map((option) => option.id),
  fletching.VALE_TOTEMS_SUPPLY_MODE_IDS,
);
deepStrictEqual(fletching.WOODCUTTING_AXE_IDS, engine.woodcutting.WOODCUTTING_AXE_IDS);
deepStrictEqual(
  fletching.WOODCUTTING_AXE_OPTIONS.map((option) => option.id),
  fletching.WOODCUTTING_AXE_IDS,
);
equal(
  fletching.WOODCUTTING_AXE_OPTIONS.at(-1).label,
  "Crystal axe (Woodcutting 71) \u2014 needs Song of the Elves + 50 Agility",
);
deepStrictEqual(
  fletching.VALE_TOTEMS_COLUMNS.filter((column) => column.selfSufficientOnly).map((c) => c.label),
  ["Gather/run", "Woodcutting XP/h"],
);
equal(fletching.VALE_TOTEMS_FAQ.length, 3);
equal(fletching.VALE_TOTEMS_RUN_MODEL_PARAGRAPHS.length, 2);
equal(
  fletching.VALE_TOTEMS_DATA_SOURCE_LINE,
  "Totem XP, decoration XP, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live lookups.",
);

// The dialog follows the settings it is given.
deepStrictEqual(fletching.fletchingSettingsDialog({ supplyMode: "selfSufficient", woodcuttingLevel: 50 }), {
  shownXp: 4470,
  shownXpLevelLabel: "= level 20",
  fletchingKnifeHint:
    "Speeds the fletching actions only: the full run drops 270 s \u2192 250 s. Chopping speed never changes.",
  fletchDecorationsHint: "Decorations are always included in chop-during mode.",
  fletchDecorationsLocked: true,
  woodcuttingDimmed: false,
  axeFallbackNote: "Dragon axe needs Woodcutting 61 \u2014 using the rune axe until then.",
  chopDuringOnlyLine: null,
});

// Odd values read as the defaults, field by field.
const sloppyPlan = fletching.calculateValeTotemsPlan({
  currentLevel: "70",
  supplyMode: "chopping",
  woodcuttingLevel: null,
  axe: 7,
  logBasket: "yes",
  fletchingKnife: 1,
});
deepStrictEqual(
  [
    sloppyPlan.currentLevel,
    sloppyPlan.supplyMode,
    sloppyPlan.runShapeChipLabel,
    sloppyPlan.chipLabels,
  ],
  [20, "banked", "full run: 8 totems \u00b7 40 logs", ["+50 s banking/run"]],
);
for (const odd of [undefined, null, 5, "x", [], new Map(), { currentXp: "12", xpMode: true }]) {
  equal(fletching.calculateValeTotemsPlan(odd).rows.length, 6);
  equal(fletching.fletchingSettingsDialog(odd).shownXp, 4470);
}
// The chart holds the plan's per-hour figures of both modes, whichever is chosen.
for (const overrides of [
  {},
  { supplyMode: "selfSufficient", woodcuttingLevel: 50, axe: "crystal" },
  { logBasket: false, fletchingKnife: true, fletchDecorations: true, woodcuttingLevel: 99 },
]) {
  const settings = { ...fletching.DEFAULT_SETTINGS, ...overrides };
  const plan = fletching.calculateValeTotemsPlan(settings);
  deepStrictEqual(
    fletching.calculateValeTotemsChart(settings).logs,
    plan.rows.map((row) => ({
      logId: row.totemLog.id,
      logName: row.totemLog.name,
      treeName: row.totemLog.name.replace(/ logs$/, ""),
      fletchingXpPerHour: {
        banked: row.rates.banked.fletchingXpPerHour,
        selfSufficient: row.rates.selfSufficient?.fletchingXpPerHour ?? null,
      },
    })),
    JSON.stringify(overrides),
  );
}
const defaultChart = fletching.calculateValeTotemsChart({});
deepStrictEqual(
  defaultChart.logs.map((log) => log.fletchingXpPerHour.banked),
  [22932, 57096, 90648, 147168, 279324, 340848],
);
equal(defaultChart.logs[5].fletchingXpPerHour.selfSufficient, null);
for (const odd of [undefined, null, 5, "x", [], new Map()]) {
  deepStrictEqual(fletching.calculateValeTotemsChart(odd), defaultChart);
}
console.log("fletching bindings: ok");
