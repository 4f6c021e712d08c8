/*
 * Derives the values that calculations use from raw smithing settings, clamping numbers to their
 * ranges and falling back to defaults. Experience comes first: the level is read from it and the
 * foreman fee from the level, so the three cannot disagree.
 */
#include "quillmere/smithing/settings.h"

#include <algorithm>

#include "quillmere/core/clamp.h"
#include "quillmere/core/level_or_xp.h"
#include "quillmere/core/xp.h"

namespace quillmere::smithing {

double currentSmithingExperience(const SmithingSettings& settings) {
  return levelOrXpExperience(settings.currentLevel, settings.currentXp, settings.xpMode,
                             SMITHING_LEVEL_DEFAULT);
}

int currentSmithingLevel(const SmithingSettings& settings) {
  return levelForXp(currentSmithingExperience(settings));
}

int smithingTargetLevel(const SmithingSettings& settings) {
  return clampInteger(settings.targetLevel, 1, MAX_LEVEL, 1);
}

int foremanGpPerHour(const SmithingSettings& settings) {
  if (currentSmithingLevel(settings) >= FOREMAN_FREE_LEVEL) return 0;
  return settings.blastFurnaceCharos ? FOREMAN_GP_PER_HOUR_CHAROS : FOREMAN_GP_PER_HOUR;
}

int foundryMouldScore(const SmithingSettings& settings) {
  if (settings.mouldPreset == MOULD_PRESET_CUSTOM) {
    return clampInteger(settings.customMouldScore, MOULD_SCORE_MIN, MOULD_SCORE_MAX, MOULD_SCORE_MIN);
  }
  // An unknown preset takes the default preset's score. That default is dereferenced on every call
  // that gets here, so MOULD_PRESET_DEFAULT must stay an id that mouldPresetScore knows.
  return mouldPresetScore(settings.mouldPreset).value_or(*mouldPresetScore(MOULD_PRESET_DEFAULT));
}

int clampSecondsPerVisit(double value) {
  return clampInteger(value, SECONDS_PER_VISIT_MIN, SECONDS_PER_VISIT_MAX, SECONDS_PER_VISIT);
}

std::vector<std::string> knownUnlocks(const std::vector<std::string>& unlocks) {
  std::vector<std::string> known;
  // Walking UNLOCK_IDS instead of the input drops unknown ids and repeats, and fixes the order.
  for (std::string_view id : UNLOCK_IDS) {
    if (std::find(unlocks.begin(), unlocks.end(), id) != unlocks.end()) known.emplace_back(id);
  }
  return known;
}

UnlockOptions smithingUnlockOptions(const SmithingSettings& settings) {
  return {knownUnlocks(settings.unlocks), settings.includeTierC};
}

}  // namespace quillmere::smithing
