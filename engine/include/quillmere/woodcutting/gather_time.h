#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/rates.h"
#include "quillmere/woodcutting/settings.h"

namespace quillmere::woodcutting {

// The figures a row shows; all absent on a row the guild blanks.
struct GatherTimeRowCells {
  // Counts successful chops, including those whose log is not kept when rations are used.
  std::optional<double> chopRatePerHour;
  // With rations this is 0.8 of the chop rate: 375 chops an hour keep 300 logs.
  std::optional<double> keptLogsPerHour;
  std::optional<double> hoursToGather;
  // Follows the chops, not the kept logs. 5,000 oak logs at 37.5 XP give 187,500; with rations the
  // 6,250 chops give 234,375 before any XP factor.
  std::optional<double> xpGained;
  std::optional<int> resultingLevel;

  static constexpr auto fields() {
    return fieldList(field("chopRatePerHour", &GatherTimeRowCells::chopRatePerHour),
                     field("keptLogsPerHour", &GatherTimeRowCells::keptLogsPerHour),
                     field("hoursToGather", &GatherTimeRowCells::hoursToGather),
                     field("xpGained", &GatherTimeRowCells::xpGained),
                     field("resultingLevel", &GatherTimeRowCells::resultingLevel));
  }
};

// The row as printed: every figure formatted, "—" where nothing applies.
struct GatherTimeRowTexts {
  std::string requirement;  // "Woodcutting 15"
  // The text gatherRowMetricsSubLineLabel makes from the cells, repeating XP and level in one
  // line.
  std::string metricsSubLine;
  std::string logsPerHour;
  std::string keptLogsPerHour;
  std::string hours;
  std::string xpGained;
  std::string levelAfter;
  // Absent, not an empty string, when there is no badge to draw.
  std::optional<std::string> requirementBadge;  // outlined, while the tree cannot be cut
  std::optional<std::string> notInGuildBadge;   // on a blanked row

  static constexpr auto fields() {
    return fieldList(field("requirement", &GatherTimeRowTexts::requirement),
                     field("metricsSubLine", &GatherTimeRowTexts::metricsSubLine),
                     field("logsPerHour", &GatherTimeRowTexts::logsPerHour),
                     field("keptLogsPerHour", &GatherTimeRowTexts::keptLogsPerHour),
                     field("hours", &GatherTimeRowTexts::hours),
                     field("xpGained", &GatherTimeRowTexts::xpGained),
                     field("levelAfter", &GatherTimeRowTexts::levelAfter),
                     field("requirementBadge", &GatherTimeRowTexts::requirementBadge),
                     field("notInGuildBadge", &GatherTimeRowTexts::notInGuildBadge));
  }
};

struct GatherTimeRow {
  WoodcuttingTree tree;
  WoodcuttingTreeRates rates;
  WoodcuttingGather gather;
  // A plain number even on a blanked row; the optional of the same name in cells is the one to
  // display.
  int resultingLevel = 1;
  // Set when the guild setting excludes the tree, as with teak or mahogany, whose inGuild is
  // false.
  bool blanked = false;
  GatherTimeRowCells cells;
  GatherTimeRowTexts texts;

  static constexpr auto fields() {
    return fieldList(field("tree", &GatherTimeRow::tree), field("rates", &GatherTimeRow::rates),
                     field("gather", &GatherTimeRow::gather),
                     field("resultingLevel", &GatherTimeRow::resultingLevel),
                     field("blanked", &GatherTimeRow::blanked), field("cells", &GatherTimeRow::cells),
                     field("texts", &GatherTimeRow::texts));
  }
};

// Everything the Gather Time table shows, from one settings record.
struct GatherTimePlan {
  std::vector<GatherTimeRow> rows;
  int currentLevel = 1;
  int gatherQuantity = GATHER_QUANTITY_DEFAULT;
  std::string hoursColumnLabel;  // "Hours for 5,000 logs"
  std::string axeChipLabel;
  std::vector<std::string> chipLabels;
  // Concerns the lowest tree requirement, level 15, below which no row can be cut.
  std::optional<std::string> minimumTreeLevelBanner;
  // Separate from the banner above, since the guild has its own requirement of level 60.
  std::optional<std::string> guildRequirementBanner;
  std::vector<std::string> footnotes;

  static constexpr auto fields() {
    return fieldList(field("rows", &GatherTimePlan::rows),
                     field("currentLevel", &GatherTimePlan::currentLevel),
                     field("gatherQuantity", &GatherTimePlan::gatherQuantity),
                     field("hoursColumnLabel", &GatherTimePlan::hoursColumnLabel),
                     field("axeChipLabel", &GatherTimePlan::axeChipLabel),
                     field("chipLabels", &GatherTimePlan::chipLabels),
                     field("minimumTreeLevelBanner", &GatherTimePlan::minimumTreeLevelBanner),
                     field("guildRequirementBanner", &GatherTimePlan::guildRequirementBanner),
                     field("footnotes", &GatherTimePlan::footnotes));
  }
};

// The gather quantity floored and clamped to 1..1,000,000; 5,000 when unreadable.
int woodcuttingGatherQuantity(const WoodcuttingSettings& settings);

// The row comes in as const, so the cells are returned for the caller to store. Its rates, gather
// figures and level have to be filled in before the call.
GatherTimeRowCells gatherTimeRowCellValues(const GatherTimeRow& row, bool inGuild);

// "187,500 xp gained · level 65 after", or "— xp gained · level —" on a blanked row.
std::string gatherRowMetricsSubLineLabel(const GatherTimeRowCells& cells);

// "To keep 5,000 logs you chop 6,250 times, using 6,250 rations; XP counts every successful chop.",
// "To keep 1 log you chop 2 times, …"
std::string rationsGatherLine(double quantity);

// The result owns its strings and rows, and the trees' views point at string literals, so the plan
// can outlive the settings it was made from.
GatherTimePlan calculateGatherTimePlan(const WoodcuttingSettings& settings);

}  // namespace quillmere::woodcutting
