#pragma once

#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/fletching/settings.h"
#include "quillmere/fletching/vale_totems.h"

namespace quillmere::fletching {

// One log's Fletching XP per hour in both supply modes; the chop-during
// figure is absent where the tree does not grow in the valley.
struct ValeTotemsChartLog {
  std::string_view logId;
  std::string_view logName;
  std::string_view treeName;  // "Oak" for "Oak logs": the short label of a narrow axis
  ValeTotemModeFigures fletchingXpPerHour;

  static constexpr auto fields() {
    return fieldList(field("logId", &ValeTotemsChartLog::logId),
                     field("logName", &ValeTotemsChartLog::logName),
                     field("treeName", &ValeTotemsChartLog::treeName),
                     field("fletchingXpPerHour", &ValeTotemsChartLog::fletchingXpPerHour));
  }
};

// Both modes side by side, whichever the table shows: the chart compares them.
struct ValeTotemsChart {
  std::vector<ValeTotemsChartLog> logs;  // in table order

  static constexpr auto fields() { return fieldList(field("logs", &ValeTotemsChart::logs)); }
};

ValeTotemsChart calculateValeTotemsChart(const FletchingSettings& settings);

}  // namespace quillmere::fletching
