#pragma once

#include <algorithm>
#include <cmath>

namespace quillmere {

// The one clamping rule of every calculator input: a finite number is floored
// and clamped to [min, max]; anything else (NaN, infinity) gives the fallback.
inline int clampInteger(double value, int min, int max, int fallback) {
  if (!std::isfinite(value)) return fallback;
  return static_cast<int>(std::clamp(std::floor(value), static_cast<double>(min), static_cast<double>(max)));
}

}  // namespace quillmere
