// Checks the herblore bindings of the WebAssembly build: the example figures
// come through, and odd values from the pages never make a call throw.
// Usage: node herblore_bindings_test.mjs path/to/quillmere-engine.mjs
// Exits 77 (skipped) when the module has not been built.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const modulePath = resolve(process.argv[2] ?? "build/wasm/engine/wasm/quillmere-engine.mjs");
if (!existsSync(modulePath)) {
  console.log(`skipped: ${modulePath} has not been built`);
  process.exit(77);
}
const { default: createQuillmereEngine } = await import(pathToFileURL(modulePath).href);
const engine = await createQuillmereEngine();

const EXAMPLE_BANK =
  "207\tGrimy ranarr weed\t87\r\n3051\tGrimy snapdragon\t40\r\n217\tGrimy dwarf weed\t51\r\n" +
  "205\tGrimy harralander\t130\r\n5295\tRanarr seed\t60\r\n5300\tSnapdragon seed\t24\r\n" +
  "5304\tTorstol seed\t12\r\n97\tHarralander potion (unf)\t24\r\n269\tTorstol\t31\r\n" +
  "30007\tAga paste\t9276\r\n30009\tLye paste\t6410\r\n231\tSnape grass\t229\r\n995\tCoins\t1499195\r\n";
const settings = {
  farmingLevel: 99,
  compost: "ultracompost",
  magicSecateurs: true,
  herbloreLevel: 99,
  gateByLevel: false,
  enabledPotionIds: new Set(engine.defaultEnabledPotionIds()),
  overrides: new Map(),
};

const result = engine.compute(EXAMPLE_BANK, settings);
assert.equal(Math.round(result.grandTotal * 10) / 10, 314595.5);
assert.deepEqual(
  result.mixology.recipeUsage.map((use) => use.recipe.name),
  ["Aqualux amalgam", "Anti-leech lotion"],
);
assert.equal(new Map(result.allocation.choiceByHerb).get("ranarr"), "prayer-potion");
const pinned = engine.compute(EXAMPLE_BANK, { ...settings, overrides: { ranarr: "defence-potion" } });
assert.equal(new Map(pinned.allocation.choiceByHerb).get("ranarr"), "defence-potion");

const data = engine.herbloreData();
assert.deepEqual(
  data.POTIONS_BY_HERB.cadantine.map((potion) => potion.id),
  ["super-defence", "bastion-potion", "battlemage-potion"],
);
assert.equal(data.POTIONS.find((potion) => potion.id === "serum-207").questLocked, "Shades of Mort'ton");
assert.equal(engine.herbloreMonsters().length, 279);

const ranking = engine.rankFarmableMonsters(settings, settings);
assert.equal(ranking.length, 225);
assert.deepEqual(
  ranking.slice(0, 3).map((entry) => [entry.monsterName, Math.round(entry.xpPerKill)]),
  [
    ["Aberrant spectre", 229],
    ["Nechryael", 210],
    ["Deviant spectre", 169],
  ],
);
const chunks = [];
for (let begin = 0; begin < engine.farmableMonsterCount(); begin += 25) {
  chunks.push(...engine.valueFarmableMonsters(settings, settings, begin, 25));
}
chunks.sort((a, b) => b.xpPerKill - a.xpPerKill);
assert.deepEqual(chunks, ranking);
assert.equal(
  engine.rankingCacheKey(settings, settings),
  engine.rankingCacheKey(settings, {
    ...settings,
    enabledPotionIds: [...settings.enabledPotionIds].reverse(),
  }),
);
assert.equal(engine.monsterHerbYield(123456789, 250, settings), null);

const oddValues = [
  undefined,
  null,
  5,
  "x",
  [],
  {},
  { enabledPotionIds: 5, overrides: "x" },
  [[1, 2]],
  new Map(),
];
for (const odd of oddValues) {
  engine.compute(odd, odd);
  engine.parseBank(odd);
  engine.aggregate(odd, odd);
  engine.chooseBestPotion(odd, odd);
  engine.allocate(odd);
  engine.computePotionXp(odd, odd);
  engine.computeMixology(odd, odd, odd);
  engine.expectedYieldPerSeed(odd, odd);
  engine.togglePotion(odd, odd);
  engine.bulkToggleCategory(odd, odd);
  engine.setOverride(odd, odd, odd);
  engine.clearOverride(odd, odd);
  engine.monsterHerbYield(odd, odd, odd);
  engine.bankSetupXp(odd, odd);
  engine.allAsMixologyXp(odd);
  engine.rankingCacheKey(odd, odd);
  engine.valueFarmableMonsters(odd, odd, odd, odd);
}
console.log("herblore bindings: ok");
