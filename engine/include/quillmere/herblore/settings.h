#pragma once

#include <string>
#include <string_view>

#include "quillmere/core/fields.h"
#include "quillmere/core/xp.h"
#include "quillmere/herblore/allocation.h"

namespace quillmere::herblore {

// The herblore settings as the pages' store holds them, shared by both
// Herblore pages; the member initialisers are the store's defaults.
struct HerbloreSettings {
  std::string bankText;
  double farmingLevel = FarmingSetup{}.farmingLevel;
  double herbloreLevel = AllocationOptions{}.herbloreLevel;
  double targetLevel = MAX_LEVEL;
  bool gateByLevel = AllocationOptions{}.gateByLevel;
  CompostTier compost = FarmingSetup{}.compost;
  bool magicSecateurs = FarmingSetup{}.magicSecateurs;
  PotionIdSet enabledPotionIds = defaultEnabledPotionIds();
  PinMap overrides;
  bool limitBySecondaries = AllocationOptions{}.limitBySecondaries;

  static constexpr auto fields() {
    using S = HerbloreSettings;
    return fieldList(field("bankText", &S::bankText), field("farmingLevel", &S::farmingLevel),
                     field("herbloreLevel", &S::herbloreLevel), field("targetLevel", &S::targetLevel),
                     field("gateByLevel", &S::gateByLevel), field("compost", &S::compost),
                     field("magicSecateurs", &S::magicSecateurs),
                     field("enabledPotionIds", &S::enabledPotionIds), field("overrides", &S::overrides),
                     field("limitBySecondaries", &S::limitBySecondaries));
  }
};

// The settings actions; each returns a new collection.

// Adds the potion when it is missing, removes it otherwise.
PotionIdSet togglePotion(const PotionIdSet& enabled, std::string_view potionId);
// If any potion of the category is enabled, disables all of them; otherwise
// enables all of them.
PotionIdSet bulkToggleCategory(const PotionIdSet& enabled, std::string_view category);
PinMap setOverride(const PinMap& overrides, std::string_view herbId, std::string_view potionId);
PinMap clearOverride(const PinMap& overrides, std::string_view herbId);

}  // namespace quillmere::herblore
