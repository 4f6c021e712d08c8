#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/aggregate.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

using PotionIdSet = std::set<std::string, std::less<>>;
using PinMap = std::map<std::string, std::string, std::less<>>;  // herb id -> potion id

struct AllocationOptions {
  PotionIdSet enabledPotionIds;
  PinMap overrides;
  double herbloreLevel = 99;
  bool gateByLevel = false;
  // Off: every herb goes whole to its best potion, as if secondaries were free.
  bool limitBySecondaries = false;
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

struct PotionUnits {
  const Potion* potion = nullptr;
  double units = 0;

  static constexpr auto fields() {
    return entryList(field<PotionUnits>("potionId", [](const PotionUnits& r) { return r.potion->id; }),
                     field("units", &PotionUnits::units));
  }
};

struct AllocationResult {
  std::vector<HerbChoice> choiceByHerb;  // one per herb of the units, same order
  HerbUnits leftoverUnitsByHerb;
  // Only when limited by secondaries: the units each potion makes, in table
  // order, potions making none left out. choiceByHerb then still names each
  // herb's best potion as if secondaries were free.
  std::optional<std::vector<PotionUnits>> madeByPotion;

  static constexpr auto fields() {
    return fieldList(field("choiceByHerb", &AllocationResult::choiceByHerb),
                     field("leftoverUnitsByHerb", &AllocationResult::leftoverUnitsByHerb),
                     omittedWhenEmpty("madeByPotion", &AllocationResult::madeByPotion));
  }
};

struct PotionXpEntry {
  const Potion* potion = nullptr;  // always set
  bool chosen = false;
  double units = 0;
  double xp = 0;
  // Only when limited by secondaries: the bank's count of this potion's
  // secondary, and "short {n} {secondary}" when the herbs its best-potion
  // choice sends here outnumber what it could make.
  std::optional<double> secondaryOwned;
  std::string shortText;

  static constexpr auto fields() {
    return fieldList(
        field<PotionXpEntry>("potion", [](const PotionXpEntry& r) -> const Potion& { return *r.potion; }),
        field("chosen", &PotionXpEntry::chosen), field("units", &PotionXpEntry::units),
        field("xp", &PotionXpEntry::xp), omittedWhenEmpty("secondaryOwned", &PotionXpEntry::secondaryOwned),
        field<PotionXpEntry>("shortText", [](const PotionXpEntry& r) { return onlyWhenSet(r.shortText); }));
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
// With options.limitBySecondaries and a bank's secondaries, herbs are shared
// among potions so that the potions' XP is greatest with one secondary per
// potion. Herbs with no bank behind them (drops per hour) pass none, and the
// flag is not read.
AllocationResult allocate(const HerbUnits& herbUnits, const AllocationOptions& options,
                          const SecondaryCounts* secondaries = nullptr);
PotionXpResult computePotionXp(const std::vector<HerbChoice>& choiceByHerb, const HerbUnits& herbUnits);
// The figures of a limited allocation (madeByPotion set).
PotionXpResult computePotionXp(const AllocationResult& allocation, const HerbUnits& herbUnits,
                               const SecondaryCounts& secondaries);

}  // namespace quillmere::herblore
