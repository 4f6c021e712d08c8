#include <emscripten/bind.h>

#include <string>

#include "js_values.h"
#include "quillmere/core/clamp.h"
#include "quillmere/core/xp.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/gather_time.h"
#include "quillmere/woodcutting/labels.h"
#include "quillmere/woodcutting/logs_to_level.h"
#include "quillmere/woodcutting/rates.h"
#include "quillmere/woodcutting/settings.h"
#include "value_tables.h"

using namespace emscripten;
using namespace quillmere;
using namespace quillmere::woodcutting;

namespace {

using js::field;
using js::flagField;
using js::numberField;
using js::orNull;
using js::text;
using js::texts;

// Records from the pages.

WoodcuttingSettings readSettings(const val& state) {
  WoodcuttingSettings settings;
  settings.currentLevel = numberField(state, "currentLevel");
  settings.currentXp = js::nullableNumberField(state, "currentXp");
  settings.xpMode = flagField(state, "xpMode");
  settings.targetLevel = numberField(state, "targetLevel");
  settings.axe = js::textField(state, "axe");
  settings.inGuild = flagField(state, "inGuild");
  settings.lumberjackOutfit = flagField(state, "lumberjackOutfit");
  settings.fellingAxeRations = flagField(state, "fellingAxeRations");
  settings.gatherQuantity = numberField(state, "gatherQuantity");
  return settings;
}

WoodcuttingRateOptions readOptions(const val& options) {
  return {
      .woodcuttingLevel = numberField(options, "woodcuttingLevel"),
      .axe = js::textField(options, "axe"),
      .inGuild = flagField(options, "inGuild"),
      .lumberjackOutfit = flagField(options, "lumberjackOutfit"),
      .fellingAxeRations = flagField(options, "fellingAxeRations"),
  };
}

// Only the built-in trees exist; anything else has no rate at all.
WoodcuttingTree readTree(const val& treeOrId) {
  const WoodcuttingTree* tree = findWoodcuttingTree(js::idOf(treeOrId));
  return tree ? *tree : WoodcuttingTree{};
}

WoodcuttingTreeRates readRates(const val& rates) {
  WoodcuttingTreeRates result;
  result.eligible = flagField(rates, "eligible");
  result.guildAvailable = flagField(rates, "guildAvailable");
  result.chopRatePerHour = numberField(rates, "chopRatePerHour");
  result.keptLogsPerHour = numberField(rates, "keptLogsPerHour");
  result.xpPerChop = numberField(rates, "xpPerChop");
  result.xpPerHour = numberField(rates, "xpPerHour");
  return result;
}

LogsToLevelRow readLogsToLevelRow(const val& row) {
  LogsToLevelRow result;
  result.tree = readTree(field(row, "tree"));
  result.rates = readRates(field(row, "rates"));
  result.logsAndHours.logsToTarget = numberField(field(row, "logsAndHours"), "logsToTarget");
  result.logsAndHours.hoursToTarget = numberField(field(row, "logsAndHours"), "hoursToTarget");
  return result;
}

GatherTimeRow readGatherTimeRow(const val& row) {
  GatherTimeRow result;
  result.tree = readTree(field(row, "tree"));
  result.rates = readRates(field(row, "rates"));
  result.gather.hoursToGather = numberField(field(row, "gather"), "hoursToGather");
  result.gather.successfulChops = numberField(field(row, "gather"), "successfulChops");
  result.gather.xpGained = numberField(field(row, "gather"), "xpGained");
  result.resultingLevel = clampInteger(numberField(row, "resultingLevel"), 1, MAX_LEVEL, 1);
  return result;
}

LogsToLevelRowCells readLogsToLevelCells(const val& cells) {
  return {
      .xpPerLog = numberField(cells, "xpPerLog"),
      .chopRatePerHour = js::nullableNumberField(cells, "chopRatePerHour"),
      .xpPerHour = js::nullableNumberField(cells, "xpPerHour"),
      .logsToTarget = js::nullableNumberField(cells, "logsToTarget"),
      .hoursToTarget = js::nullableNumberField(cells, "hoursToTarget"),
  };
}

// Records for the pages.

val toJs(const WoodcuttingAxe& axe) {
  val record = val::object();
  record.set("id", text(axe.id));
  record.set("name", text(axe.name));
  record.set("woodcuttingLevel", axe.woodcuttingLevel);
  return record;
}

val toJs(const WoodcuttingTree& tree) {
  val record = val::object();
  record.set("id", text(tree.id));
  record.set("name", text(tree.name));
  record.set("logName", text(tree.logName));
  record.set("woodcuttingLevel", tree.woodcuttingLevel);
  record.set("xpPerLog", tree.xpPerLog);
  record.set("inGuild", tree.inGuild);
  return record;
}

val toJs(const WoodcuttingTreeRates& rates) {
  val record = val::object();
  record.set("eligible", rates.eligible);
  record.set("guildAvailable", rates.guildAvailable);
  record.set("effectiveLevel", rates.effectiveLevel);
  record.set("successProbability", rates.successProbability);
  record.set("chopRatePerHour", rates.chopRatePerHour);
  record.set("keptLogsPerHour", rates.keptLogsPerHour);
  record.set("xpPerChop", rates.xpPerChop);
  record.set("xpPerHour", rates.xpPerHour);
  return record;
}

val toJs(const WoodcuttingLogsToTarget& result) {
  val record = val::object();
  record.set("logsToTarget", result.logsToTarget);
  record.set("hoursToTarget", result.hoursToTarget);
  return record;
}

val toJs(const WoodcuttingGather& result) {
  val record = val::object();
  record.set("hoursToGather", result.hoursToGather);
  record.set("successfulChops", result.successfulChops);
  record.set("xpGained", result.xpGained);
  return record;
}

val toJs(const LogsToLevelRowCells& cells) {
  val record = val::object();
  record.set("xpPerLog", cells.xpPerLog);
  record.set("chopRatePerHour", orNull(cells.chopRatePerHour));
  record.set("xpPerHour", orNull(cells.xpPerHour));
  record.set("logsToTarget", orNull(cells.logsToTarget));
  record.set("hoursToTarget", orNull(cells.hoursToTarget));
  return record;
}

val toJs(const GatherTimeRowCells& cells) {
  val record = val::object();
  record.set("chopRatePerHour", orNull(cells.chopRatePerHour));
  record.set("keptLogsPerHour", orNull(cells.keptLogsPerHour));
  record.set("hoursToGather", orNull(cells.hoursToGather));
  record.set("xpGained", orNull(cells.xpGained));
  record.set("resultingLevel", orNull(cells.resultingLevel));
  return record;
}

val toJs(const LogsToLevelRowTexts& rowTexts) {
  val record = val::object();
  record.set("requirement", rowTexts.requirement);
  record.set("metricsSubLine", rowTexts.metricsSubLine);
  record.set("xpPerLog", rowTexts.xpPerLog);
  record.set("logsPerHour", rowTexts.logsPerHour);
  record.set("xpPerHour", rowTexts.xpPerHour);
  record.set("logs", rowTexts.logs);
  record.set("hours", rowTexts.hours);
  record.set("requirementBadge", orNull(rowTexts.requirementBadge));
  record.set("notInGuildBadge", orNull(rowTexts.notInGuildBadge));
  return record;
}

val toJs(const GatherTimeRowTexts& rowTexts) {
  val record = val::object();
  record.set("requirement", rowTexts.requirement);
  record.set("metricsSubLine", rowTexts.metricsSubLine);
  record.set("logsPerHour", rowTexts.logsPerHour);
  record.set("keptLogsPerHour", rowTexts.keptLogsPerHour);
  record.set("hours", rowTexts.hours);
  record.set("xpGained", rowTexts.xpGained);
  record.set("levelAfter", rowTexts.levelAfter);
  record.set("requirementBadge", orNull(rowTexts.requirementBadge));
  record.set("notInGuildBadge", orNull(rowTexts.notInGuildBadge));
  return record;
}

val toJs(const LogsToLevelPlan& plan) {
  val rows = val::array();
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    const LogsToLevelRow& row = plan.rows[i];
    val record = val::object();
    record.set("tree", toJs(row.tree));
    record.set("rates", toJs(row.rates));
    record.set("logsAndHours", toJs(row.logsAndHours));
    record.set("blanked", row.blanked);
    record.set("cells", toJs(row.cells));
    record.set("texts", toJs(row.texts));
    rows.set(i, record);
  }
  val result = val::object();
  result.set("rows", rows);
  result.set("currentLevel", plan.currentLevel);
  result.set("targetLevel", plan.targetLevel);
  result.set("targetReached", plan.targetReached);
  result.set("axeChipLabel", plan.axeChipLabel);
  result.set("chipLabels", texts(plan.chipLabels));
  result.set("targetReachedBanner", orNull(plan.targetReachedBanner));
  result.set("minimumTreeLevelBanner", orNull(plan.minimumTreeLevelBanner));
  result.set("guildRequirementBanner", orNull(plan.guildRequirementBanner));
  result.set("footnotes", texts(plan.footnotes));
  return result;
}

