/*
 * Reduces a classified bank to amounts per herb. aggregate() takes the parsed items and the
 * farming setup and returns the herbs split by source, with the paste in the bank held apart from
 * them; herbUnitsOf() then narrows that result to the plain HerbUnits list that allocate()
 * accepts.
 */
#pragma once

#include <string>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

// One herb's amount; lists of these keep the order in which herbs were first
// seen, as the pages' maps do.
struct HerbUnit {
  // An owned string, so a list outlives the text or table its ids were read from.
  std::string herbId;
  double units = 0;

  static constexpr auto fields() {
    return entryList(field("herbId", &HerbUnit::herbId), field("units", &HerbUnit::units));
  }
};
using HerbUnits = std::vector<HerbUnit>;

struct HerbAggregate {
  std::string herbId;
  double fromGrimy = 0;
  double fromClean = 0;
  double fromUnf = 0;
  // A number of seeds, not herbs: keep it out of herb sums, where fromSeeds stands for them.
  double seedCount = 0;
  double fromSeeds = 0;
  double total = 0;

  static constexpr auto fields() {
    return fieldList(field("herbId", &HerbAggregate::herbId), field("fromGrimy", &HerbAggregate::fromGrimy),
                     field("fromClean", &HerbAggregate::fromClean), field("fromUnf", &HerbAggregate::fromUnf),
                     field("seedCount", &HerbAggregate::seedCount),
                     field("fromSeeds", &HerbAggregate::fromSeeds), field("total", &HerbAggregate::total));
  }
};

struct AggregateResult {
  std::vector<HerbAggregate> herbs;  // in order of each herb's first item
  PasteAmounts pasteOnHand;

  static constexpr auto fields() {
    return fieldList(field("herbs", &AggregateResult::herbs),
                     field("pasteOnHand", &AggregateResult::pasteOnHand));
  }
};

AggregateResult aggregate(const std::vector<BankItem>& items, const FarmingSetup& setup);

HerbUnits herbUnitsOf(const AggregateResult& aggregate);

}  // namespace quillmere::herblore
