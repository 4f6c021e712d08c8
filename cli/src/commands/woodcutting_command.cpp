#include <string>
#include <vector>

#include "command.h"
#include "options.h"
#include "quillmere/core/clamp.h"
#include "quillmere/core/json_writer.h"
#include "quillmere/core/xp.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/gather_time.h"
#include "quillmere/woodcutting/logs_to_level.h"
#include "text_table.h"

namespace quillmere::cli {
namespace {

using namespace quillmere::woodcutting;

// The settings both subcommands read, by their field names.
constexpr OptionSpec LEVEL{"level", OptionKind::Value};
constexpr OptionSpec XP{"xp", OptionKind::Value};
constexpr OptionSpec XP_MODE{"xp-mode", OptionKind::Flag};
constexpr OptionSpec AXE{"axe", OptionKind::Value};
constexpr OptionSpec IN_GUILD{"in-guild", OptionKind::Flag};
constexpr OptionSpec OUTFIT{"lumberjack-outfit", OptionKind::Flag};
constexpr OptionSpec RATIONS{"felling-axe-rations", OptionKind::Flag};
constexpr OptionSpec TARGET{"target", OptionKind::Value};
constexpr OptionSpec QUANTITY{"quantity", OptionKind::Value};
constexpr OptionSpec JSON{"json", OptionKind::Flag};

// Typed numbers are clamped as the pages' number boxes clamp them.
int clampedOption(const Options& options, std::string_view name, int min, int max, int fallback) {
  const auto value = options.number(name);
  return value ? clampInteger(*value, min, max, fallback) : fallback;
}

WoodcuttingSettings readSettings(const Options& options) {
  WoodcuttingSettings settings;
  settings.currentLevel = clampedOption(options, "level", 1, MAX_LEVEL, WOODCUTTING_TRAINING_LEVEL_DEFAULT);
  if (options.has("xp")) settings.currentXp = clampedOption(options, "xp", 0, XP_INPUT_MAX, 0);
  // An exact XP on the command line is meant to count unless told otherwise.
  settings.xpMode = options.flag("xp-mode", settings.currentXp.has_value());
  settings.targetLevel = clampedOption(options, "target", 1, MAX_LEVEL, MAX_LEVEL);
  const std::vector<std::string_view> axes(WOODCUTTING_AXE_IDS.begin(), WOODCUTTING_AXE_IDS.end());
  settings.axe = options.choice("axe", axes).value_or(std::string(AXE_DEFAULT));
  settings.inGuild = options.flag("in-guild", true);
  settings.lumberjackOutfit = options.flag("lumberjack-outfit", false);
  settings.fellingAxeRations = options.flag("felling-axe-rations", false);
  settings.gatherQuantity =
      clampedOption(options, "quantity", GATHER_QUANTITY_MIN, GATHER_QUANTITY_MAX, GATHER_QUANTITY_DEFAULT);
  return settings;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

// The row's badges after its figures, as one note.
template <typename RowTexts>
std::string badges(const RowTexts& texts) {
  std::vector<std::string> parts;
  if (texts.requirementBadge) parts.push_back(*texts.requirementBadge);
  if (texts.notInGuildBadge) parts.push_back(*texts.notInGuildBadge);
  return joined(parts, ", ");
}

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

}  // namespace

int runWoodcuttingCommand(Arguments arguments, std::ostream& out) {
  if (arguments.empty()) throw UsageError("needs 'logs-to-level' or 'gather-time'");
  const std::string_view subcommand = arguments[0];
  const Arguments rest = arguments.subspan(1);

  if (subcommand == "logs-to-level") {
    const Options options(rest, {LEVEL, XP, XP_MODE, TARGET, AXE, IN_GUILD, OUTFIT, RATIONS, JSON});
    if (!options.positionals().empty())
      throw UsageError("unexpected argument '" + options.positionals()[0] + "'");
    const LogsToLevelPlan plan = calculateLogsToLevelPlan(readSettings(options));
    if (options.flag("json", false)) {
      out << toJson(plan) << "\n";
    } else {
      printLogsToLevel(out, plan);
    }
    return 0;
  }
  if (subcommand == "gather-time") {
    const Options options(rest, {LEVEL, XP, XP_MODE, QUANTITY, AXE, IN_GUILD, OUTFIT, RATIONS, JSON});
    if (!options.positionals().empty())
      throw UsageError("unexpected argument '" + options.positionals()[0] + "'");
    const GatherTimePlan plan = calculateGatherTimePlan(readSettings(options));
    if (options.flag("json", false)) {
      out << toJson(plan) << "\n";
    } else {
      printGatherTime(out, plan);
    }
    return 0;
  }
  throw UsageError("unknown subcommand '" + std::string(subcommand) +
                   "' (use 'logs-to-level' or 'gather-time')");
}

}  // namespace quillmere::cli
