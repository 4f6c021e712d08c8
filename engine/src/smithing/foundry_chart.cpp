#include "quillmere/smithing/foundry_chart.h"

#include "allocation.h"
#include "foundry_page_parts.h"
#include "quillmere/core/numbers.h"

namespace quillmere::smithing {

FoundryChart foundryChartOf(const FoundryPlanResult& result, double secondsPerVisit) {
  FoundryChart chart;
  // The bands' lines merged so far, as the plan merges them all: a visit
  // clears a shop's lines of every band at once.
  detail::ItemCounts merged{};
  double playHours = 0;
  double shoppingHours = 0;
  double materialGp = 0;
  double commissionGp = 0;
  for (const FoundryBand& band : result.bands) {
    if (!band.suggestion) continue;
    const StrategyRow& pick = *band.suggestion;
    FoundryChartBand& entry = chart.bands.emplace_back();
    entry.key = band.key;
    entry.range = detail::bandRange(band);
    entry.playHours = pick.hours;
    entry.commissionGp = pick.swords * pick.commissionGp;
    const auto index = bandIndex(band.key);
    if (const auto& lines = index ? bandEntry(result.shoppingByBand, *index) : std::nullopt) {
      for (const ShoppingLine& line : *lines) {
        entry.materialGp += line.gp;
        materialGp += line.gp;
        if (const FoundryItem* item = findFoundryItem(line.itemId)) {
          merged[static_cast<std::size_t>(item - FOUNDRY_ITEMS.data())] += line.count;
        }
      }
    }
    // Summed in the plan's order, so that the last band lands exactly on its totals.
    playHours += entry.playHours;
    commissionGp += entry.commissionGp;
    const double mergedShoppingHours = detail::visitTotal(merged) * secondsPerVisit / 3600;
    entry.shoppingHours = finiteOrZero(mergedShoppingHours - shoppingHours);
    shoppingHours = mergedShoppingHours;
    entry.cumulativeHours = finiteOrZero(playHours + shoppingHours);
    entry.cumulativeMaterialGp = finiteOrZero(materialGp);
    entry.cumulativeNetGp = finiteOrZero(commissionGp - materialGp);
  }
  return chart;
}

FoundryChart calculateFoundryChart(const SmithingSettings& settings) {
  return foundryChartOf(computeFoundryPlan(settings).result, clampSecondsPerVisit(settings.secondsPerVisit));
}

}  // namespace quillmere::smithing
