#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/aggregate.h"
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

using PotionIdSet = std::set<std::string, std::less<>>;
using PinMap = std::map<std::string, std::string, std::less<>>;  // herb id -> potion id

struct AllocationOptions {
  PotionIdSet enabledPotionIds;
  PinMap overrides;
  double herbloreLevel = 99;
  bool gateByLevel = false;
};

struct HerbChoice {
  std::string herbId;
  const Potion* potion = nullptr;  // nullptr: the herb goes to Mixology

  static constexpr auto fields() {
    return entryList(field("herbId", &HerbChoice::herbId),
                     field<HerbChoice>("potionId", [](const HerbChoice& r) {
                       return r.potion ? std::optional(r.potion->id) : std::nullopt;
                     }));
  }
};

struct AllocationResult {
  std::vector<HerbChoice> choiceByHerb;  // one per herb of the units, same order
  HerbUnits leftoverUnitsByHerb;

  static constexpr auto fields() {
    return fieldList(field("choiceByHerb", &AllocationResult::choiceByHerb),
                     field("leftoverUnitsByHerb", &AllocationResult::leftoverUnitsByHerb));
  }
};

struct PotionXpEntry {
  const Potion* potion = nullptr;
  bool chosen = false;
  double units = 0;
  double xp = 0;

  static constexpr auto fields() {
    return fieldList(field("potion", &PotionXpEntry::potion), field("chosen", &PotionXpEntry::chosen),
                     field("units", &PotionXpEntry::units), field("xp", &PotionXpEntry::xp));
  }
};

struct PotionXpResult {
  std::vector<PotionXpEntry> results;  // one per potion, in table order
  double subtotal = 0;

  static constexpr auto fields() {
    return fieldList(field("results", &PotionXpResult::results),
                     field("subtotal", &PotionXpResult::subtotal));
  }
};

// Every potion without a quest lock.
PotionIdSet defaultEnabledPotionIds();

const Potion* chooseBestPotion(std::string_view herbId, const AllocationOptions& options);
AllocationResult allocate(const HerbUnits& herbUnits, const AllocationOptions& options);
PotionXpResult computePotionXp(const std::vector<HerbChoice>& choiceByHerb, const HerbUnits& herbUnits);

}  // namespace quillmere::herblore
