/*
 * Publishes the woodcutting engine to JavaScript as the "woodcutting" area, with constants for the
 * axes, limits and page texts, and functions for the notes, plans and chart. Apart from the axe
 * label lookup, each function reads the page's state over default WoodcuttingSettings, computes,
 * and hands back a converted result.
 */
#include <emscripten/bind.h>

#include "js_area.h"
#include "js_values.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/gather_time.h"
#include "quillmere/woodcutting/labels.h"
#include "quillmere/woodcutting/logs_to_level.h"
#include "quillmere/woodcutting/page_texts.h"
#include "quillmere/woodcutting/settings.h"
#include "quillmere/woodcutting/xp_rate_chart.h"

using emscripten::val;
using namespace quillmere;
using namespace quillmere::woodcutting;

EMSCRIPTEN_BINDINGS(woodcutting) {
  js::Area area("woodcutting");
  area.constant("WOODCUTTING_AXES", WOODCUTTING_AXES);
  area.constant("WOODCUTTING_AXE_IDS", WOODCUTTING_AXE_IDS);
  area.constant("AXE_DEFAULT", AXE_DEFAULT);
  area.constant("DEFAULT_SETTINGS", WoodcuttingSettings{});
  area.constant("GATHER_QUANTITY_MIN", GATHER_QUANTITY_MIN);
  area.constant("GATHER_QUANTITY_MAX", GATHER_QUANTITY_MAX);

  area.constant("LUMBERJACK_OUTFIT_HINT", LUMBERJACK_OUTFIT_HINT);
  area.constant("FELLING_AXE_RATIONS_HINT", FELLING_AXE_RATIONS_HINT);
  area.constant("CHOP_MODEL_ROLL_PARAGRAPH", CHOP_MODEL_ROLL_PARAGRAPH);
  area.constant("CHOP_MODEL_RATES_PARAGRAPH", CHOP_MODEL_RATES_PARAGRAPH);
  area.constant("KEPT_LOGS_PARAGRAPH", KEPT_LOGS_PARAGRAPH);
  area.constant("GATHER_TIME_INTRO", GATHER_TIME_INTRO);
  area.constant("GATHER_FASTEST_TREE_ANSWER", GATHER_FASTEST_TREE_ANSWER);
  area.constant("WOODCUTTING_DATA_SOURCE_LINE", WOODCUTTING_DATA_SOURCE_LINE);

  area.function("axeFallbackNote", [](const val& state) {
    return js::toJs(axeFallbackNote(js::read<WoodcuttingSettings>(state)));
  });
  // Accepts an axe record or just its id. The lookup returns a pointer that is null when no axe
  // matches, and the page then gets an empty string instead of an error.
  area.function("woodcuttingAxeOptionLabel", [](const val& axeOrId) {
    const WoodcuttingAxe* axe = findWoodcuttingAxe(js::idOf(axeOrId));
    return axe ? woodcuttingAxeOptionLabel(*axe) : std::string();
  });
  area.function("calculateLogsToLevelPlan", [](const val& state) {
    return js::toJs(calculateLogsToLevelPlan(js::read<WoodcuttingSettings>(state)));
  });
  // The wanted quantity has no parameter of its own; whatever the plan needs has to be in the
  // state, where absent fields fall back to the defaults.
  area.function("calculateGatherTimePlan", [](const val& state) {
    return js::toJs(calculateGatherTimePlan(js::read<WoodcuttingSettings>(state)));
  });
  area.function("calculateLogsToLevelChart", [](const val& state) {
    return js::toJs(calculateLogsToLevelChart(js::read<WoodcuttingSettings>(state)));
  });
}
