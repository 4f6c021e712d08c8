/*
 * Formats numbers with a fixed count of decimals, and names alloys for display.
 */
#include "quillmere/smithing/format.h"

#include <cmath>

#include "quillmere/core/format.h"

namespace quillmere::smithing {

// Pads the zeros that formatNumber leaves off: "1.5" with two digits becomes "1.50", and "2"
// becomes "2.00". The text may not hold more decimals than asked for, or the unsigned subtraction
// would wrap.
std::string formatFixed(double value, int digits) {
  std::string text = formatNumber(value, digits);
  if (!std::isfinite(value) || digits <= 0) return text;
  const std::size_t point = text.find('.');
  const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
  if (point == std::string::npos) text += '.';
  text.append(static_cast<std::size_t>(digits) - decimals, '0');
  return text;
}

std::string formatGpPerXp(double value) { return formatFixed(value, 2); }

std::string alloyLabel(const Alloy& alloy) {
  if (!alloy.b) return capitalize(alloy.a) + " (pure)";
  return capitalize(alloy.a) + " + " + capitalize(*alloy.b) + " " + std::to_string(alloy.barsA) + ":" +
         std::to_string(alloy.barsB);
}

}  // namespace quillmere::smithing