val toJs(const GatherTimePlan& plan) {
  val rows = val::array();
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    const GatherTimeRow& row = plan.rows[i];
    val record = val::object();
    record.set("tree", toJs(row.tree));
    record.set("rates", toJs(row.rates));
    record.set("gather", toJs(row.gather));
    record.set("resultingLevel", row.resultingLevel);
    record.set("blanked", row.blanked);
    record.set("cells", toJs(row.cells));
    record.set("texts", toJs(row.texts));
    rows.set(i, record);
  }
  val result = val::object();
  result.set("rows", rows);
  result.set("currentLevel", plan.currentLevel);
  result.set("gatherQuantity", plan.gatherQuantity);
  result.set("hoursColumnLabel", plan.hoursColumnLabel);
  result.set("axeChipLabel", plan.axeChipLabel);
  result.set("chipLabels", texts(plan.chipLabels));
  result.set("minimumTreeLevelBanner", orNull(plan.minimumTreeLevelBanner));
  result.set("guildRequirementBanner", orNull(plan.guildRequirementBanner));
  result.set("footnotes", texts(plan.footnotes));
  return result;
}

// The tables, as constants.

struct AxeRecord {
  std::string id;
  std::string name;
  int woodcuttingLevel;
};

struct TreeRecord {
  std::string id;
  std::string name;
  std::string logName;
  int woodcuttingLevel;
  double xpPerLog;
  bool inGuild;
};

