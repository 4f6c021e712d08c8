#pragma once

#include <string>

#include "quillmere/smithing/foundry_data.h"

namespace quillmere::smithing {

// Exactly `digits` decimals, halves away from zero, grouped with ",":
// formatFixed(0.8, 2) is "0.80".
std::string formatFixed(double value, int digits);

// "12.50", "1,234.00"
std::string formatGpPerXp(double value);

// "Mithril + Adamant 18:10", "Steel (pure)"
std::string alloyLabel(const Alloy& alloy);

// "3 swords", "1 sword": a whole count with formatInteger and the noun in the
// singular exactly when the count is 1.
std::string countLabel(double count, std::string_view singular, std::string_view plural);

}  // namespace quillmere::smithing
