#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/aggregate.h"
#include "quillmere/herblore/allocation.h"
#include "quillmere/herblore/monsters.h"

namespace quillmere::herblore {

struct MonsterHerbRow {
  std::string herbId;
  std::string_view herbName;
  double seedsPerHour = 0;
  double directHerbsPerHour = 0;
  double herbsFromSeedsPerHour = 0;
  double herbsPerHour = 0;
  const Potion* bestPotion = nullptr;  // best potion without a quest lock, whatever the settings
  double potionXpPerHour = 0;

  static constexpr auto fields() {
    return fieldList(field("herbId", &MonsterHerbRow::herbId), field("herbName", &MonsterHerbRow::herbName),
                     field("seedsPerHour", &MonsterHerbRow::seedsPerHour),
                     field("directHerbsPerHour", &MonsterHerbRow::directHerbsPerHour),
                     field("herbsFromSeedsPerHour", &MonsterHerbRow::herbsFromSeedsPerHour),
                     field("herbsPerHour", &MonsterHerbRow::herbsPerHour),
                     field<MonsterHerbRow>("bestPotionName",
                                           [](const MonsterHerbRow& r) {
                                             return r.bestPotion ? std::optional(r.bestPotion->name)
                                                                 : std::nullopt;
                                           }),
                     field("potionXpPerHour", &MonsterHerbRow::potionXpPerHour));
  }
};

struct MonsterYield {
  HerbUnits herbUnits;               // visiting order
  std::vector<MonsterHerbRow> rows;  // most herbs first
  double totalSeeds = 0;
  double totalDirect = 0;
  double totalHerbsFromSeeds = 0;
  double potionXpPerHour = 0;

  static constexpr auto fields() {
    return fieldList(field("herbUnits", &MonsterYield::herbUnits), field("rows", &MonsterYield::rows),
                     field("totalSeeds", &MonsterYield::totalSeeds),
                     field("totalDirect", &MonsterYield::totalDirect),
                     field("totalHerbsFromSeeds", &MonsterYield::totalHerbsFromSeeds),
                     field("potionXpPerHour", &MonsterYield::potionXpPerHour));
  }
};

struct BankSetupXp {
  double potionXpPerHour = 0;
  double mixologyXpPerHour = 0;
  double totalXpPerHour = 0;

  static constexpr auto fields() {
    return fieldList(field("potionXpPerHour", &BankSetupXp::potionXpPerHour),
                     field("mixologyXpPerHour", &BankSetupXp::mixologyXpPerHour),
                     field("totalXpPerHour", &BankSetupXp::totalXpPerHour));
  }
};

// Herbs, seeds and potion XP for `kills` kills (negative or not finite counts
// as 0).
MonsterYield monsterHerbYield(const Monster& monster, double kills, const FarmingSetup& setup);

// The herbs valued with the player's potions, the rest through Mixology
// without paste on hand.
BankSetupXp bankSetupXp(const HerbUnits& herbUnits, const AllocationOptions& bankSetup);

// The "All as Mixology" figure: every herb ground, Herblore 99, no gating.
double allAsMixologyXp(const HerbUnits& herbUnits);

}  // namespace quillmere::herblore
