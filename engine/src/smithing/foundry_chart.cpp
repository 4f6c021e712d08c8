/*
 * Turns a finished plan into chart points, one for each band that has a suggestion, with the
 * band's own figures and running totals of hours and gp. Bands without a suggestion add no point.
 */
#include "quillmere/smithing/foundry_chart.h"

#include "foundry_page_parts.h"
#include "quillmere/core/numbers.h"

namespace quillmere::smithing {

FoundryChart foundryChartOf(const FoundryPlanResult& result, double secondsPerVisit) {
  FoundryChart chart;
  double hours = 0;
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
    // Visits are counted band by band here, while the plan's totals count them on the merged list,
    // so the two shopping times need not agree.
    if (const auto& lines = index ? bandEntry(result.shoppingByBand, *index) : std::nullopt) {
      entry.shoppingHours = shopVisitTotal(*lines) * secondsPerVisit / 3600;
      for (const ShoppingLine& line : *lines) entry.materialGp += line.gp;
    }
    hours += entry.playHours + entry.shoppingHours;
    materialGp += entry.materialGp;
    commissionGp += entry.commissionGp;
    // The running sums stay raw and only the stored copies pass through finiteOrZero.
    entry.cumulativeHours = finiteOrZero(hours);
    entry.cumulativeMaterialGp = finiteOrZero(materialGp);
    entry.cumulativeNetGp = finiteOrZero(commissionGp - materialGp);
  }
  return chart;
}

FoundryChart calculateFoundryChart(const SmithingSettings& settings) {
  return foundryChartOf(computeFoundryPlan(settings).result, clampSecondsPerVisit(settings.secondsPerVisit));
}

}  // namespace quillmere::smithing
