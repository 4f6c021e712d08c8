import type { DeclaredCall } from "./declared-call";
import { engine } from "~/lib/engine";

// A bank limited by its secondaries and one that is not, an empty bank,
// unknown herbs and monsters.
export function declaredCalls(): DeclaredCall[] {
  const herblore = engine.herblore;
  const bank = herblore.EXAMPLE_BANK;
  const limited = { limitBySecondaries: true, herbloreLevel: 70, gateByLevel: true };
  const compute = herblore.compute(bank, {});
  const monsterId = herblore.MONSTER_OPTIONS[0]!.id;
  const call = (name: string, result: () => unknown): DeclaredCall => ({
    area: "herblore",
    name,
    result,
  });
  return [
    call("herbloreData", () => herblore.herbloreData()),
    call("herbloreMonsters", () => herblore.herbloreMonsters()),
    call("parseBank", () => herblore.parseBank(bank)),
    call("chooseBestPotion", () => herblore.chooseBestPotion("ranarr", {})),
    call("chooseBestPotion", () => herblore.chooseBestPotion("no-such-herb", {})),
    call("computePotionXp", () =>
      herblore.computePotionXp(compute.allocation.choiceByHerb, compute.herbUnits),
    ),
    call("computeMixology", () =>
      herblore.computeMixology(compute.herbUnits, { mox: 100, aga: 0, lye: 5 }, {}),
    ),
    call("compute", () => herblore.compute(bank, {})),
    call("compute", () => herblore.compute(bank, limited)),
    call("computeBankPage", () => herblore.computeBankPage(bank, limited)),
    call("computeBankPage", () => herblore.computeBankPage("", {})),
    call("bankItemCounts", () => herblore.bankItemCounts(bank)),
    call("bankGoal", () => herblore.bankGoal(compute.grandTotal, 60, 80)),
    call("potionsTab", () => herblore.potionsTab({ ...limited, bankText: bank })),
    call("defaultEnabledPotionIds", () => herblore.defaultEnabledPotionIds()),
    call("togglePotion", () => herblore.togglePotion([], "attack-potion")),
    call("bulkToggleCategory", () => herblore.bulkToggleCategory([], "eye of newt")),
    call("setOverride", () => herblore.setOverride([], "guam", "attack-potion")),
    call("clearOverride", () => herblore.clearOverride([["guam", "attack-potion"]], "guam")),
    call("monsterHerbYield", () => herblore.monsterHerbYield(monsterId, 100, {})),
    call("bankSetupXp", () => herblore.bankSetupXp(compute.herbUnits, limited)),
    call("allAsMixologyXp", () => herblore.allAsMixologyXp(compute.herbUnits)),
    call("farmableMonsterCount", () => herblore.farmableMonsterCount()),
    call("rankingCacheKey", () => herblore.rankingCacheKey({}, {})),
    call("valueFarmableMonsters", () => herblore.valueFarmableMonsters({}, {}, 0, 5)),
    call("rankFarmableMonsters", () => herblore.rankFarmableMonsters({}, {})),
    call("monsterXpResult", () => herblore.monsterXpResult(monsterId, 50, limited)),
    call("monsterXpResult", () => herblore.monsterXpResult(-1, 50, {})),
    call("farmRankingPage", () => herblore.farmRankingPage(230, 3)),
  ];
}
