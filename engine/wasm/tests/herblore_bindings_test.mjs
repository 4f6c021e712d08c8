// The herblore bindings of the WebAssembly build: the example figures come
// through, and odd values from the pages never make a call throw.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cliPath, engine } from "./load_engine.mjs";

const herblore = engine.herblore;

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
  enabledPotionIds: new Set(herblore.defaultEnabledPotionIds()),
  overrides: new Map(),
};

const result = herblore.compute(EXAMPLE_BANK, settings);
assert.equal(Math.round(result.grandTotal * 10) / 10, 314595.5);
assert.deepEqual(
  result.mixology.recipeUsage.map((use) => use.recipe.name),
  ["Aqualux amalgam", "Anti-leech lotion"],
);
assert.equal(
  new Map(result.allocation.choiceByHerb).get("ranarr"),
  "prayer-potion",
);
const pinned = herblore.compute(EXAMPLE_BANK, {
  ...settings,
  overrides: { ranarr: "defence-potion" },
});
assert.equal(
  new Map(pinned.allocation.choiceByHerb).get("ranarr"),
  "defence-potion",
);

assert.deepEqual(herblore.DEFAULT_SETTINGS.enabledPotionIds, herblore.defaultEnabledPotionIds());
assert.deepEqual(herblore.DEFAULT_SETTINGS.overrides, []);
assert.equal(herblore.DEFAULT_SETTINGS.limitBySecondaries, false);

// The limit by secondaries: only a true flag turns it on, and it reads the
// bank's secondaries through the bindings (229 snape grass, 87.5 XP each).
const limited = herblore.compute(EXAMPLE_BANK, { ...settings, limitBySecondaries: true });
assert.deepEqual(limited.parse.secondaries, [["Snape grass", 229]]);
assert.deepEqual(limited.allocation.madeByPotion, [["prayer-potion", 229]]);
assert.equal(limited.potionXp, 229 * 87.5);
const limitedPrayer = limited.potions.results.find((entry) => entry.potion.id === "prayer-potion");
assert.equal(limitedPrayer.secondaryOwned, 229);
assert.equal(limitedPrayer.shortText, "short 410 snape grass");
for (const notTrue of [undefined, "true", 1, null]) {
  assert.deepEqual(herblore.compute(EXAMPLE_BANK, { ...settings, limitBySecondaries: notTrue }), result);
}
assert.equal(result.allocation.madeByPotion, undefined);
assert.equal(result.potions.results[0].shortText, undefined);
const limitedTexts = herblore.computeBankPage(EXAMPLE_BANK, { limitBySecondaries: true }).texts;
assert.deepEqual(
  limitedTexts.breakdown.map((row) => [row.potionId, row.units, row.shortText]),
  [
    ["prayer-potion", "229", "short 410 snape grass"],
    ["goading-potion", "0", "short 154 aldarium"],
    ["super-restore", "0", "short 261 red spiders' eggs"],
    ["surge-potion", "0", "short 142 demonic tallow"],
    ["menaphite-remedy", "0", "short 51 lily of the sands"],
  ],
);
assert.ok(herblore.computeBankPage(EXAMPLE_BANK, {}).texts.breakdown.every((row) => row.shortText === null));
// The Potions tab counts the bank's secondaries only with the limit on and a bank.
const ownedByPotion = (options) =>
  Object.fromEntries(
    herblore
      .potionsTab(options)
      .herbs.flatMap((block) => block.rows)
      .map((row) => [row.potionId, row.secondaryOwned]),
  );
const owned = ownedByPotion({ limitBySecondaries: true, bankText: EXAMPLE_BANK });
assert.equal(owned["prayer-potion"], "229 in bank");
assert.equal(owned["fishing-potion"], "229 in bank");
assert.equal(owned["super-restore"], "0 in bank");
for (const options of [
  { limitBySecondaries: false, bankText: EXAMPLE_BANK },
  { limitBySecondaries: true, bankText: " \n" },
  { limitBySecondaries: true },
]) {
  assert.ok(Object.values(ownedByPotion(options)).every((text) => text === null));
}

