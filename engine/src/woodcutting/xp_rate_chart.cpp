/*
 * Builds an XP-per-hour series for each tree, from its required level up to MAX_LEVEL, with the
 * player's other options held fixed. The player's own level is only recorded beside them.
 */
#include "quillmere/woodcutting/xp_rate_chart.h"

#include <algorithm>
#include <utility>

#include "row_texts.h"

namespace quillmere::woodcutting {

LogsToLevelChart calculateLogsToLevelChart(const WoodcuttingSettings& settings) {
  LogsToLevelChart chart;
  chart.playerLevel = currentWoodcuttingLevel(settings);
  WoodcuttingRateOptions options = woodcuttingRateOptions(settings);
  for (const WoodcuttingTree& tree : WOODCUTTING_TREES) {
    TreeXpRateSeries series{tree.id, tree.name, std::max(tree.woodcuttingLevel, MIN_LEVEL), {}};
    series.xpPerHour.reserve(MAX_LEVEL - series.fromLevel + 1);
    for (int level = series.fromLevel; level <= MAX_LEVEL; ++level) {
      options.woodcuttingLevel = level;
      const WoodcuttingTreeRates rates = calculateWoodcuttingTreeRates(tree, options);
      // Values are placed by level minus fromLevel, so a blanked level ends the series rather than
      // leaving a gap.
      if (detail::isBlanked(rates, settings.inGuild)) break;
      series.xpPerHour.push_back(rates.xpPerHour);
    }
    // A tree blanked from its first level is left out.
    if (!series.xpPerHour.empty()) chart.series.push_back(std::move(series));
  }
  return chart;
}

}  // namespace quillmere::woodcutting
