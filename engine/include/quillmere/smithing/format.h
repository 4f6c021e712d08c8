#pragma once

#include <string>

#include "quillmere/core/format.h"  // countLabel, which the smithing texts count with
#include "quillmere/smithing/foundry_data.h"

namespace quillmere::smithing {

// Exactly `digits` decimals, halves away from zero, grouped with ",":
// formatFixed(0.8, 2) is "0.80".
std::string formatFixed(double value, int digits);

// "12.50", "1,234.00"
std::string formatGpPerXp(double value);

// "Mithril + Adamant 18:10", "Steel (pure)"
std::string alloyLabel(const Alloy& alloy);

}  // namespace quillmere::smithing
