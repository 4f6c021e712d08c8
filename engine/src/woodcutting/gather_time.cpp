/*
 * Builds the gather-time plan: for each woodcutting tree the rates, hours, XP and resulting level
 * for a wanted number of logs, with the labels, banners and footnotes around the table.
 * calculateGatherTimePlan derives the rate options and current experience once from the settings,
 * then fills each row in steps that build on one another. Numbers go into the row first, the ones
 * fit to show are copied into cells, and the texts are formatted from the cells, so blanking is
 * decided before any figure is formatted.
 */
#include "quillmere/woodcutting/gather_time.h"

#include <cmath>

#include "quillmere/core/clamp.h"
#include "quillmere/core/xp.h"
#include "quillmere/woodcutting/labels.h"
#include "row_texts.h"

namespace quillmere::woodcutting {
namespace {

using detail::formatNumberOrDash;

// Reads cells, rates and blanked from the row, so all of them must be filled before the call.
GatherTimeRowTexts rowTexts(const GatherTimeRow& row) {
  const GatherTimeRowCells& cells = row.cells;
  GatherTimeRowTexts texts;
  texts.requirement = woodcuttingTreeRequirementLabel(row.tree);
  texts.metricsSubLine = gatherRowMetricsSubLineLabel(cells);
  texts.logsPerHour = formatNumberOrDash(cells.chopRatePerHour, 1);
  texts.keptLogsPerHour = formatNumberOrDash(cells.keptLogsPerHour, 1);
  texts.hours = cells.hoursToGather ? formatHours(*cells.hoursToGather) : std::string(EM_DASH);
  texts.xpGained = formatNumberOrDash(cells.xpGained, 0);
  texts.levelAfter = cells.resultingLevel ? std::to_string(*cells.resultingLevel) : std::string(EM_DASH);
  detail::setRowBadges(texts, row.tree, row.rates, row.blanked);
  return texts;
}

std::vector<std::string> footnotes(const WoodcuttingSettings& settings, int quantity) {
  std::vector<std::string> lines = {std::string(IDEAL_RATE_DOWNTIME_LINE),
                                    std::string(GUILD_BOOST_MODEL_LINE), std::string(REDWOOD_CONFIDENCE_LINE),
                                    std::string(REGULAR_TREES_LINE)};
  // The quantity passed in is the clamped one from the plan, so this line and the hours column
  // speak of the same number of logs.
  if (settings.fellingAxeRations) lines.push_back(rationsGatherLine(quantity));
  lines.emplace_back(DROP_VERSUS_BANK_LINE);
  lines.emplace_back(NON_GOALS_LINE);
  return lines;
}

}  // namespace

int woodcuttingGatherQuantity(const WoodcuttingSettings& settings) {
  return clampInteger(settings.gatherQuantity, GATHER_QUANTITY_MIN, GATHER_QUANTITY_MAX,
                      GATHER_QUANTITY_DEFAULT);
}

GatherTimeRowCells gatherTimeRowCellValues(const GatherTimeRow& row, bool inGuild) {
  // The empty result leaves the optional values unset, which later become dashes. The row itself
  // keeps its computed rates and gather figures.
  if (detail::isBlanked(row.rates, inGuild)) return {};
  return {
      .chopRatePerHour = row.rates.chopRatePerHour,
      .keptLogsPerHour = row.rates.keptLogsPerHour,
      .hoursToGather = row.gather.hoursToGather,
      .xpGained = row.gather.xpGained,
      .resultingLevel = row.resultingLevel,
  };
}

std::string gatherRowMetricsSubLineLabel(const GatherTimeRowCells& cells) {
  // One missing value blanks the whole line, so it cannot show XP without a level or the reverse.
  if (!cells.xpGained || !cells.resultingLevel) return "\u2014 xp gained \u00b7 level \u2014";
  return formatNumber(*cells.xpGained, 0) + " xp gained \u00b7 level " +
         std::to_string(*cells.resultingLevel) + " after";
}

std::string rationsGatherLine(double quantity) {
  const int kept = clampInteger(quantity, GATHER_QUANTITY_MIN, GATHER_QUANTITY_MAX, GATHER_QUANTITY_DEFAULT);
  // Rounded up because a chop is whole: with an assumed yield factor of 0.8, keeping 7 logs takes
  // 7 / 0.8 = 8.75, so 9 chops. calculateWoodcuttingHoursToGather uses the same formula when
  // rations are on, and the two must change together for the footnote to match the rows.
  const double chops = std::ceil(kept / FORESTERS_RATIONS_YIELD_FACTOR);
  return "To keep " + countLabel(kept, 0, "log", "logs") + " you chop " +
         countLabel(chops, 0, "time", "times") + ", using " + countLabel(chops, 0, "ration", "rations") +
         "; XP counts every successful chop.";
}

GatherTimePlan calculateGatherTimePlan(const WoodcuttingSettings& settings) {
  const WoodcuttingRateOptions options = woodcuttingRateOptions(settings);
  const double experience = currentWoodcuttingExperience(settings);

  GatherTimePlan plan;
  plan.currentLevel = currentWoodcuttingLevel(settings);
  plan.gatherQuantity = woodcuttingGatherQuantity(settings);
  plan.hoursColumnLabel = "Hours for " + countLabel(plan.gatherQuantity, 0, "log", "logs");
  plan.rows.reserve(WOODCUTTING_TREES.size());
  for (const WoodcuttingTree& tree : WOODCUTTING_TREES) {
    // The reference is used only until the next emplace_back, and the reserve above keeps the rows
    // from moving while the loop runs.
    GatherTimeRow& row = plan.rows.emplace_back();
    row.tree = tree;
    row.rates = calculateWoodcuttingTreeRates(tree, options);
    row.gather = calculateWoodcuttingHoursToGather(tree, plan.gatherQuantity, options);
    // The gain is added to experience instead of being counted from the level, so XP already held
    // towards the next level is included.
    row.resultingLevel = levelForXp(experience + row.gather.xpGained);
    row.blanked = detail::isBlanked(row.rates, settings.inGuild);
    // Copies from rates, gather and resultingLevel, so it has to follow the lines that set them.
    row.cells = gatherTimeRowCellValues(row, settings.inGuild);
    row.texts = rowTexts(row);
  }
  plan.axeChipLabel = effectiveAxeChipLabel(settings);
  plan.chipLabels = woodcuttingModifierChipLabels(settings);
  plan.minimumTreeLevelBanner = minimumTreeLevelBanner(settings);
  plan.guildRequirementBanner = guildRequirementBanner(settings);
  plan.footnotes = footnotes(settings, plan.gatherQuantity);
  return plan;
}

}  // namespace quillmere::woodcutting
