// The Woodcutting bindings: the plans of the WebAssembly build equal the
// native ones (the CLI's --json output) exactly, for a spread of settings;
// the constants the pages read are there; nothing a page passes throws.
import { execFileSync } from "node:child_process";
import { deepStrictEqual, equal } from "node:assert/strict";
import { cliPath, engine } from "./load_engine.mjs";

const woodcutting = engine.woodcutting;
const DEFAULTS = woodcutting.DEFAULT_SETTINGS;

const CASES = [
  {},
  { currentLevel: 14 },
  { currentLevel: 59 },
  { currentLevel: 5, axe: "bronze", inGuild: false },
  { currentLevel: 70, axe: "crystal", lumberjackOutfit: true },
  {
    currentLevel: 99,
    axe: "crystal",
    lumberjackOutfit: true,
    fellingAxeRations: true,
  },
  { currentLevel: 80, targetLevel: 70 },
  { currentXp: 737626, xpMode: true, inGuild: false, targetLevel: 85 },
  {
    currentXp: 13034430,
    xpMode: true,
    gatherQuantity: 1000000,
    fellingAxeRations: true,
  },
  { currentLevel: 42, axe: "mithril", gatherQuantity: 1, inGuild: false },
];

function cliArguments(settings) {
  const args = [
    `--level=${settings.currentLevel}`,
    `--xp-mode=${settings.xpMode}`,
    `--axe=${settings.axe}`,
    `--in-guild=${settings.inGuild}`,
    `--lumberjack-outfit=${settings.lumberjackOutfit}`,
    `--felling-axe-rations=${settings.fellingAxeRations}`,
    "--json",
  ];
  if (settings.currentXp !== null) args.push(`--xp=${settings.currentXp}`);
  return args;
}

function nativePlan(command, args) {
  return JSON.parse(
    execFileSync(cliPath, ["woodcutting", command, ...args], {
      encoding: "utf8",
    }),
  );
}

for (const overrides of CASES) {
  const settings = { ...DEFAULTS, ...overrides };
  const args = cliArguments(settings);
  const label = JSON.stringify(overrides);
  deepStrictEqual(
    woodcutting.calculateLogsToLevelPlan(settings),
    nativePlan("logs-to-level", [...args, `--target=${settings.targetLevel}`]),
    `logs-to-level ${label}`,
  );
  deepStrictEqual(
    woodcutting.calculateGatherTimePlan(settings),
    nativePlan("gather-time", [
      ...args,
      `--quantity=${settings.gatherQuantity}`,
    ]),
    `gather-time ${label}`,
  );
}

// The store's defaults are the engine's, and the plan of no settings at all is theirs.
deepStrictEqual(DEFAULTS, {
  currentLevel: 60,
  currentXp: null,
  xpMode: false,
  targetLevel: 99,
  axe: "dragon",
  inGuild: true,
  lumberjackOutfit: false,
  fellingAxeRations: false,
  gatherQuantity: 5000,
});
deepStrictEqual(
  woodcutting.calculateLogsToLevelPlan({}),
  woodcutting.calculateLogsToLevelPlan(DEFAULTS),
);
deepStrictEqual(
  [woodcutting.WOODCUTTING_AXE_IDS, woodcutting.AXE_DEFAULT],
  [woodcutting.WOODCUTTING_AXES.map((axe) => axe.id), "dragon"],
);
deepStrictEqual(woodcutting.WOODCUTTING_AXES.at(-1), {
  id: "crystal",
  name: "Crystal axe",
  woodcuttingLevel: 71,
});
deepStrictEqual(
  [
    woodcutting.GATHER_QUANTITY_MIN,
    woodcutting.GATHER_QUANTITY_MAX,
    engine.MIN_LEVEL,
    engine.MAX_LEVEL,
  ],
  [1, 1000000, 1, 99],
);
equal(engine.XP_INPUT_MAX, 200000000);

// A record or its id; odd values read as the defaults, field by field.
equal(
  woodcutting.woodcuttingAxeOptionLabel("crystal"),
  woodcutting.woodcuttingAxeOptionLabel(woodcutting.WOODCUTTING_AXES[8]),
);
equal(woodcutting.woodcuttingAxeOptionLabel("infernal"), "");
const sloppy = {
  currentLevel: "70",
  axe: 7,
  inGuild: "yes",
  targetLevel: null,
};
const sloppyPlan = woodcutting.calculateLogsToLevelPlan(sloppy);
deepStrictEqual(
  [
    sloppyPlan.currentLevel,
    sloppyPlan.targetLevel,
    sloppyPlan.axeChipLabel,
    sloppyPlan.chipLabels,
  ],
  [
    60,
    99,
    "Woodcutting 60 \u00b7 rune axe (dragon needs 61)",
    ["+7 in the guild"],
  ],
);
equal(woodcutting.axeFallbackNote({ currentLevel: 70, axe: "rune" }), null);
equal(
  woodcutting.axeFallbackNote({ currentLevel: 70, axe: "crystal" }),
  "Crystal axe needs Woodcutting 71; using the dragon axe until then.",
);
for (const odd of [
  undefined,
  null,
  5,
  "x",
  [],
  new Map(),
  { currentXp: "12", xpMode: true },
]) {
  equal(woodcutting.calculateGatherTimePlan(odd).rows.length, 8);
  woodcutting.axeFallbackNote(odd);
  woodcutting.woodcuttingAxeOptionLabel(odd);
}
// The chart's lines pass through the table's XP/h at the player's level, for
// every tree that can be cut there; the plan itself matches the native one above.
for (const overrides of CASES) {
  const settings = { ...DEFAULTS, ...overrides };
  const label = JSON.stringify(overrides);
  const chart = woodcutting.calculateLogsToLevelChart(settings);
  const plan = woodcutting.calculateLogsToLevelPlan(settings);
  equal(chart.playerLevel, plan.currentLevel, label);
  deepStrictEqual(
    chart.series.map((series) => series.treeId),
    plan.rows.filter((row) => !row.blanked).map((row) => row.tree.id),
    label,
  );
  for (const series of chart.series) {
    equal(series.xpPerHour.length, 100 - series.fromLevel, label);
    const row = plan.rows.find((candidate) => candidate.tree.id === series.treeId);
    equal(series.fromLevel, row.tree.woodcuttingLevel, label);
    if (row.rates.eligible) {
      equal(series.xpPerHour[chart.playerLevel - series.fromLevel], row.rates.xpPerHour, label);
    }
  }
}
// Hand-worked: willow at 61 in the guild with the dragon axe, 148/256 × 1500 × 67.5.
const guildChart = woodcutting.calculateLogsToLevelChart({});
equal(guildChart.series[1].xpPerHour[61 - 30], 58535.15625);
for (const odd of [undefined, null, 5, "x", [], new Map(), { currentLevel: "70", axe: 7 }]) {
  deepStrictEqual(woodcutting.calculateLogsToLevelChart(odd), guildChart);
}
console.log("woodcutting bindings: ok");
