#pragma once

#include <string_view>

#include "quillmere/herblore/allocation.h"

namespace quillmere::herblore {

// The settings actions; each returns a new collection.

// Adds the potion when it is missing, removes it otherwise.
PotionIdSet togglePotion(const PotionIdSet& enabled, std::string_view potionId);
// If any potion of the category is enabled, disables all of them; otherwise
// enables all of them.
PotionIdSet bulkToggleCategory(const PotionIdSet& enabled, std::string_view category);
PinMap setOverride(const PinMap& overrides, std::string_view herbId, std::string_view potionId);
PinMap clearOverride(const PinMap& overrides, std::string_view herbId);

}  // namespace quillmere::herblore