const data = herblore.herbloreData();
assert.deepEqual(
  data.POTIONS_BY_HERB.cadantine.map((potion) => potion.id),
  ["super-defence", "bastion-potion", "battlemage-potion"],
);
assert.equal(
  data.POTIONS.find((potion) => potion.id === "serum-207").questLocked,
  "Shades of Mort'ton",
);
assert.equal(herblore.herbloreMonsters().length, 279);

const ranking = herblore.rankFarmableMonsters(settings, settings);
assert.equal(ranking.length, 225);
assert.deepEqual(
  ranking
    .slice(0, 3)
    .map((entry) => [entry.monsterName, Math.round(entry.xpPerKill)]),
  [
    ["Aberrant spectre", 229],
    ["Nechryael", 210],
    ["Deviant spectre", 169],
  ],
);
const chunks = [];
for (let begin = 0; begin < herblore.farmableMonsterCount(); begin += 25) {
  chunks.push(...herblore.valueFarmableMonsters(settings, settings, begin, 25));
}
chunks.sort((a, b) => b.xpPerKill - a.xpPerKill);
assert.deepEqual(chunks, ranking);
assert.equal(
  herblore.rankingCacheKey(settings, settings),
  herblore.rankingCacheKey(settings, {
    ...settings,
    enabledPotionIds: [...settings.enabledPotionIds].reverse(),
  }),
);
assert.equal(herblore.monsterHerbYield(123456789, 250, settings), null);

const oddValues = [
  undefined,
  null,
  5,
  "x",
  [],
  {},
  { enabledPotionIds: 5, overrides: "x" },
  { limitBySecondaries: true, bankText: 5 },
  [[1, 2]],
  new Map(),
];
for (const odd of oddValues) {
  herblore.compute(odd, odd);
  herblore.parseBank(odd);
  herblore.chooseBestPotion(odd, odd);
  herblore.computePotionXp(odd, odd);
  herblore.computeMixology(odd, odd, odd);
  herblore.togglePotion(odd, odd);
  herblore.bulkToggleCategory(odd, odd);
  herblore.setOverride(odd, odd, odd);
  herblore.clearOverride(odd, odd);
  herblore.monsterHerbYield(odd, odd, odd);
  herblore.bankSetupXp(odd, odd);
  herblore.allAsMixologyXp(odd);
  herblore.rankingCacheKey(odd, odd);
  herblore.valueFarmableMonsters(odd, odd, odd, odd);
  herblore.monsterXpResult(odd, odd, odd);
  herblore.farmRankingPage(odd, odd);
  herblore.computeBankPage(odd, odd);
  herblore.bankItemCounts(odd);
  herblore.bankGoal(odd, odd, odd);
  herblore.potionsTab(odd);
}
// A stored id that names no monster, in any form, shows the empty state.
for (const id of [1e20, -2, 2.5, NaN, "2", null]) {
  assert.equal(herblore.monsterXpResult(id, 250, {}), null);
}
assert.equal(
  herblore.MONSTER_OPTIONS.length,
  herblore.herbloreMonsters().length,
);
// JSON has no NaN or infinities; a result holding one still reads as it was computed.
const odd = herblore.computePotionXp(
  [
    ["guam", "attack-potion"],
    ["ranarr", "prayer-potion"],
    ["torstol", "surge-potion"],
  ],
  [
    ["guam", NaN],
    ["ranarr", Infinity],
    ["torstol", 2],
  ],
);
const made = new Map(odd.results.map((entry) => [entry.potion.id, entry]));
assert.ok(Number.isNaN(made.get("attack-potion").xp));
assert.equal(made.get("prayer-potion").xp, Infinity);
assert.equal(
  made.get("surge-potion").xp,
  2 * made.get("surge-potion").potion.xp,
);
assert.ok(Number.isNaN(odd.subtotal));
assert.equal(
  herblore.computePotionXp(
    [["ranarr", "prayer-potion"]],
    [["ranarr", -Infinity]],
  ).subtotal,
  -Infinity,
);

// The CLI's --json prints the same records from the native engine, exactly.
const native = (args, input) =>
  JSON.parse(
    execFileSync(cliPath, ["herblore", ...args, "--json"], {
      input,
      encoding: "utf8",
    }),
  );
