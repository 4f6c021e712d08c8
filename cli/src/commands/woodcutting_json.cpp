/*
 * Turns the two woodcutting plans into JSON objects, row by row and then with the fields of the
 * plan itself. Small helpers build the parts both plans share, a tree and its rates, and decide
 * how missing values look. Calculated figures go through number or numberOrNull, so whole numbers
 * lose their fraction and figures that are not finite or not present become null. The keys come
 * out in the order they are written here, because ordered_json keeps the order of insertion, and
 * renaming or moving one changes the output that readers see.
 */
#include "woodcutting_json.h"

#include <optional>
#include <string>

#include "json_output.h"

namespace quillmere::cli {
namespace {

using Json = nlohmann::ordered_json;
using namespace quillmere::woodcutting;

// Wraps jsonNumber for the ordered type: 12.0 becomes 12, 12.5 stays as it is, and infinity or NaN
// becomes null.
Json number(double value) { return Json(jsonNumber(value)); }

// A template so that optionals of different number types can share it; the value is widened to
// double first. Null in the output can therefore mean either an empty optional or a figure that is
// not finite.
template <typename T>
Json numberOrNull(const std::optional<T>& value) {
  return value ? number(static_cast<double>(*value)) : Json(nullptr);
}

// Keeps the key with a null value instead of dropping it, so the shape of the object does not
// depend on which texts are present.
Json textOrNull(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

// The nested braces become an object because each inner pair starts with a string; a list that
// broke this pattern would turn into an array.
Json treeJson(const WoodcuttingTree& tree) {
  return {{"id", tree.id},
          {"name", tree.name},
          {"logName", tree.logName},
          {"woodcuttingLevel", tree.woodcuttingLevel},
          {"xpPerLog", number(tree.xpPerLog)},
          {"inGuild", tree.inGuild}};
}

// The rates are written for each row whether or not it is eligible, with the two flags alongside
// to tell the cases apart.
Json ratesJson(const WoodcuttingTreeRates& rates) {
  return {{"eligible", rates.eligible},
          {"guildAvailable", rates.guildAvailable},
          {"effectiveLevel", rates.effectiveLevel},
          {"successProbability", number(rates.successProbability)},
          {"chopRatePerHour", number(rates.chopRatePerHour)},
          {"keptLogsPerHour", number(rates.keptLogsPerHour)},
          {"xpPerChop", number(rates.xpPerChop)},
          {"xpPerHour", number(rates.xpPerHour)}};
}

}  // namespace

Json toJson(const LogsToLevelPlan& plan) {
  // Starts as an explicit array, so a plan without rows gives []; a default constructed value
  // would stay null.
  Json rows = Json::array();
  for (const LogsToLevelRow& row : plan.rows) {
    const LogsToLevelRowCells& cells = row.cells;
    const LogsToLevelRowTexts& texts = row.texts;
    // A row carries its results three times over: unrounded figures under rates and logsAndHours,
    // the cells, which are null where the optional is empty, and the display texts. Only xpPerLog
    // among the cells is not optional, so it uses number directly.
    rows.push_back({
        {"tree", treeJson(row.tree)},
        {"rates", ratesJson(row.rates)},
        {"logsAndHours",
         {{"logsToTarget", number(row.logsAndHours.logsToTarget)},
          {"hoursToTarget", number(row.logsAndHours.hoursToTarget)}}},
        {"blanked", row.blanked},
        {"cells",
         {{"xpPerLog", number(cells.xpPerLog)},
          {"chopRatePerHour", numberOrNull(cells.chopRatePerHour)},
          {"xpPerHour", numberOrNull(cells.xpPerHour)},
          {"logsToTarget", numberOrNull(cells.logsToTarget)},
          {"hoursToTarget", numberOrNull(cells.hoursToTarget)}}},
        {"texts",
         {{"requirement", texts.requirement},
          {"metricsSubLine", texts.metricsSubLine},
          {"xpPerLog", texts.xpPerLog},
          {"logsPerHour", texts.logsPerHour},
          {"xpPerHour", texts.xpPerHour},
          {"logs", texts.logs},
          {"hours", texts.hours},
          {"requirementBadge", textOrNull(texts.requirementBadge)},
          {"notInGuildBadge", textOrNull(texts.notInGuildBadge)}}},
    });
  }
  // The optional banners keep their keys as null when absent, while chipLabels and footnotes are
  // lists and come out as arrays.
  return {{"rows", rows},
          {"currentLevel", plan.currentLevel},
          {"targetLevel", plan.targetLevel},
          {"targetReached", plan.targetReached},
          {"axeChipLabel", plan.axeChipLabel},
          {"chipLabels", plan.chipLabels},
          {"targetReachedBanner", textOrNull(plan.targetReachedBanner)},
          {"minimumTreeLevelBanner", textOrNull(plan.minimumTreeLevelBanner)},
          {"guildRequirementBanner", textOrNull(plan.guildRequirementBanner)},
          {"footnotes", plan.footnotes}};
}

Json toJson(const GatherTimePlan& plan) {
  // An explicit array for the same reason as in the other overload.
  Json rows = Json::array();
  for (const GatherTimeRow& row : plan.rows) {
    const GatherTimeRowCells& cells = row.cells;
    const GatherTimeRowTexts& texts = row.texts;
    // Follows the same layout as a row of the other plan, with a gather group in place of
    // logsAndHours. All five cells are optional here, including the resulting level, which is also
    // written outside the cells as a plain value.
    rows.push_back({
        {"tree", treeJson(row.tree)},
        {"rates", ratesJson(row.rates)},
        {"gather",
         {{"hoursToGather", number(row.gather.hoursToGather)},
          {"successfulChops", number(row.gather.successfulChops)},
          {"xpGained", number(row.gather.xpGained)}}},
        {"resultingLevel", row.resultingLevel},
        {"blanked", row.blanked},
        {"cells",
         {{"chopRatePerHour", numberOrNull(cells.chopRatePerHour)},
          {"keptLogsPerHour", numberOrNull(cells.keptLogsPerHour)},
          {"hoursToGather", numberOrNull(cells.hoursToGather)},
          {"xpGained", numberOrNull(cells.xpGained)},
          {"resultingLevel", numberOrNull(cells.resultingLevel)}}},
        {"texts",
         {{"requirement", texts.requirement},
          {"metricsSubLine", texts.metricsSubLine},
          {"logsPerHour", texts.logsPerHour},
          {"keptLogsPerHour", texts.keptLogsPerHour},
          {"hours", texts.hours},
          {"xpGained", texts.xpGained},
          {"levelAfter", texts.levelAfter},
          {"requirementBadge", textOrNull(texts.requirementBadge)},
          {"notInGuildBadge", textOrNull(texts.notInGuildBadge)}}},
    });
  }
  // There is no target here; the quantity and the heading of the hours column, which the plan
  // supplies as text, take its place.
  return {{"rows", rows},
          {"currentLevel", plan.currentLevel},
          {"gatherQuantity", plan.gatherQuantity},
          {"hoursColumnLabel", plan.hoursColumnLabel},
          {"axeChipLabel", plan.axeChipLabel},
          {"chipLabels", plan.chipLabels},
          {"minimumTreeLevelBanner", textOrNull(plan.minimumTreeLevelBanner)},
          {"guildRequirementBanner", textOrNull(plan.guildRequirementBanner)},
          {"footnotes", plan.footnotes}};
}

}  // namespace quillmere::cli
