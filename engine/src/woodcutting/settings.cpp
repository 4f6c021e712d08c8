#include "quillmere/woodcutting/settings.h"

#include <cmath>

#include "quillmere/core/clamp.h"
#include "quillmere/core/xp.h"

namespace quillmere::woodcutting {

double currentWoodcuttingExperience(const WoodcuttingSettings& settings) {
  if (settings.xpMode && settings.currentXp && std::isfinite(*settings.currentXp)) {
    return clampInteger(*settings.currentXp, 0, XP_INPUT_MAX, 0);
  }
  const int level = clampInteger(settings.currentLevel, 1, MAX_LEVEL, WOODCUTTING_TRAINING_LEVEL_DEFAULT);
  return static_cast<double>(xpForLevel(level));
}

int currentWoodcuttingLevel(const WoodcuttingSettings& settings) {
  return levelForXp(currentWoodcuttingExperience(settings));
}

std::string_view effectiveWoodcuttingAxeId(const WoodcuttingSettings& settings) {
  return resolveEffectiveWoodcuttingAxe(currentWoodcuttingLevel(settings), settings.axe);
}

WoodcuttingRateOptions woodcuttingRateOptions(const WoodcuttingSettings& settings) {
  return {
      .woodcuttingLevel = static_cast<double>(currentWoodcuttingLevel(settings)),
      .axe = settings.axe,
      .inGuild = settings.inGuild,
      .lumberjackOutfit = settings.lumberjackOutfit,
      .fellingAxeRations = settings.fellingAxeRations,
  };
}

int woodcuttingTargetLevel(const WoodcuttingSettings& settings) {
  return clampInteger(settings.targetLevel, 1, MAX_LEVEL, MAX_LEVEL);
}

bool targetReached(const WoodcuttingSettings& settings) {
  return currentWoodcuttingLevel(settings) >= woodcuttingTargetLevel(settings);
}

}  // namespace quillmere::woodcutting
