/*
 * Derives the current experience, level, axe, target and rate options from the woodcutting
 * settings. Functions here that need the level get it from currentWoodcuttingLevel, which converts
 * the current experience, so a level and an XP entry lead to one consistent answer.
 */
#include "quillmere/woodcutting/settings.h"

#include "quillmere/core/clamp.h"
#include "quillmere/core/level_or_xp.h"
#include "quillmere/core/xp.h"

namespace quillmere::woodcutting {

double currentWoodcuttingExperience(const WoodcuttingSettings& settings) {
  return levelOrXpExperience(settings.currentLevel, settings.currentXp, settings.xpMode,
                             WOODCUTTING_CURRENT_LEVEL_DEFAULT);
}

int currentWoodcuttingLevel(const WoodcuttingSettings& settings) {
  return levelForXp(currentWoodcuttingExperience(settings));
}

std::string_view effectiveWoodcuttingAxeId(const WoodcuttingSettings& settings) {
  return resolveEffectiveWoodcuttingAxe(currentWoodcuttingLevel(settings), settings.axe);
}

WoodcuttingRateOptions woodcuttingRateOptions(const WoodcuttingSettings& settings) {
  // The axe is passed on as chosen, not as resolved: calculateWoodcuttingTreeRates does its own
  // fallback to an axe the level allows.
  return {
      .woodcuttingLevel = static_cast<double>(currentWoodcuttingLevel(settings)),
      .axe = settings.axe,
      .inGuild = settings.inGuild,
      .lumberjackOutfit = settings.lumberjackOutfit,
      .fellingAxeRations = settings.fellingAxeRations,
  };
}

int woodcuttingTargetLevel(const WoodcuttingSettings& settings) {
  // The last argument makes the top level the fallback, unlike the current level, which has its
  // own default.
  return clampInteger(settings.targetLevel, 1, MAX_LEVEL, MAX_LEVEL);
}

bool targetReached(const WoodcuttingSettings& settings) {
  return currentWoodcuttingLevel(settings) >= woodcuttingTargetLevel(settings);
}

}  // namespace quillmere::woodcutting