constexpr std::size_t AXE_COUNT = WOODCUTTING_AXES.size();
constexpr std::size_t TREE_COUNT = WOODCUTTING_TREES.size();

using AxeList = std::array<AxeRecord, AXE_COUNT>;
using AxeIdList = std::array<std::string, AXE_COUNT>;
using AxesById = js::KeyedValues<AxeRecord, AXE_COUNT>;
using TreeList = std::array<TreeRecord, TREE_COUNT>;
using PairsByAxe = js::KeyedValues<WoodcuttingSuccessPair, AXE_COUNT>;
using PairsByTree = js::KeyedValues<PairsByAxe, TREE_COUNT>;

constexpr std::array<std::string_view, TREE_COUNT> TREE_IDS = [] {
  std::array<std::string_view, TREE_COUNT> ids{};
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = WOODCUTTING_TREES[i].id;
  return ids;
}();

AxeRecord axeRecord(const WoodcuttingAxe& axe) {
  return {std::string(axe.id), std::string(axe.name), axe.woodcuttingLevel};
}

AxeList axeList() {
  AxeList list;
  for (std::size_t i = 0; i < AXE_COUNT; ++i) list[i] = axeRecord(WOODCUTTING_AXES[i]);
  return list;
}

AxeIdList axeIdList() {
  AxeIdList ids;
  for (std::size_t i = 0; i < AXE_COUNT; ++i) ids[i] = std::string(WOODCUTTING_AXE_IDS[i]);
  return ids;
}

TreeList treeList() {
  TreeList list;
  for (std::size_t i = 0; i < TREE_COUNT; ++i) {
    const WoodcuttingTree& tree = WOODCUTTING_TREES[i];
    list[i] = {std::string(tree.id),  std::string(tree.name), std::string(tree.logName),
               tree.woodcuttingLevel, tree.xpPerLog,          tree.inGuild};
  }
  return list;
}

PairsByTree successChances() {
  PairsByTree table;
  for (std::size_t tree = 0; tree < TREE_COUNT; ++tree)
    table.values[tree].values = WOODCUTTING_SUCCESS_CHANCES[tree];
  return table;
}

