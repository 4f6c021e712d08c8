/*
 * Derives the values that the labels and rates work with from raw fletching settings. Experience
 * is the common basis: the level field or the XP box becomes an XP amount, and the current level
 * is read back from it. Stored fields are never changed; limits are applied on each read, so
 * callers should use these functions rather than the fields.
 */
#include "quillmere/fletching/settings.h"

#include <cmath>

#include "quillmere/core/clamp.h"
#include "quillmere/core/xp.h"
#include "quillmere/woodcutting/rates.h"

namespace quillmere::fletching {

namespace {

double currentLevelExperience(const FletchingSettings& settings) {
  const int level = clampInteger(settings.currentLevel, 1, MAX_LEVEL, FLETCHING_LEVEL_DEFAULT);
  return static_cast<double>(xpForLevel(level));
}

}  // namespace

// An absent or non-finite XP entry falls back to the XP of the level field, so the box has a value
// before anything is typed.
double fletchingXpBoxValue(const FletchingSettings& settings) {
  if (settings.currentXp && std::isfinite(*settings.currentXp)) {
    return clampInteger(*settings.currentXp, 0, XP_INPUT_MAX, 0);
  }
  return currentLevelExperience(settings);
}

double currentFletchingExperience(const FletchingSettings& settings) {
  return settings.xpMode ? fletchingXpBoxValue(settings) : currentLevelExperience(settings);
}

// Goes through XP in both modes, so a level typed as 70 becomes its starting XP and then 70 again.
int currentFletchingLevel(const FletchingSettings& settings) {
  return levelForXp(currentFletchingExperience(settings));
}

int fletchingTargetLevel(const FletchingSettings& settings) {
  return clampInteger(settings.targetLevel, 1, MAX_LEVEL, FLETCHING_TARGET_LEVEL_DEFAULT);
}

bool targetReached(const FletchingSettings& settings) {
  return currentFletchingLevel(settings) >= fletchingTargetLevel(settings);
}

// Anything other than the self-sufficient id counts as banked, so an unknown or empty mode is
// still usable.
std::string_view valeTotemsSupplyMode(std::string_view supplyMode) {
  return supplyMode == SUPPLY_MODE_SELF_SUFFICIENT ? SUPPLY_MODE_SELF_SUFFICIENT : SUPPLY_MODE_BANKED;
}

bool isSelfSufficient(std::string_view supplyMode) {
  return valeTotemsSupplyMode(supplyMode) == SUPPLY_MODE_SELF_SUFFICIENT;
}

int fletchingWoodcuttingLevel(const FletchingSettings& settings) {
  return clampInteger(settings.woodcuttingLevel, 1, MAX_LEVEL, FLETCHING_WOODCUTTING_LEVEL_DEFAULT);
}

std::string_view effectiveFletchingAxeId(const FletchingSettings& settings) {
  return woodcutting::resolveEffectiveWoodcuttingAxe(fletchingWoodcuttingLevel(settings), settings.axe);
}

// Passes the level and axe on unchecked; the self-sufficient calculation clamps the level and
// replaces an unknown axe itself.
ValeTotemRateOptions valeTotemRateOptions(const FletchingSettings& settings) {
  return {
      .woodcuttingLevel = settings.woodcuttingLevel,
      .axe = settings.axe,
      .logBasket = settings.logBasket,
      .fletchingKnife = settings.fletchingKnife,
      .bankedDecorations = settings.fletchDecorations,
  };
}

}  // namespace quillmere::fletching
