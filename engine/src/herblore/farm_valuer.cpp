/*
 * Prices one kill of a monster quickly enough to rank many of them. The constructor resolves
 * everything that depends on the settings or fixed tables into arrays indexed by herb, potion or
 * drop herb number, and value then works on local arrays alone, so one valuer can serve any number
 * of monsters. Changed settings need a new valuer.
 */
#include "farm_valuer.h"

#include <array>

#include "quillmere/herblore/mixology.h"
#include "quillmere/herblore/yield.h"

namespace quillmere::herblore {

FarmValuer::FarmValuer(const FarmingSetup& farming, const AllocationOptions& bankSetup)
    : bankSetup_(bankSetup) {
  for (std::size_t h = 0; h < HERB_COUNT; ++h) {
    choice_[h] = chooseBestPotion(HERBS[h].id, bankSetup);
    yieldPerSeed_[h] = expectedYieldPerSeed(HERBS[h], farming);
  }
  for (std::size_t p = 0; p < POTION_COUNT; ++p) potionHerb_[p] = herbIndex(POTIONS[p].herbId);
  for (std::size_t d = 0; d < DROP_HERB_COUNT; ++d) dropHerb_[d] = herbIndex(DROP_HERB_IDS[d]);
}

FarmRankEntry FarmValuer::value(const Monster& monster) const {
  std::array<double, HERB_COUNT> direct{};
  std::array<double, HERB_COUNT> seeds{};
  std::array<bool, HERB_COUNT> hasDirect{};
  std::array<bool, HERB_COUNT> seen{};
  std::array<int, HERB_COUNT> order{};
  int herbs = 0;
  // Herbs with direct drops enter the order before seed-only herbs, whatever their place in the
  // drop list. A drop whose herb is not in the table has position -1 and is skipped.
  for (std::size_t d = 0; d < monster.drops.size(); ++d) {
    const int h = dropHerb_[monster.drops[d].herb];
    if (h >= 0 && monster.drops[d].kind != DropKind::Seed && !hasDirect[h]) {
      hasDirect[h] = seen[h] = true;
      order[herbs++] = h;
    }
  }
  for (std::size_t d = 0; d < monster.drops.size(); ++d) {
    const int h = dropHerb_[monster.drops[d].herb];
    if (h < 0) continue;
    if (!seen[h]) {
      seen[h] = true;
      order[herbs++] = h;
    }
    (monster.drops[d].kind == DropKind::Seed ? seeds[h] : direct[h]) += monster.drops[d].perKill();
  }

  // The entry keeps the monster's address, so the monster must outlive it.
  FarmRankEntry entry{&monster};
  std::array<double, HERB_COUNT> units{};
  double totalDirect = 0;
  double totalFromSeeds = 0;
  HerbUnits leftover;
  for (int i = 0; i < herbs; ++i) {
    const int h = order[i];
    const double fromSeeds = seeds[h] * yieldPerSeed_[h];
    units[h] = direct[h] + fromSeeds;
    totalDirect += direct[h];
    totalFromSeeds += fromSeeds;
    entry.seedsPerKill += seeds[h];
    // A herb without a chosen potion goes to mixology instead, so its units are never counted
    // twice.
    if (choice_[h] == nullptr && units[h] > 0) leftover.push_back({std::string(HERBS[h].id), units[h]});
  }
  double potionXp = 0;
  for (std::size_t p = 0; p < POTION_COUNT; ++p) {
    const int h = potionHerb_[p];
    // The choice is matched by address and must therefore point into POTIONS itself. The herb
    // position is used unchecked, so each potion's herb has to exist in HERBS.
    if (seen[h] && choice_[h] == &POTIONS[p]) potionXp += units[h] * POTIONS[p].xp;
  }
  const double mixologyXp =
      computeMixology(leftover, {}, {bankSetup_.herbloreLevel, bankSetup_.gateByLevel}).totalXp;
  entry.xpPerKill = potionXp + mixologyXp;
  entry.herbsPerKill = totalDirect + totalFromSeeds;
  return entry;
}

}  // namespace quillmere::herblore
