/*
 * Publishes the fletching page's texts, option lists and calculations to JavaScript. The constants
 * are converted once, when the module loads. The functions keep no state between calls: each takes
 * the page's whole state object, reads it into FletchingSettings, runs one calculation and
 * converts the result back, so the caller has to pass the full state every time.
 */
#include <emscripten/bind.h>

#include "js_area.h"
#include "js_values.h"
#include "quillmere/fletching/about.h"
#include "quillmere/fletching/data.h"
#include "quillmere/fletching/labels.h"
#include "quillmere/fletching/settings.h"
#include "quillmere/fletching/settings_dialog.h"
#include "quillmere/fletching/vale_totems.h"
#include "quillmere/fletching/xp_rate_chart.h"

using emscripten::val;
using namespace quillmere;
using namespace quillmere::fletching;

EMSCRIPTEN_BINDINGS(fletching) {
  js::Area area("fletching");
  area.constant("DEFAULT_SETTINGS", FletchingSettings{});
  area.constant("VALE_TOTEMS_SUPPLY_MODE_IDS", VALE_TOTEMS_SUPPLY_MODE_IDS);
  // The axe ids come from the woodcutting tables, so both pages share one list.
  area.constant("WOODCUTTING_AXE_IDS", woodcutting::WOODCUTTING_AXE_IDS);
  area.constant("WOODCUTTING_AXE_OPTIONS", fletchingAxeOptions());

  area.constant("VALE_TOTEMS_CARD_DESCRIPTION", VALE_TOTEMS_CARD_DESCRIPTION);
  area.constant("SUPPLY_MODE_GROUP_LABEL", SUPPLY_MODE_GROUP_LABEL);
  area.constant("VALE_TOTEMS_SUPPLY_MODE_OPTIONS", VALE_TOTEMS_SUPPLY_MODE_OPTIONS);
  area.constant("VALE_TOTEMS_COLUMNS", VALE_TOTEMS_COLUMNS);
  area.constant("CURRENT_XP_HINT", CURRENT_XP_HINT);
  area.constant("LOG_BASKET_HINT", LOG_BASKET_HINT);
  area.constant("CRYSTAL_AXE_LINE", CRYSTAL_AXE_LINE);

  area.constant("VALE_TOTEMS_ABOUT_HEADING", VALE_TOTEMS_ABOUT_HEADING);
  area.constant("VALE_TOTEMS_ABOUT_TEXT", VALE_TOTEMS_ABOUT_TEXT);
  area.constant("VALE_TOTEMS_RUN_MODEL_HEADING", VALE_TOTEMS_RUN_MODEL_HEADING);
  area.constant("VALE_TOTEMS_RUN_MODEL_PARAGRAPHS", VALE_TOTEMS_RUN_MODEL_PARAGRAPHS);
  area.constant("VALE_TOTEMS_FAQ", VALE_TOTEMS_FAQ);
  area.constant("VALE_TOTEMS_DATA_SOURCE_LINE", VALE_TOTEMS_DATA_SOURCE_LINE);

  // The state stays an untyped val up to this point; js::read turns it into the settings struct,
  // and the C++ calculation never touches a JavaScript object.
  area.function("calculateValeTotemsPlan", [](const val& state) {
    return js::toJs(calculateValeTotemsPlan(js::read<FletchingSettings>(state)));
  });
  area.function("calculateValeTotemsChart", [](const val& state) {
    return js::toJs(calculateValeTotemsChart(js::read<FletchingSettings>(state)));
  });
  area.function("fletchingSettingsDialog", [](const val& state) {
    return js::toJs(fletchingSettingsDialog(js::read<FletchingSettings>(state)));
  });
}
