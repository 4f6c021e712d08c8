/*
 * Defines the two woodcutting subcommands, one planning toward a level and one planning the
 * gathering of a quantity of logs. Each define function registers its options, which write into a
 * shared WoodcuttingOptions, and returns a closure that is run after parsing. The closure merges
 * the given options into the stored settings, has the plan or chart calculated, and passes it to
 * writeRecord together with the JSON flag and the matching text printer. Nothing is read from the
 * options while they are being defined, because they are still empty then.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "command.h"
#include "options.h"
#include "quillmere/core/format.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/gather_time.h"
#include "quillmere/woodcutting/logs_to_level.h"
#include "quillmere/woodcutting/page_texts.h"
#include "quillmere/woodcutting/stored_settings.h"
#include "quillmere/woodcutting/xp_rate_chart.h"
#include "record_output.h"
#include "text_table.h"

namespace quillmere::cli {
namespace {

using namespace quillmere::woodcutting;

// The settings fields both subcommands read, by their names in kebab case.
struct WoodcuttingOptions {
  LevelOptions levels;
  // An empty optional means the option was not given. That differs from false: "--in-guild false"
  // has to override a settings file that says true, while leaving the option out must keep the
  // file's value.
  std::optional<std::string> axe;
  std::optional<bool> inGuild;
  std::optional<bool> lumberjackOutfit;
  std::optional<bool> fellingAxeRations;
  std::optional<double> quantity;
  std::optional<std::string> settingsFile;
  bool json = false;
  bool chart = false;

  // The settings file's, or the store's defaults, with what was given here
  // in their place; typed numbers are clamped as the pages' number boxes
  // clamp them.
  WoodcuttingSettings settings() const {
    // The stored settings have to come first, since each step below overwrites only what was
    // given. The file is read on each call, so a bad file is reported when the command runs and
    // not while arguments are parsed.
    WoodcuttingSettings settings = storedWoodcuttingSettings(settingsFileEntries(settingsFile));
    levels.applyTo(settings);
    if (axe) settings.axe = *axe;
    if (inGuild) settings.inGuild = *inGuild;
    if (lumberjackOutfit) settings.lumberjackOutfit = *lumberjackOutfit;
    if (fellingAxeRations) settings.fellingAxeRations = *fellingAxeRations;
    if (quantity) settings.gatherQuantity = *quantity;
    return settings;
  }
};

// The options are held by shared pointer because the parser's callbacks keep plain references to
// these fields. The caller has to keep the pointer beyond parsing, which the returned closures do
// by capturing it.
std::shared_ptr<WoodcuttingOptions> addWoodcuttingOptions(CLI::App& command, bool withTarget) {
  auto options = std::make_shared<WoodcuttingOptions>();
  // Used only for the defaults named in the help texts; the values a run starts from come from
  // settings(). Without withTarget, --target is not registered, so the target stays as stored.
  const WoodcuttingSettings defaults;
  addLevelOptions(command, options->levels, "Woodcutting", static_cast<int>(defaults.currentLevel),
                  withTarget ? std::optional(static_cast<int>(defaults.targetLevel)) : std::nullopt);
  addChoice(command, "--axe", options->axe, {WOODCUTTING_AXE_IDS.begin(), WOODCUTTING_AXE_IDS.end()},
            "the axe you own (default " + defaults.axe + "); the best one your level can wield is used");
  addBoolean(command, "--in-guild", options->inGuild,
             "chop inside the Woodcutting Guild " + defaultNote(defaults.inGuild));
  addBoolean(command, "--lumberjack-outfit", options->lumberjackOutfit,
             "wear the lumberjack or forestry outfit: " + std::string(LUMBERJACK_OUTFIT_HINT));
  addBoolean(command, "--felling-axe-rations", options->fellingAxeRations,
             "felling axe + forester's rations: " + std::string(FELLING_AXE_RATIONS_HINT));
  addSettingsFile(command, options->settingsFile);
  return options;
}

// Empty parts are not dropped here: {"a", "", "b"} with ", " gives "a, , b". Callers therefore add
// only the texts that are present.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

// The row's badges after its figures, as one note.
template <typename RowTexts>
std::string badges(const RowTexts& texts) {
  // Works for the row texts of both plans, as long as each has these two optional badges. With
  // neither set the result is empty and the last cell stays blank.
  std::vector<std::string> parts;
  if (texts.requirementBadge) parts.push_back(*texts.requirementBadge);
  if (texts.notInGuildBadge) parts.push_back(*texts.notInGuildBadge);
  return joined(parts, ", ");
}

// The axe chip leads the chip line. Each banner that is set follows after a blank line, and one
// more blank line separates the header from the table.
void printHeader(std::ostream& out, const std::string& axeChip, const std::vector<std::string>& chips,
                 const std::vector<std::optional<std::string>>& banners) {
  std::vector<std::string> chipRow = {axeChip};
  chipRow.insert(chipRow.end(), chips.begin(), chips.end());
  out << joined(chipRow, " \u00b7 ") << "\n";
  for (const auto& banner : banners) {
    if (banner) out << "\n" << *banner << "\n";
  }
  out << "\n";
}

void printFootnotes(std::ostream& out, const std::vector<std::string>& footnotes) {
  out << "\n";
  for (const std::string& line : footnotes) out << line << "\n";
}

void printLogsToLevel(std::ostream& out, const LogsToLevelPlan& plan) {
  printHeader(out, plan.axeChipLabel, plan.chipLabels,
              {plan.targetReachedBanner, plan.minimumTreeLevelBanner, plan.guildRequirementBanner});
  TextTable table(
      {{"Tree", Align::Left}, {"XP/log"}, {"Logs/h"}, {"XP/h"}, {"Logs"}, {"Hours"}, {"", Align::Left}});
  for (const LogsToLevelRow& row : plan.rows) {
    const LogsToLevelRowTexts& t = row.texts;
    table.addRow(
        {std::string(row.tree.name), t.xpPerLog, t.logsPerHour, t.xpPerHour, t.logs, t.hours, badges(t)});
  }
  table.print(out);
  printFootnotes(out, plan.footnotes);
}

// There is no banner for a reached target here, as the subcommand has no target. The heading of
// the hours column comes from the plan instead of being fixed like its neighbours.
void printGatherTime(std::ostream& out, const GatherTimePlan& plan) {
  printHeader(out, plan.axeChipLabel, plan.chipLabels,
              {plan.minimumTreeLevelBanner, plan.guildRequirementBanner});
  TextTable table({{"Tree", Align::Left},
                   {"Logs/h"},
                   {"Kept logs/h"},
                   {plan.hoursColumnLabel},
                   {"XP gained"},
                   {"Level after"},
                   {"", Align::Left}});
  for (const GatherTimeRow& row : plan.rows) {
    const GatherTimeRowTexts& t = row.texts;
    table.addRow({std::string(row.tree.name), t.logsPerHour, t.keptLogsPerHour, t.hours, t.xpGained,
                  t.levelAfter, badges(t)});
  }
  table.print(out);
  printFootnotes(out, plan.footnotes);
}

// One row per level from the lowest tree requirement up, one column per tree;
// "—" where the tree cannot be cut yet at that level.
void printLogsToLevelChart(std::ostream& out, const LogsToLevelChart& chart) {
  std::vector<Column> columns = {{"Level", Align::Left}};
  // Starts at the last level and is lowered to the smallest first level among the series. Series
  // from 1 and 15 with a last level of 99 give rows 1 to 99; with no series a single row for the
  // last level remains.
  int fromLevel = chart.lastLevel;
  for (const TreeXpRateSeries& series : chart.series) {
    columns.push_back({std::string(series.treeName)});
    fromLevel = std::min(fromLevel, series.fromLevel);
  }
  TextTable table(columns);
  for (int level = fromLevel; level <= chart.lastLevel; ++level) {
    std::vector<std::string> cells = {std::to_string(level) +
                                      (level == chart.playerLevel ? " (your level)" : "")};
    for (const TreeXpRateSeries& series : chart.series) {
      // A series stores its rates from its own first level on. For a tree from level 15, level 15
      // reads index 0, while level 14 gives -1 and prints the dash. The upper bound does the same
      // for a series that ends before the last level.
      const int index = level - series.fromLevel;
      cells.push_back(index >= 0 && index < static_cast<int>(series.xpPerHour.size())
                          ? formatNumber(series.xpPerHour[index], 1)
                          : std::string(EM_DASH));
    }
    table.addRow(cells);
  }
  out << "XP per hour by level (XP/h)\n\n";
  table.print(out);
}

}  // namespace

// The closure refers to the command itself, so the CLI::App has to outlive it; main owns both and
// runs the closure while the app still exists.
Run defineWoodcuttingLogsToLevel(CLI::App& command) {
  auto options = addWoodcuttingOptions(command, true);
  addJsonFlag(command, options->json, "the plan");
  addChartFlag(command, options->chart, "each tree's XP per hour at every level");
  return [options, &command](std::ostream& out) {
    if (options->chart) {
      // This check belongs in the closure because only after parsing is it known which options
      // were given. A target from the settings file is not refused, only one typed on the command
      // line.
      refuseGiven(command, {"--target"}, "with --chart, which charts every level up to 99");
      return writeRecord(out, options->json, calculateLogsToLevelChart(options->settings()),
                         printLogsToLevelChart);
    }
    return writeRecord(out, options->json, calculateLogsToLevelPlan(options->settings()), printLogsToLevel);
  };
}

// Registers neither --target nor --chart, so the shared struct's chart flag stays false and the
// closure has no need to look at the command.
Run defineWoodcuttingGatherTime(CLI::App& command) {
  auto options = addWoodcuttingOptions(command, false);
  addNumber(command, "--quantity", options->quantity,
            "kept logs to gather, " + formatInteger(GATHER_QUANTITY_MIN) + " to " +
                formatInteger(GATHER_QUANTITY_MAX) + " (default " + formatInteger(GATHER_QUANTITY_DEFAULT) +
                ")");
  addJsonFlag(command, options->json, "the plan");
  return [options](std::ostream& out) {
    return writeRecord(out, options->json, calculateGatherTimePlan(options->settings()), printGatherTime);
  };
}

}  // namespace quillmere::cli