void registerTableTypes() {
  value_object<AxeRecord>("WoodcuttingAxe")
      .field("id", &AxeRecord::id)
      .field("name", &AxeRecord::name)
      .field("woodcuttingLevel", &AxeRecord::woodcuttingLevel);
  value_object<TreeRecord>("WoodcuttingTree")
      .field("id", &TreeRecord::id)
      .field("name", &TreeRecord::name)
      .field("logName", &TreeRecord::logName)
      .field("woodcuttingLevel", &TreeRecord::woodcuttingLevel)
      .field("xpPerLog", &TreeRecord::xpPerLog)
      .field("inGuild", &TreeRecord::inGuild);
  value_object<WoodcuttingSuccessPair>("WoodcuttingSuccessPair")
      .field("low", &WoodcuttingSuccessPair::low)
      .field("high", &WoodcuttingSuccessPair::high);
  js::registerArray<AxeRecord, AXE_COUNT>("WoodcuttingAxeList");
  js::registerArray<std::string, AXE_COUNT>("WoodcuttingAxeIdList");
  js::registerArray<TreeRecord, TREE_COUNT>("WoodcuttingTreeList");
  js::registerKeyedValues<AxeRecord, AXE_COUNT>("WoodcuttingAxesById", WOODCUTTING_AXE_IDS);
  js::registerKeyedValues<WoodcuttingSuccessPair, AXE_COUNT>("WoodcuttingSuccessPairsByAxe",
                                                             WOODCUTTING_AXE_IDS);
  js::registerKeyedValues<PairsByAxe, TREE_COUNT>("WoodcuttingSuccessChances", TREE_IDS);
}

}  // namespace

