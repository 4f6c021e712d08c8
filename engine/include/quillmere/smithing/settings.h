#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/smithing/blast_furnace_data.h"
#include "quillmere/smithing/foundry_data.h"
#include "quillmere/smithing/foundry_model.h"

namespace quillmere::smithing {

inline constexpr int SMITHING_LEVEL_DEFAULT = 15;
inline constexpr int SMITHING_TARGET_DEFAULT = 70;
inline constexpr std::string_view MOULD_PRESET_DEFAULT = "default";
inline constexpr int OWNED_BARS_MIN = 0;
inline constexpr int OWNED_BARS_MAX = 1000000;

// The orders of the Giants' Foundry strategy table, in display order.
inline constexpr std::array SORT_OPTIONS = {
    IdLabel{"netGp", "Net gp"},
    IdLabel{"xpPerHour", "XP/hour"},
    IdLabel{"totalCost", "Total cost"},
};
inline constexpr std::string_view SORT_DEFAULT = "netGp";

// The shared state of both Smithing pages, member for member as the settings
// store holds it, with the store's defaults.
struct SmithingSettings {
  double currentLevel = SMITHING_LEVEL_DEFAULT;
  std::optional<double> currentXp;  // null until the player types an exact XP
  bool xpMode = false;
  double targetLevel = SMITHING_TARGET_DEFAULT;
  std::string mouldPreset{MOULD_PRESET_DEFAULT};
  double customMouldScore = MOULD_SCORE_MIN;
  double mistakes = 0;
  bool grog = false;
  std::vector<std::string> unlocks;  // unlock ids, in the order they were added
  bool includeTierC = false;
  ByMetal<double> ownedBars;       // a missing metal counts as 0 bars
  ByBand<std::string> selections;  // the alloy id picked for a band
  std::string sortBy{SORT_DEFAULT};
  double secondsPerVisit = SECONDS_PER_VISIT;
  double blastFurnacePenalty = DEFAULT_PENALTY;
  bool blastFurnaceCoalBag = false;
  bool blastFurnaceGauntlets = false;
  bool blastFurnaceCharos = false;
  std::optional<std::string> blastFurnaceBar;  // the picked bar's id

  static constexpr auto fields() {
    return fieldList(
        field("currentLevel", &SmithingSettings::currentLevel),
        field("currentXp", &SmithingSettings::currentXp), field("xpMode", &SmithingSettings::xpMode),
        field("targetLevel", &SmithingSettings::targetLevel),
        field("mouldPreset", &SmithingSettings::mouldPreset),
        field("customMouldScore", &SmithingSettings::customMouldScore),
        field("mistakes", &SmithingSettings::mistakes), field("grog", &SmithingSettings::grog),
        field("unlocks", &SmithingSettings::unlocks), field("includeTierC", &SmithingSettings::includeTierC),
        field("ownedBars", &SmithingSettings::ownedBars), field("selections", &SmithingSettings::selections),
        field("sortBy", &SmithingSettings::sortBy),
        field("secondsPerVisit", &SmithingSettings::secondsPerVisit),
        field("blastFurnacePenalty", &SmithingSettings::blastFurnacePenalty),
        field("blastFurnaceCoalBag", &SmithingSettings::blastFurnaceCoalBag),
        field("blastFurnaceGauntlets", &SmithingSettings::blastFurnaceGauntlets),
        field("blastFurnaceCharos", &SmithingSettings::blastFurnaceCharos),
        field("blastFurnaceBar", &SmithingSettings::blastFurnaceBar));
  }
};

// The exact XP in XP mode when one is stored (floored, clamped to
// 0..XP_INPUT_MAX), else the XP of the current level.
double currentSmithingExperience(const SmithingSettings& settings);

int currentSmithingLevel(const SmithingSettings& settings);

// The target level floored and clamped to 1..99; 1 when unreadable, as the
// planners take it.
int smithingTargetLevel(const SmithingSettings& settings);

// 0 from FOREMAN_FREE_LEVEL up; below it 15,000, or 7,500 with the ring of charos.
int foremanGpPerHour(const SmithingSettings& settings);

// The mould score the foundry plans use: the custom score (floored, clamped
// to 0..69) with the "custom" preset, else the preset's average; an unknown
// preset counts as "default".
int foundryMouldScore(const SmithingSettings& settings);

// A finite number floored and clamped to 10..120; anything else 30.
int clampSecondsPerVisit(double value);

// The known unlock ids among `unlocks`, in their known order.
std::vector<std::string> knownUnlocks(const std::vector<std::string>& unlocks);

UnlockOptions smithingUnlockOptions(const SmithingSettings& settings);

}  // namespace quillmere::smithing
