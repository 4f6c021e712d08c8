#pragma once

#include <cmath>
#include <optional>

#include "quillmere/core/clamp.h"
#include "quillmere/core/xp.h"

namespace quillmere {

// The experience of a skill's level-or-XP settings: the exact XP (floored,
// clamped to 0..XP_INPUT_MAX) while XP mode is on and one is stored, else the
// XP of the level (floored, clamped to 1..MAX_LEVEL; `fallbackLevel` when it
// is not a number).
inline double levelOrXpExperience(double level, const std::optional<double>& xp, bool xpMode,
                                  int fallbackLevel) {
  if (xpMode && xp && std::isfinite(*xp)) return clampInteger(*xp, 0, XP_INPUT_MAX, 0);
  return static_cast<double>(xpForLevel(clampInteger(level, 1, MAX_LEVEL, fallbackLevel)));
}

}  // namespace quillmere
