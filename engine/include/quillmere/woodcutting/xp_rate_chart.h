#pragma once

#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/core/xp.h"
#include "quillmere/woodcutting/settings.h"

namespace quillmere::woodcutting {

// One tree's XP per hour at every level from its requirement to MAX_LEVEL:
// `xpPerHour[i]` is the rate at level `fromLevel + i`. Below the requirement
// the tree cannot be cut, so those levels have no figure at all.
struct TreeXpRateSeries {
  std::string_view treeId;
  std::string_view treeName;
  int fromLevel = MIN_LEVEL;
  std::vector<double> xpPerHour;

  static constexpr auto fields() {
    return fieldList(
        field("treeId", &TreeXpRateSeries::treeId), field("treeName", &TreeXpRateSeries::treeName),
        field("fromLevel", &TreeXpRateSeries::fromLevel), field("xpPerHour", &TreeXpRateSeries::xpPerHour));
  }
};

// XP per hour of each tree across the levels, with the settings' axe choice,
// location and modifiers held fixed and only the level moving. The chosen axe
// is resolved at each level, as it would be for a player of that level.
struct LogsToLevelChart {
  int playerLevel = MIN_LEVEL;
  int firstLevel = MIN_LEVEL;
  int lastLevel = MAX_LEVEL;
  // Trees in table order; a tree that does not grow where the player chops
  // (teak and mahogany inside the guild) has no series.
  std::vector<TreeXpRateSeries> series;

  static constexpr auto fields() {
    return fieldList(field("playerLevel", &LogsToLevelChart::playerLevel),
                     field("firstLevel", &LogsToLevelChart::firstLevel),
                     field("lastLevel", &LogsToLevelChart::lastLevel),
                     field("series", &LogsToLevelChart::series));
  }
};

LogsToLevelChart calculateLogsToLevelChart(const WoodcuttingSettings& settings);

}  // namespace quillmere::woodcutting
