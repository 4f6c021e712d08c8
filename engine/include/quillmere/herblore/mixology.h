#pragma once

#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/aggregate.h"
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

struct MixologyOptions {
  double herbloreLevel = 99;
  bool gateByLevel = false;

  static constexpr auto fields() {
    return fieldList(field("herbloreLevel", &MixologyOptions::herbloreLevel),
                     field("gateByLevel", &MixologyOptions::gateByLevel));
  }
};

struct RecipeUse {
  const RewardRecipe* recipe = nullptr;  // always set
  double count = 0;

  static constexpr auto fields() {
    return fieldList(
        field<RecipeUse>("recipe", [](const RecipeUse& r) -> const RewardRecipe& { return *r.recipe; }),
        field("count", &RecipeUse::count));
  }
};

struct MixologyResult {
  PasteAmounts pasteFromHerbs;
  PasteAmounts pasteOnHand;
  PasteAmounts paste;
  PasteAmounts leftoverPaste;
  std::vector<RecipeUse> recipeUsage;  // at most three, in subset order
  double refiningXp = 0;
  double deliveryXp = 0;
  double speedupXp = 0;
  double totalXp = 0;
  double leftoverHerbUnits = 0;
  bool locked = false;

  static constexpr auto fields() {
    return fieldList(
        field("pasteFromHerbs", &MixologyResult::pasteFromHerbs),
        field("pasteOnHand", &MixologyResult::pasteOnHand), field("paste", &MixologyResult::paste),
        field("leftoverPaste", &MixologyResult::leftoverPaste),
        field("recipeUsage", &MixologyResult::recipeUsage), field("refiningXp", &MixologyResult::refiningXp),
        field("deliveryXp", &MixologyResult::deliveryXp), field("speedupXp", &MixologyResult::speedupXp),
        field("totalXp", &MixologyResult::totalXp),
        field("leftoverHerbUnits", &MixologyResult::leftoverHerbUnits),
        field("locked", &MixologyResult::locked));
  }
};

// The best real-valued mix of reward potions for the paste pool (leftover
// herbs ground into paste plus paste on hand). Paste on hand that is negative
// or not finite counts as 0.
MixologyResult computeMixology(const HerbUnits& leftoverUnitsByHerb, const PasteAmounts& pasteOnHand,
                               const MixologyOptions& options);

}  // namespace quillmere::herblore
