// The WebAssembly engine must hand the pages the same plans the native engine
// computes: for a spread of settings, compares each plan from the built module
// with the CLI's --json output (the native engine), field by field and exactly.
// Usage: node woodcutting_parity_test.mjs <quillmere-cli> <quillmere-engine.mjs>
// Exits 77 (skipped) when the module has not been built.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { deepStrictEqual } from "node:assert/strict";
import { pathToFileURL } from "node:url";

const [cli, modulePath] = process.argv.slice(2);
if (!existsSync(modulePath)) {
  console.log(`skipped: ${modulePath} is not built`);
  process.exit(77);
}
const { default: createQuillmereEngine } = await import(pathToFileURL(modulePath).href);
const engine = await createQuillmereEngine();

const DEFAULTS = {
  currentLevel: 60,
  currentXp: null,
  xpMode: false,
  targetLevel: 99,
  axe: "dragon",
  inGuild: true,
  lumberjackOutfit: false,
  fellingAxeRations: false,
  gatherQuantity: 5000,
};

const CASES = [
  {},
  { currentLevel: 14 },
  { currentLevel: 59 },
  { currentLevel: 5, axe: "bronze", inGuild: false },
  { currentLevel: 70, axe: "crystal", lumberjackOutfit: true },
  { currentLevel: 99, axe: "crystal", lumberjackOutfit: true, fellingAxeRations: true },
  { currentLevel: 80, targetLevel: 70 },
  { currentXp: 737626, xpMode: true, inGuild: false, targetLevel: 85 },
  { currentXp: 13034430, xpMode: true, gatherQuantity: 1000000, fellingAxeRations: true },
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
  return JSON.parse(execFileSync(cli, ["woodcutting", command, ...args], { encoding: "utf8" }));
}

let compared = 0;
for (const overrides of CASES) {
  const settings = { ...DEFAULTS, ...overrides };
  const args = cliArguments(settings);
  const label = JSON.stringify(overrides);
  deepStrictEqual(
    engine.calculateLogsToLevelPlan(settings),
    nativePlan("logs-to-level", [...args, `--target=${settings.targetLevel}`]),
    `logs-to-level ${label}`,
  );
  deepStrictEqual(
    engine.calculateGatherTimePlan(settings),
    nativePlan("gather-time", [...args, `--quantity=${settings.gatherQuantity}`]),
    `gather-time ${label}`,
  );
  compared += 2;
}
console.log(`${compared} plans identical in WebAssembly and native`);
