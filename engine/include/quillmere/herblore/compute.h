#pragma once

#include <string_view>

#include "quillmere/herblore/aggregate.h"
#include "quillmere/herblore/allocation.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/mixology.h"

namespace quillmere::herblore {

// The herblore settings that the Bank XP figures depend on.
struct BankSettings {
  FarmingSetup farming;
  AllocationOptions allocation;
};

struct ComputeResult {
  ParseResult parse;
  AggregateResult herbAggregate;
  HerbUnits herbUnits;
  AllocationResult allocation;
  PotionXpResult potions;
  MixologyResult mixology;
  double potionXp = 0;
  double mixologyXp = 0;
  double grandTotal = 0;
};

ComputeResult compute(std::string_view bankText, const BankSettings& settings);

}  // namespace quillmere::herblore
