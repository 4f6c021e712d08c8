/*
 * Declares the data behind a table that shows, for each tree, the chops and hours from the current
 * level to the target. One settings record goes into calculateLogsToLevelPlan and a finished plan
 * comes out, with the rows, chips, banners and footnotes together. A row carries its figures in
 * stages: model results, then optional cells, then printed texts. The helper signatures follow
 * that order, since the cells are made from a row and the sub-line from the cells alone.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/rates.h"
#include "quillmere/woodcutting/settings.h"

namespace quillmere::woodcutting {

// The five figures a row shows; all but the first are absent on a row the
// guild blanks (the tree does not grow there).
struct LogsToLevelRowCells {
  double xpPerLog = 0;
  // Successful chops, not kept logs: WoodcuttingTreeRates has both rates, but only this one has a
  // cell. An absent value is not the same as 0, which is a real figure.
  std::optional<double> chopRatePerHour;
  std::optional<double> xpPerHour;
  // Counts chops as well, so with rations 1,000 here means 800 logs kept.
  std::optional<double> logsToTarget;
  std::optional<double> hoursToTarget;

  // The list is written by hand. A new member that is not added here still compiles but is missing
  // from the list.
  static constexpr auto fields() {
    return fieldList(field("xpPerLog", &LogsToLevelRowCells::xpPerLog),
                     field("chopRatePerHour", &LogsToLevelRowCells::chopRatePerHour),
                     field("xpPerHour", &LogsToLevelRowCells::xpPerHour),
                     field("logsToTarget", &LogsToLevelRowCells::logsToTarget),
                     field("hoursToTarget", &LogsToLevelRowCells::hoursToTarget));
  }
};

// The row as printed: every figure formatted, "—" where nothing applies.
struct LogsToLevelRowTexts {
  std::string requirement;  // "Woodcutting 15"
  std::string metricsSubLine;
  std::string xpPerLog;
  std::string logsPerHour;
  std::string xpPerHour;
  std::string logs;
  std::string hours;
  std::optional<std::string> requirementBadge;  // outlined, while the tree cannot be cut
  std::optional<std::string> notInGuildBadge;   // on a blanked row

  static constexpr auto fields() {
    return fieldList(field("requirement", &LogsToLevelRowTexts::requirement),
                     field("metricsSubLine", &LogsToLevelRowTexts::metricsSubLine),
                     field("xpPerLog", &LogsToLevelRowTexts::xpPerLog),
                     field("logsPerHour", &LogsToLevelRowTexts::logsPerHour),
                     field("xpPerHour", &LogsToLevelRowTexts::xpPerHour),
                     field("logs", &LogsToLevelRowTexts::logs), field("hours", &LogsToLevelRowTexts::hours),
                     field("requirementBadge", &LogsToLevelRowTexts::requirementBadge),
                     field("notInGuildBadge", &LogsToLevelRowTexts::notInGuildBadge));
  }
};

// One tree's row. The rates and logsAndHours members have no absent state and default to 0, so
// blanked and the optional cells are what tell "does not apply" from a true zero.
struct LogsToLevelRow {
  WoodcuttingTree tree;
  WoodcuttingTreeRates rates;
  WoodcuttingLogsToTarget logsAndHours;
  // Concerns where the tree grows, not the player's level: a tree that is merely too high for the
  // player gets requirementBadge instead.
  bool blanked = false;
  LogsToLevelRowCells cells;
  LogsToLevelRowTexts texts;

  static constexpr auto fields() {
    return fieldList(field("tree", &LogsToLevelRow::tree), field("rates", &LogsToLevelRow::rates),
                     field("logsAndHours", &LogsToLevelRow::logsAndHours),
                     field("blanked", &LogsToLevelRow::blanked), field("cells", &LogsToLevelRow::cells),
                     field("texts", &LogsToLevelRow::texts));
  }
};

// Everything the Logs to Level table shows, from one settings record.
struct LogsToLevelPlan {
  std::vector<LogsToLevelRow> rows;
  int currentLevel = 1;
  // A whole level, although the settings hold a double: woodcuttingTargetLevel floors and clamps
  // it, so 70.9 counts as 70.
  int targetLevel = 99;
  // Shares its name with the free function in settings.h, as the three banners below do with those
  // in labels.h. Inside this struct the member hides the function.
  bool targetReached = false;
  std::string axeChipLabel;
  std::vector<std::string> chipLabels;
  std::optional<std::string> targetReachedBanner;
  std::optional<std::string> minimumTreeLevelBanner;
  std::optional<std::string> guildRequirementBanner;
  std::vector<std::string> footnotes;

  static constexpr auto fields() {
    return fieldList(field("rows", &LogsToLevelPlan::rows),
                     field("currentLevel", &LogsToLevelPlan::currentLevel),
                     field("targetLevel", &LogsToLevelPlan::targetLevel),
                     field("targetReached", &LogsToLevelPlan::targetReached),
                     field("axeChipLabel", &LogsToLevelPlan::axeChipLabel),
                     field("chipLabels", &LogsToLevelPlan::chipLabels),
                     field("targetReachedBanner", &LogsToLevelPlan::targetReachedBanner),
                     field("minimumTreeLevelBanner", &LogsToLevelPlan::minimumTreeLevelBanner),
                     field("guildRequirementBanner", &LogsToLevelPlan::guildRequirementBanner),
                     field("footnotes", &LogsToLevelPlan::footnotes));
  }
};

// The row is const, so the caller has to store the result in row.cells itself, after filling the
// fields that the figures are taken from.
LogsToLevelRowCells logsToLevelRowCellValues(const LogsToLevelRow& row, bool inGuild);

// "802.7 logs/h · 67.5 xp/log", or "— logs/h · — xp/log" on a blanked row.
std::string treeRowMetricsSubLineLabel(const LogsToLevelRowCells& cells);

LogsToLevelPlan calculateLogsToLevelPlan(const WoodcuttingSettings& settings);

}  // namespace quillmere::woodcutting
