#pragma once

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace quillmere::cli {

// Whole numbers print without a ".0", so scripts can read counts as integers;
// figures that are not finite (no rate at all) become null.
inline nlohmann::json jsonNumber(double value) {
  if (!std::isfinite(value)) return nullptr;
  if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

}  // namespace quillmere::cli