assert.deepEqual(
  native(["bank-xp", "--gate", "--herblore=65"], EXAMPLE_BANK),
  herblore.compute(EXAMPLE_BANK, { gateByLevel: true, herbloreLevel: 65 }),
);
// Limited by secondaries, natively and here alike, also where secondaries are
// shared: eyes of newt between irit and guam, snape grass between ranarr and avantoe.
const SHARED_SECONDARIES =
  "259\tIrit leaf\t10\n249\tGuam leaf\t10\n221\tEye of newt\t12\n" +
  "231\tSnape grass\t3\n257\tRanarr weed\t2\n261\tAvantoe\t4\n";
for (const gated of [false, true]) {
  for (const bank of [EXAMPLE_BANK, SHARED_SECONDARIES]) {
    const args = ["bank-xp", "--limit-by-secondaries", ...(gated ? ["--gate", "--herblore=50"] : [])];
    assert.deepEqual(
      native(args, bank),
      herblore.compute(bank, { limitBySecondaries: true, gateByLevel: gated, herbloreLevel: gated ? 50 : 99 }),
    );
  }
}
assert.deepEqual(
  native(["rank", "--compost", "none"]).entries,
  herblore.rankFarmableMonsters({ compost: "none" }, {}),
);
assert.deepEqual(
  native(["monster", "8", "--kills-per-hour", "99.5"]).rows,
  herblore.monsterHerbYield(8, 99.5, {}).rows,
);
const monster = native([
  "monster",
  "Aberrant spectre",
  "--kills-per-hour",
  "250",
  "--compost",
  "none",
]);
const monsterPage = herblore.monsterXpResult(2, 250, { compost: "none" });
assert.deepEqual(monsterPage.rows, monster.rows);
assert.deepEqual(monsterPage.configured, monster.configured);
assert.equal(monsterPage.mixologyXpPerHour, monster.mixologyXpPerHour);
assert.equal(
  monsterPage.texts.allAsMixology,
  engine.formatInteger(monster.mixologyXpPerHour),
);
// The page's result is compute's, and its texts are the ones the CLI prints.
const gated = { gateByLevel: true, herbloreLevel: 65 };
const page = herblore.computeBankPage(EXAMPLE_BANK, gated);
assert.deepEqual(page.result, herblore.compute(EXAMPLE_BANK, gated));
assert.deepEqual(herblore.bankItemCounts(EXAMPLE_BANK), page.texts.counts);
const printed = execFileSync(
  cliPath,
  ["herblore", "bank-xp", "--gate", "--herblore=65"],
  { input: EXAMPLE_BANK, encoding: "utf8" },
);
for (const text of [
  page.texts.counts.herbItems,
  `Total banked Herblore XP: ${page.texts.grandTotal}`,
  ...page.texts.breakdown.map((row) => `${row.potionName} (${row.herbName})`),
  ...page.texts.recipeMix.map((recipe) => recipe.count),
]) {
  assert.ok(printed.includes(text), `the CLI prints ${text}`);
}
// A quantity past the largest stack: the same capped pool and counts line as the CLI.
const capped = "30005\tMox paste\t840\n30009\tLye paste\t9007199254740992\n";
const cappedPage = herblore.computeBankPage(capped, {});
assert.equal(cappedPage.result.parse.cappedCount, 1);
assert.equal(cappedPage.result.mixology.paste.lye, 2147483647);
assert.deepEqual(
  cappedPage.result,
  JSON.parse(execFileSync(cliPath, ["herblore", "bank-xp", "--json"], { input: capped, encoding: "utf8" })),
);
assert.ok(
  execFileSync(cliPath, ["herblore", "bank-xp"], { input: capped, encoding: "utf8" }).includes(
    cappedPage.texts.counts.capped,
  ),
);
// A long bank crosses through the browser's encoder: the same parse as the
// CLI's, names beyond ASCII included.
const longBank =
  EXAMPLE_BANK.repeat(40) + "12345\tGrimy h\u00e9rb \u2014 \ud83c\udf3f\t7\r\n" + EXAMPLE_BANK;
assert.ok(longBank.length > 10000);
assert.deepEqual(
  herblore.compute(longBank, {}),
  JSON.parse(execFileSync(cliPath, ["herblore", "bank-xp", "--json"], { input: longBank, encoding: "utf8" })),
);
assert.equal(herblore.parseBank(longBank).unrecognizedHerbish[0].name, "Grimy h\u00e9rb \u2014 \ud83c\udf3f");
console.log("herblore bindings: ok");
