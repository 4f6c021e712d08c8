/*
 * Defines a Fletching subcommand that prints a plan as a table or, with the chart flag, compares
 * the supply modes log by log. Defining it binds the options to a shared ValeTotemsOptions, which
 * the parser fills and the returned run reads later. The run lays the given options over the
 * stored settings, passes the outcome to one of two calculations and hands the record to
 * writeRecord together with the JSON flag and the matching text printer.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "command.h"
#include "options.h"
#include "quillmere/core/clamp.h"
#include "quillmere/core/format.h"
#include "quillmere/core/xp.h"
#include "quillmere/fletching/labels.h"
#include "quillmere/fletching/settings_dialog.h"
#include "quillmere/fletching/stored_settings.h"
#include "quillmere/fletching/vale_totems.h"
#include "quillmere/fletching/xp_rate_chart.h"
#include "record_output.h"
#include "text_table.h"

namespace quillmere::cli {
namespace {

using namespace quillmere::fletching;

// The Fletching settings fields, by their names in kebab case.
struct ValeTotemsOptions {
  LevelOptions levels;
  // An empty optional means the option was not given, so settings() leaves the stored value alone.
  // A plain bool could not tell an explicit false from an absent option.
  std::optional<std::string> supplyMode;
  std::optional<double> woodcuttingLevel;
  std::optional<std::string> axe;
  std::optional<bool> logBasket;
  std::optional<bool> fletchingKnife;
  std::optional<bool> fletchDecorations;
  std::optional<std::string> settingsFile;
  bool json = false;
  bool chart = false;

  // The settings file's, or the store's defaults, with what was given here
  // in their place; typed numbers are clamped as the pages' number boxes
  // clamp them.
  FletchingSettings settings() const {
    FletchingSettings settings = storedFletchingSettings(settingsFileEntries(settingsFile));
    levels.applyTo(settings);
    if (supplyMode) settings.supplyMode = *supplyMode;
    if (woodcuttingLevel) {
      // The last argument is the level already held in the settings, so the stored settings must
      // be loaded before this call.
      settings.woodcuttingLevel =
          clampInteger(*woodcuttingLevel, MIN_LEVEL, MAX_LEVEL, static_cast<int>(settings.woodcuttingLevel));
    }
    // Copied without a check here: the ids the option offers are handed to addChoice when it is
    // declared.
    if (axe) settings.axe = *axe;
    if (logBasket) settings.logBasket = *logBasket;
    if (fletchingKnife) settings.fletchingKnife = *fletchingKnife;
    if (fletchDecorations) settings.fletchDecorations = *fletchDecorations;
    return settings;
  }
};

std::string onOff(bool value) { return value ? "true" : "false"; }

// Declares the options and binds each to a field of the returned object. The object is on the heap
// and shared because the parser writes to those fields after this function has returned, and the
// run reads them later still; the caller has to keep the pointer for that long.
std::shared_ptr<ValeTotemsOptions> addValeTotemsOptions(CLI::App& command) {
  auto options = std::make_shared<ValeTotemsOptions>();
  // Serves the help texts only. They are built before parsing, so they name the built-in defaults
  // even when a settings file would supply other values.
  const FletchingSettings defaults;
  addLevelOptions(command, options->levels, "Fletching", static_cast<int>(defaults.currentLevel),
                  static_cast<int>(defaults.targetLevel));
  std::vector<std::string> modes;
  std::string modeHelp;
  for (const ValeTotemsSupplyModeOption& mode : VALE_TOTEMS_SUPPLY_MODE_OPTIONS) {
    modes.emplace_back(mode.id);
    // The separator is chosen from the text so far, so the first mode gets none: ids a and b with
    // labels A and B give "a (A), b (B)".
    modeHelp += (modeHelp.empty() ? "" : ", ") + std::string(mode.id) + " (" + std::string(mode.label) + ")";
  }
  addChoice(command, "--supply-mode", options->supplyMode, modes,
            "where the logs come from: " + modeHelp + " (default " + defaults.supplyMode + ")");
  addNumber(command, "--woodcutting-level", options->woodcuttingLevel,
            "Woodcutting level for chopping during the activity, " + std::to_string(MIN_LEVEL) + " to " +
                std::to_string(MAX_LEVEL) + " (default " +
                std::to_string(static_cast<int>(defaults.woodcuttingLevel)) + ")");
  // The braces hold an iterator pair, so the list is built from the whole id table and a new axe
  // id shows up here without a change.
  addChoice(command, "--axe", options->axe,
            {woodcutting::WOODCUTTING_AXE_IDS.begin(), woodcutting::WOODCUTTING_AXE_IDS.end()},
            "the axe you own (default " + defaults.axe +
                "); the best one your Woodcutting level can wield is used");
  addBoolean(command, "--log-basket", options->logBasket,
             std::string(LOG_BASKET_HINT) + " (default " + onOff(defaults.logBasket) + ")");
  addBoolean(command, "--fletching-knife", options->fletchingKnife,
             fletchingKnifeHint(true) + " (default " + onOff(defaults.fletchingKnife) + ")");
  addBoolean(command, "--fletch-decorations", options->fletchDecorations,
             "fletch the decorations en route with banked logs (always in the chop-during mode; default " +
                 onOff(defaults.fletchDecorations) + ")");
  addSettingsFile(command, options->settingsFile);
  addJsonFlag(command, options->json, "the plan (every row's rates in both modes, unrounded)");
  return options;
}

// Puts the separator between parts, not before the first: "x" and "y" with ", " give "x, y", and
// no parts give an empty string. The test looks at the text so far, so an empty part at the front
// gets no separator after it.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

// Collects the badges that are set, in this fixed order. The loop runs over pointers to the
// optionals to avoid copying them, hence the two stars: one for the pointer, one for the optional.
// A row without badges gives an empty string.
std::string badges(const ValeTotemRowTexts& texts) {
  std::vector<std::string> parts;
  for (const auto* badge : {&texts.fletchingLevelBadge, &texts.bankedOnlyBadge, &texts.woodcuttingLevelBadge})
    if (*badge) parts.push_back(**badge);
  return joined(parts, ", ");
}

// The cell of a column, by the column ids the pages' table uses.
std::string cellText(const ValeTotemsRow& row, std::string_view column) {
  // The hours are the fallback at the end and have no test of their own, so a column added to
  // VALE_TOTEMS_COLUMNS needs a branch here, or its cells would show hours.
  const ValeTotemRowTexts& t = row.texts;
  if (column == "log") return std::string(row.totemLog.name);
  if (column == "xpPerRun") return t.xpPerRun;
  if (column == "cycleSeconds") return t.cycle;
  if (column == "runsPerHour") return t.runsPerHour;
  if (column == "gatherSecondsPerRun") return t.gatherPerRun;
  if (column == "fletchingXpPerHour") return t.fletchingXpPerHour;
  if (column == "woodcuttingXpPerHour") return t.woodcuttingXpPerHour;
  if (column == "logsToTarget") return t.logs;
  return t.hours;
}

// Writes the chips on one line, then the optional note and banners, the table and the footnotes.
// An absent optional leaves out its line break too, so no gap appears in its place.
void printValeTotems(std::ostream& out, const ValeTotemsPlan& plan) {
  std::vector<std::string> chips = {plan.runShapeChipLabel};
  chips.insert(chips.end(), plan.chipLabels.begin(), plan.chipLabels.end());
  if (plan.axeChipLabel) chips.push_back(*plan.axeChipLabel);
  out << joined(chips, " \u00b7 ") << "\n";
  if (plan.selfSufficientNote) out << *plan.selfSufficientNote << "\n";
  for (const auto* banner : {&plan.targetReachedBanner, &plan.fletchingRequirementBanner}) {
    if (*banner) out << "\n" << **banner << "\n";
  }
  out << "\n";

  // The ids in shown and the headings in columns grow in step; the rows are filled from shown,
  // which keeps each cell under its own heading.
  std::vector<std::string_view> shown;
  std::vector<Column> columns;
  for (const ValeTotemsColumn& column : VALE_TOTEMS_COLUMNS) {
    if (column.selfSufficientOnly && !plan.selfSufficient) continue;
    shown.push_back(column.id);
    // The id was pushed just above, so a size of 1 marks the first column kept, which is aligned
    // left; the later ones are aligned right.
    columns.push_back({std::string(column.label), shown.size() == 1 ? Align::Left : Align::Right});
  }
  // An untitled column for the badges. It has to come last because each row adds its badges after
  // the cells of the shown columns.
  columns.push_back({"", Align::Left});
  TextTable table(columns);
  for (const ValeTotemsRow& row : plan.rows) {
    std::vector<std::string> cells;
    for (std::string_view column : shown) cells.push_back(cellText(row, column));
    cells.push_back(badges(row.texts));
    table.addRow(cells);
  }
  table.print(out);

  out << "\n";
  for (const std::string& line : plan.footnotes) out << line << "\n";
}

// Both supply modes side by side whichever one the plan uses; "—" where the
// log's tree does not grow in the valley.
void printValeTotemsChart(std::ostream& out, const ValeTotemsChart& chart) {
  // The headings and the cells below both loop over the same mode table, so the order of the modes
  // agrees between them.
  std::vector<Column> columns = {{"Log", Align::Left}};
  for (const ValeTotemsSupplyModeOption& mode : VALE_TOTEMS_SUPPLY_MODE_OPTIONS)
    columns.push_back({std::string(mode.label)});
  TextTable table(columns);
  for (const ValeTotemsChartLog& log : chart.logs) {
    const ValeTotemModeFigures& rates = log.fletchingXpPerHour;
    std::vector<std::string> cells = {std::string(log.logName)};
    for (const ValeTotemsSupplyModeOption& mode : VALE_TOTEMS_SUPPLY_MODE_OPTIONS) {
      // The banked rate is a plain number and is wrapped in an optional so that both branches have
      // one type. A mode with another id takes the self-sufficient rate, which may be empty.
      const std::optional<double> rate =
          mode.id == SUPPLY_MODE_BANKED ? std::optional(rates.banked) : rates.selfSufficient;
      cells.push_back(rate ? formatNumber(*rate, 1) : std::string(EM_DASH));
    }
    table.addRow(cells);
  }
  out << "Fletching XP per hour by log (Fletching XP/h)\n\n";
  table.print(out);
}

}  // namespace

// The run holds the options by shared pointer but the parser by reference, so the parser must
// still exist when the run is called. It is needed there to find out which options were given.
Run defineFletchingValeTotems(CLI::App& command) {
  auto options = addValeTotemsOptions(command);
  addChartFlag(command, options->chart, "each log's Fletching XP per hour in both supply modes");
  return [options, &command](std::ostream& out) {
    // The refusals come before settings() reads the settings file, and they look at the options
    // given on the command line, so a level or supply mode stored in that file is not refused.
    if (options->chart) {
      refuseGiven(command, {"--level", "--xp", "--xp-mode", "--target"},
                  "with --chart: each log's rate does not depend on your Fletching level");
      refuseGiven(command, {"--supply-mode"}, "with --chart, which shows both supply modes");
      return writeRecord(out, options->json, calculateValeTotemsChart(options->settings()),
                         printValeTotemsChart);
    }
    return writeRecord(out, options->json, calculateValeTotemsPlan(options->settings()), printValeTotems);
  };
}

}  // namespace quillmere::cli
