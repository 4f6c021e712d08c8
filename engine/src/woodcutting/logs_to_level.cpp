/*
 * Plans how many logs and hours each tree needs to reach the target level. Options, experience and
 * target are worked out once, then every tree gets a row whose steps build on each other: rates,
 * logs and hours, blanked flag, cells, texts. Two separate conditions produce dashes: a blanked
 * row loses its rate and target cells, while a reached target hides logs and hours only in the
 * texts.
 */
#include "quillmere/woodcutting/logs_to_level.h"

#include "quillmere/woodcutting/labels.h"
#include "row_texts.h"

namespace quillmere::woodcutting {
namespace {

using detail::formatNumberOrDash;

LogsToLevelRowTexts rowTexts(const LogsToLevelRow& row, bool targetIsReached) {
  const LogsToLevelRowCells& cells = row.cells;
  LogsToLevelRowTexts texts;
  texts.requirement = woodcuttingTreeRequirementLabel(row.tree);
  texts.metricsSubLine = treeRowMetricsSubLineLabel(cells);
  texts.xpPerLog = formatNumber(cells.xpPerLog, 1);
  texts.logsPerHour = formatNumberOrDash(cells.chopRatePerHour, 1);
  texts.xpPerHour = formatNumberOrDash(cells.xpPerHour, 1);
  // With no XP left to earn the cells hold 0, so the flag is needed to show a dash instead of a
  // zero. The per-hour columns ignore it and stay filled.
  texts.logs = targetIsReached ? std::string(EM_DASH) : formatNumberOrDash(cells.logsToTarget, 0);
  texts.hours =
      targetIsReached || !cells.hoursToTarget ? std::string(EM_DASH) : formatHours(*cells.hoursToTarget);
  detail::setRowBadges(texts, row.tree, row.rates, row.blanked);
  return texts;
}

std::vector<std::string> footnotes(const WoodcuttingSettings& settings) {
  std::vector<std::string> lines = {std::string(IDEAL_RATE_DOWNTIME_LINE),
                                    std::string(GUILD_BOOST_MODEL_LINE), std::string(REDWOOD_CONFIDENCE_LINE),
                                    std::string(REGULAR_TREES_LINE)};
  if (settings.fellingAxeRations) lines.emplace_back(RATIONS_WRINKLE_LINE);
  lines.emplace_back(DROP_VERSUS_BANK_LINE);
  lines.emplace_back(NON_GOALS_LINE);
  return lines;
}

}  // namespace

LogsToLevelRowCells logsToLevelRowCellValues(const LogsToLevelRow& row, bool inGuild) {
  LogsToLevelRowCells cells;
  // Set before the blank check because XP per log depends on the tree and the XP modifiers, not on
  // the level or the chop rate. It therefore stays visible in a blanked row.
  cells.xpPerLog = row.rates.xpPerChop;
  if (detail::isBlanked(row.rates, inGuild)) return cells;
  cells.chopRatePerHour = row.rates.chopRatePerHour;
  cells.xpPerHour = row.rates.xpPerHour;
  cells.logsToTarget = row.logsAndHours.logsToTarget;
  cells.hoursToTarget = row.logsAndHours.hoursToTarget;
  return cells;
}

std::string treeRowMetricsSubLineLabel(const LogsToLevelRowCells& cells) {
  // The chop rate stands for the whole row, as logsToLevelRowCellValues leaves it unset for
  // blanked rows. Here XP per log becomes a dash as well, although its cell still holds a value.
  if (!cells.chopRatePerHour) return "\u2014 logs/h \u00b7 \u2014 xp/log";
  return formatNumber(*cells.chopRatePerHour, 1) + " logs/h \u00b7 " + formatNumber(cells.xpPerLog, 1) +
         " xp/log";
}

LogsToLevelPlan calculateLogsToLevelPlan(const WoodcuttingSettings& settings) {
  const WoodcuttingRateOptions options = woodcuttingRateOptions(settings);
  const double experience = currentWoodcuttingExperience(settings);

  LogsToLevelPlan plan;
  plan.currentLevel = currentWoodcuttingLevel(settings);
  plan.targetLevel = woodcuttingTargetLevel(settings);
  plan.targetReached = targetReached(settings);
  plan.rows.reserve(WOODCUTTING_TREES.size());
  for (const WoodcuttingTree& tree : WOODCUTTING_TREES) {
    LogsToLevelRow& row = plan.rows.emplace_back();
    row.tree = tree;
    row.rates = calculateWoodcuttingTreeRates(tree, options);
    // Works out the tree's rates again from the same options, so its hours agree with row.rates.
    row.logsAndHours = calculateWoodcuttingLogsToTarget(tree, experience, plan.targetLevel, options);
    row.blanked = detail::isBlanked(row.rates, settings.inGuild);
    row.cells = logsToLevelRowCellValues(row, settings.inGuild);
    row.texts = rowTexts(row, plan.targetReached);
  }
  plan.axeChipLabel = effectiveAxeChipLabel(settings);
  plan.chipLabels = woodcuttingModifierChipLabels(settings);
  plan.targetReachedBanner = targetReachedBanner(settings);
  plan.minimumTreeLevelBanner = minimumTreeLevelBanner(settings);
  plan.guildRequirementBanner = guildRequirementBanner(settings);
  plan.footnotes = footnotes(settings);
  return plan;
}

}  // namespace quillmere::woodcutting
