#pragma once

#include "quillmere/smithing/settings.h"

namespace quillmere::smithing {

// From level 15 with bronze-iron picked for the first band.
inline SmithingSettings bronzeIronFrom15(int target) {
  SmithingSettings settings;
  settings.targetLevel = target;
  settings.selections.band1 = "bronze-iron-9-19";
  return settings;
}

// One bronze-iron sword from level 29 ends at 16,111 XP, past level 31
// (14,833): the carried XP covers the picked band 30 whole.
inline SmithingSettings carriedPastLevel31() {
  SmithingSettings settings;
  settings.currentLevel = 29;
  settings.targetLevel = 31;
  settings.selections.band1 = "bronze-iron-9-19";
  settings.selections.band30 = "iron-steel-14-14";
  return settings;
}

}  // namespace quillmere::smithing