EMSCRIPTEN_BINDINGS(woodcutting) {
  registerTableTypes();
  constant("WOODCUTTING_AXES", axeList());
  constant("WOODCUTTING_AXE_IDS", axeIdList());
  constant("WOODCUTTING_AXE_BY_ID", AxesById{axeList()});
  constant("WOODCUTTING_TREES", treeList());
  constant("WOODCUTTING_SUCCESS_CHANCES", successChances());
  constant("AXE_DEFAULT", std::string(AXE_DEFAULT));

  constant("ROLLS_PER_HOUR", ROLLS_PER_HOUR);
  constant("GUILD_INVISIBLE_LEVEL_BOOST", GUILD_INVISIBLE_LEVEL_BOOST);
  constant("GUILD_WOODCUTTING_REQUIREMENT", GUILD_WOODCUTTING_REQUIREMENT);
  constant("LUMBERJACK_OUTFIT_XP_FACTOR", LUMBERJACK_OUTFIT_XP_FACTOR);
  constant("FORESTERS_RATIONS_XP_FACTOR", FORESTERS_RATIONS_XP_FACTOR);
  constant("FORESTERS_RATIONS_YIELD_FACTOR", FORESTERS_RATIONS_YIELD_FACTOR);
  constant("WOODCUTTING_TRAINING_LEVEL_DEFAULT", WOODCUTTING_TRAINING_LEVEL_DEFAULT);
  constant("WOODCUTTING_LEVEL_DEFAULT", WOODCUTTING_LEVEL_DEFAULT);
  constant("GATHER_QUANTITY_DEFAULT", GATHER_QUANTITY_DEFAULT);
  constant("GATHER_QUANTITY_MIN", GATHER_QUANTITY_MIN);
  constant("GATHER_QUANTITY_MAX", GATHER_QUANTITY_MAX);
  constant("LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL", LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL);
  constant("WOODCUTTING_DATA_VERIFIED_DATE", std::string(WOODCUTTING_DATA_VERIFIED_DATE));

  constant("NOT_IN_GUILD_BADGE_LABEL", std::string(NOT_IN_GUILD_BADGE_LABEL));
  constant("LUMBERJACK_OUTFIT_CHIP_LABEL", std::string(LUMBERJACK_OUTFIT_CHIP_LABEL));
  constant("FELLING_AXE_RATIONS_CHIP_LABEL", std::string(FELLING_AXE_RATIONS_CHIP_LABEL));
  constant("GUILD_BOOST_CHIP_LABEL", std::string(GUILD_BOOST_CHIP_LABEL));
  constant("IDEAL_RATE_DOWNTIME_LINE", std::string(IDEAL_RATE_DOWNTIME_LINE));
  constant("GUILD_BOOST_MODEL_LINE", std::string(GUILD_BOOST_MODEL_LINE));
  constant("REDWOOD_CONFIDENCE_LINE", std::string(REDWOOD_CONFIDENCE_LINE));
  constant("REGULAR_TREES_LINE", std::string(REGULAR_TREES_LINE));
  constant("RATIONS_WRINKLE_LINE", std::string(RATIONS_WRINKLE_LINE));
  constant("DROP_VERSUS_BANK_LINE", std::string(DROP_VERSUS_BANK_LINE));
  constant("NON_GOALS_LINE", std::string(NON_GOALS_LINE));
  constant("WOODCUTTING_DATA_SOURCE_LINE", std::string(WOODCUTTING_DATA_SOURCE_LINE));

  function("resolveEffectiveWoodcuttingAxe", optional_override([](const val& level, const val& axeId) {
             return std::string(resolveEffectiveWoodcuttingAxe(js::readNumber(level), js::readText(axeId)));
           }));
  function("woodcuttingSuccessChance",
           optional_override([](const val& level, const val& axeId, const val& treeId) {
             return woodcuttingSuccessChance(js::readNumber(level), js::readText(axeId),
                                             js::readText(treeId));
           }));
  function("calculateWoodcuttingTreeRates", optional_override([](const val& tree, const val& options) {
             return toJs(calculateWoodcuttingTreeRates(readTree(tree), readOptions(options)));
           }));
  function("calculateWoodcuttingLogsToTarget", optional_override([](const val& tree, const val& experience,
                                                                    const val& target, const val& options) {
             return toJs(calculateWoodcuttingLogsToTarget(readTree(tree), js::readNumber(experience),
                                                          js::readNumber(target), readOptions(options)));
           }));
  function("calculateWoodcuttingHoursToGather",
           optional_override([](const val& tree, const val& quantity, const val& options) {
             return toJs(calculateWoodcuttingHoursToGather(readTree(tree), js::readNumber(quantity),
                                                           readOptions(options)));
           }));

  function("currentWoodcuttingExperience", optional_override([](const val& state) {
             return currentWoodcuttingExperience(readSettings(state));
           }));
  function("currentWoodcuttingLevel",
           optional_override([](const val& state) { return currentWoodcuttingLevel(readSettings(state)); }));
  function("effectiveWoodcuttingAxeId", optional_override([](const val& state) {
             return std::string(effectiveWoodcuttingAxeId(readSettings(state)));
           }));
  function("targetReached",
           optional_override([](const val& state) { return targetReached(readSettings(state)); }));
  function("axeFallbackNote",
           optional_override([](const val& state) { return orNull(axeFallbackNote(readSettings(state))); }));
  function("woodcuttingAxeOptionLabel", optional_override([](const val& axeOrId) {
             const WoodcuttingAxe* axe = findWoodcuttingAxe(js::idOf(axeOrId));
             return axe ? woodcuttingAxeOptionLabel(*axe) : std::string();
           }));
  function("effectiveAxeChipLabel",
           optional_override([](const val& state) { return effectiveAxeChipLabel(readSettings(state)); }));
  function("formatHours",
           optional_override([](const val& hours) { return formatHours(js::readNumber(hours)); }));

  function("logsToLevelRowCellValues", optional_override([](const val& row, const val& inGuild) {
             return toJs(logsToLevelRowCellValues(readLogsToLevelRow(row), inGuild.isTrue()));
           }));
  function("treeRowMetricsSubLineLabel", optional_override([](const val& cells) {
             return treeRowMetricsSubLineLabel(readLogsToLevelCells(cells));
           }));
  function("gatherTimeRowCellValues", optional_override([](const val& row, const val& inGuild) {
             return toJs(gatherTimeRowCellValues(readGatherTimeRow(row), inGuild.isTrue()));
           }));
  function("calculateLogsToLevelPlan", optional_override([](const val& state) {
             return toJs(calculateLogsToLevelPlan(readSettings(state)));
           }));
  function("calculateGatherTimePlan", optional_override([](const val& state) {
             return toJs(calculateGatherTimePlan(readSettings(state)));
           }));
}
