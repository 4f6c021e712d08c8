/*
 * Collects the fletching XP per hour of each log in both supply modes, whatever mode is selected,
 * from the same computeValeTotemRates the plan uses, so chart and table agree.
 */
#include "quillmere/fletching/xp_rate_chart.h"

#include "quillmere/fletching/rates.h"
#include "quillmere/woodcutting/data.h"

namespace quillmere::fletching {

ValeTotemsChart calculateValeTotemsChart(const FletchingSettings& settings) {
  const ValeTotemRateOptions options = valeTotemRateOptions(settings);
  ValeTotemsChart chart;
  chart.logs.reserve(VALE_TOTEM_LOGS.size());
  for (const ValeTotemLog& log : VALE_TOTEM_LOGS) {
    const ValeTotemRates rates = computeValeTotemRates(log, options);
    ValeTotemsChartLog& entry = chart.logs.emplace_back();
    entry.logId = log.id;
    entry.logName = log.name;
    const woodcutting::WoodcuttingTree* tree = woodcutting::findWoodcuttingTree(log.id);
    // Logs without a matching tree are labelled with the log's own name.
    entry.treeName = tree ? tree->name : log.name;
    entry.fletchingXpPerHour.banked = rates.banked.fletchingXpPerHour;
    // Logs that cannot be chopped in the valley get no self-sufficient figure.
    if (rates.selfSufficient)
      entry.fletchingXpPerHour.selfSufficient = rates.selfSufficient->fletchingXpPerHour;
  }
  return chart;
}

}  // namespace quillmere::fletching
