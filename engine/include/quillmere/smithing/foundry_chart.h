#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/smithing/foundry_planner.h"
#include "quillmere/smithing/settings.h"

namespace quillmere::smithing {

// One planned band and the running totals up to its end. Shopping is what the
// band adds to the visits of the bands before it, merged as the plan merges
// them, so the last running totals are the plan's.
struct FoundryChartBand {
  std::string_view key;
  std::string range;  // "15 to 30"
  double playHours = 0;
  double shoppingHours = 0;  // the visits the band adds, not its own phase's
  double materialGp = 0;     // after owned bars
  double commissionGp = 0;   // paid back for the band's swords
  double cumulativeHours = 0;
  double cumulativeMaterialGp = 0;
  double cumulativeNetGp = 0;

  static constexpr auto fields() {
    using B = FoundryChartBand;
    return fieldList(field("key", &B::key), field("range", &B::range), field("playHours", &B::playHours),
                     field("shoppingHours", &B::shoppingHours), field("materialGp", &B::materialGp),
                     field("commissionGp", &B::commissionGp), field("cumulativeHours", &B::cumulativeHours),
                     field("cumulativeMaterialGp", &B::cumulativeMaterialGp),
                     field("cumulativeNetGp", &B::cumulativeNetGp));
  }
};

struct FoundryChart {
  // The bands with a usable pick, in journey order; the others add nothing.
  std::vector<FoundryChartBand> bands;

  static constexpr auto fields() { return fieldList(field("bands", &FoundryChart::bands)); }
};

FoundryChart foundryChartOf(const FoundryPlanResult& result, double secondsPerVisit);

FoundryChart calculateFoundryChart(const SmithingSettings& settings);

}  // namespace quillmere::smithing
