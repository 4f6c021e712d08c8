/*
 * Estimates what killing a monster is worth in herbs and XP. monsterHerbYield turns drop rates
 * into herbs for a number of kills, adding seeds through their expected harvest, and its herbUnits
 * have the form that bankSetupXp and allAsMixologyXp take to price the same herbs under a player's
 * settings or as mixology alone.
 */
#include "quillmere/herblore/drops.h"

#include <cmath>

#include "quillmere/core/sort_by.h"
#include "quillmere/herblore/mixology.h"
#include "quillmere/herblore/yield.h"

namespace quillmere::herblore {

namespace {

// Skips potions tied to a quest but does not look at the level. The strict comparison keeps the
// earlier potion when XP is equal, and a herb with no eligible potion gives null.
const Potion* bestUnlockedPotion(std::string_view herbId) {
  const Potion* best = nullptr;
  for (const Potion* potion : potionsByHerb(herbId)) {
    if (!potion->questLocked.empty()) continue;
    if (best == nullptr || potion->xp > best->xp) best = potion;
  }
  return best;
}

}  // namespace

MonsterYield monsterHerbYield(const Monster& monster, double kills, const FarmingSetup& setup) {
  // NaN fails the comparison too, so any unusable kill count becomes zero.
  const double k = kills > 0 && std::isfinite(kills) ? kills : 0.0;
  struct Tally {
    const Herb* herb;
    double direct = 0;
    double seeds = 0;
  };
  std::vector<Tally> direct;
  std::vector<Tally> seedOnly;
  const auto tallyOf = [](std::vector<Tally>& list, const Herb* herb) -> Tally* {
    for (Tally& tally : list) {
      if (tally.herb == herb) return &tally;
    }
    return nullptr;
  };
  // The first pass only fixes the order: herbs with a direct drop come first, and herbs known only
  // from seeds are appended later. Amounts are added in the second pass.
  for (const MonsterDrop& drop : monster.drops) {
    const Herb* herb = findHerb(drop.herbId());
    if (herb == nullptr) continue;
    if (drop.kind != DropKind::Seed && tallyOf(direct, herb) == nullptr) direct.push_back({herb});
  }
  for (const MonsterDrop& drop : monster.drops) {
    const Herb* herb = findHerb(drop.herbId());
    if (herb == nullptr) continue;
    Tally* tally = tallyOf(direct, herb);
    if (tally == nullptr) tally = tallyOf(seedOnly, herb);
    // The pointer is used at once, before another emplace_back could move the tallies.
    if (tally == nullptr) tally = &seedOnly.emplace_back(Tally{herb});
    (drop.kind == DropKind::Seed ? tally->seeds : tally->direct) += k * drop.perKill();
  }
  direct.insert(direct.end(), seedOnly.begin(), seedOnly.end());

  MonsterYield result;
  for (const Tally& tally : direct) {
    MonsterHerbRow row{std::string(tally.herb->id), tally.herb->name, tally.seeds, tally.direct};
    // With 10 seeds, an expected yield of 8 and 5 direct herbs, the row gets 80 herbs from seeds
    // and 85 in all.
    row.herbsFromSeedsPerHour = tally.seeds * expectedYieldPerSeed(*tally.herb, setup);
    row.herbsPerHour = row.directHerbsPerHour + row.herbsFromSeedsPerHour;
    row.bestPotion = bestUnlockedPotion(tally.herb->id);
    row.potionXpPerHour = row.bestPotion != nullptr ? row.herbsPerHour * row.bestPotion->xp : 0.0;
    result.herbUnits.push_back({row.herbId, row.herbsPerHour});
    result.totalSeeds += row.seedsPerHour;
    result.totalDirect += row.directHerbsPerHour;
    result.totalHerbsFromSeeds += row.herbsFromSeedsPerHour;
    result.potionXpPerHour += row.potionXpPerHour;
    result.rows.push_back(std::move(row));
  }
  // Only the rows are sorted; herbUnits keeps the order in which the herbs were tallied.
  stableSortBy(result.rows, SortOrder::Descending,
               [](const MonsterHerbRow& row) { return row.herbsPerHour; });
  return result;
}

BankSetupXp bankSetupXp(const HerbUnits& herbUnits, const AllocationOptions& bankSetup) {
  const AllocationResult allocation = allocate(herbUnits, bankSetup);
  BankSetupXp result;
  result.potionXpPerHour = computePotionXp(allocation.choiceByHerb, herbUnits).subtotal;
  result.mixologyXpPerHour =
      computeMixology(allocation.leftoverUnitsByHerb, {}, {bankSetup.herbloreLevel, bankSetup.gateByLevel})
          .totalXp;
  result.totalXpPerHour = result.potionXpPerHour + result.mixologyXpPerHour;
  return result;
}

double allAsMixologyXp(const HerbUnits& herbUnits) {
  // Level 99 with level gating off, so no recipe is held back by level.
  return computeMixology(herbUnits, {}, {99, false}).totalXp;
}

}  // namespace quillmere::herblore
