/*
 * Ties the bank calculation together: bank text and settings go in, and one record comes out
 * holding the output of each stage, from parsing through herb amounts and allocation to potion and
 * Mixology XP. The stages stay in the result so that the page texts can be built from it without
 * calculating again.
 */
#pragma once

#include <string_view>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/aggregate.h"
#include "quillmere/herblore/allocation.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/mixology.h"

namespace quillmere::herblore {

// The herblore settings that the Bank XP figures depend on.
struct BankSettings {
  // Read when seeds are turned into herbs; the allocation options below matter only once the herb
  // amounts are known.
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

  static constexpr auto fields() {
    return fieldList(
        field("parse", &ComputeResult::parse), field("herbAggregate", &ComputeResult::herbAggregate),
        field("herbUnits", &ComputeResult::herbUnits), field("allocation", &ComputeResult::allocation),
        field("potions", &ComputeResult::potions), field("mixology", &ComputeResult::mixology),
        field("potionXp", &ComputeResult::potionXp), field("mixologyXp", &ComputeResult::mixologyXp),
        field("grandTotal", &ComputeResult::grandTotal));
  }
};

ComputeResult compute(std::string_view bankText, const BankSettings& settings);

}  // namespace quillmere::herblore
