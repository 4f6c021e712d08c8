/*
 * Registers the smithing area's JavaScript interface in one block that embind runs at module
 * start-up. The constants are evaluated once in that block and depend on no settings, while the
 * functions compute afresh on each call and keep nothing between calls. Those that take a state
 * share one path: JavaScript object to SmithingSettings, engine calculation, result back through
 * js::toJs. The records that cross here are described to TypeScript by declareSmithing, so a new
 * record type needs listing there too, unless a listed record already holds it.
 */
#include <emscripten/bind.h>

#include <string>
#include <string_view>
#include <vector>

#include "js_area.h"
#include "js_values.h"
#include "quillmere/core/format.h"
#include "quillmere/smithing/blast_furnace_data.h"
#include "quillmere/smithing/blast_furnace_labels.h"
#include "quillmere/smithing/blast_furnace_page.h"
#include "quillmere/smithing/foundry_chart.h"
#include "quillmere/smithing/foundry_data.h"
#include "quillmere/smithing/foundry_labels.h"
#include "quillmere/smithing/foundry_page.h"
#include "quillmere/smithing/labels.h"
#include "quillmere/smithing/settings.h"
#include "quillmere/smithing/settings_labels.h"

using emscripten::val;
using namespace quillmere;
using namespace quillmere::smithing;

EMSCRIPTEN_BINDINGS(smithing) {
  // The quoted name given with each constant is separate from the C++ identifier, so renaming only
  // the C++ side leaves the registered name as it was.
  js::Area area("smithing");

  // The store: defaults, limits and the ids its revive rules keep.
  area.constant("DEFAULT_SETTINGS", SmithingSettings{});
  area.constant("METALS", METALS);
  // The trailing () calls the lambda on the spot, so what gets registered is the finished list and
  // not a function. It walks METALS in order and adds one name per metal, so METAL_NAMES[i]
  // belongs to METALS[i] and reordering one side alone would mislabel metals.
  area.constant("METAL_NAMES", [] {
    std::vector<std::string> names;
    for (std::string_view metal : METALS) names.push_back(capitalize(metal));
    return names;
  }());
  area.constant("BAND_KEYS", BAND_KEYS);
  // UNLOCK_IDS also supplies the SmithingUnlockId union, which types the id of each UnlockOption;
  // an option whose id is absent here would contradict its generated declaration.
  area.constant("UNLOCK_IDS", UNLOCK_IDS);
  area.constant("ALLOYS", ALLOYS);
  area.constant("BLAST_FURNACE_BARS", BLAST_FURNACE_BARS);
  area.constant("MOULD_PRESET_IDS", MOULD_PRESET_IDS);
  area.constant("SORT_OPTIONS", SORT_OPTIONS);
  area.constant("MOULD_SCORE_MIN", MOULD_SCORE_MIN);
  area.constant("MOULD_SCORE_MAX", MOULD_SCORE_MAX);
  area.constant("MISTAKES_MIN", MISTAKES_MIN);
  area.constant("MISTAKES_MAX", MISTAKES_MAX);
  area.constant("SECONDS_PER_VISIT_MIN", SECONDS_PER_VISIT_MIN);
  area.constant("SECONDS_PER_VISIT_MAX", SECONDS_PER_VISIT_MAX);
  area.constant("OWNED_BARS_MIN", OWNED_BARS_MIN);
  area.constant("OWNED_BARS_MAX", OWNED_BARS_MAX);
  area.constant("PENALTY_MIN", PENALTY_MIN);
  area.constant("PENALTY_MAX", PENALTY_MAX);

  // The settings dialog.
  area.constant("SMITHING_TITLE", SMITHING_TITLE);
  area.constant("SMITHING_SETTINGS_TITLE", SMITHING_SETTINGS_TITLE);
  area.constant("SMITHING_SETTINGS_DESCRIPTION", SMITHING_SETTINGS_DESCRIPTION);
  area.constant("SMITHING_SETTINGS_TABS", SMITHING_SETTINGS_TABS);
  area.constant("SETTINGS_TAB_DEFAULT", SETTINGS_TAB_DEFAULT);
  area.constant("BLAST_FURNACE_SETTINGS_TAB", BLAST_FURNACE_SETTINGS_TAB);
  area.constant("CURRENT_SMITHING_LABEL", CURRENT_SMITHING_LABEL);
  area.constant("LEVEL_MODE_LABEL", LEVEL_MODE_LABEL);
  area.constant("XP_MODE_LABEL", XP_MODE_LABEL);
  area.constant("CURRENT_XP_LABEL", CURRENT_XP_LABEL);
  area.constant("XP_LEVEL_PREFIX", XP_LEVEL_PREFIX);
  area.constant("CURRENT_XP_HINT", CURRENT_XP_HINT);
  area.constant("CURRENT_LEVEL_LABEL", CURRENT_LEVEL_LABEL);
  area.constant("TARGET_LEVEL_LABEL", TARGET_LEVEL_LABEL);
  area.constant("MOULD_SCORE_LABEL", MOULD_SCORE_LABEL);
  area.constant("MOULD_PRESET_OPTIONS", MOULD_PRESET_OPTIONS);
  area.constant("CUSTOM_SCORE_LABEL", CUSTOM_SCORE_LABEL);
  area.constant("MISTAKES_LABEL", MISTAKES_LABEL);
  area.constant("MISTAKES_NOTE", MISTAKES_NOTE);
  area.constant("SECONDS_PER_VISIT_LABEL", SECONDS_PER_VISIT_LABEL);
  area.constant("SECONDS_PER_VISIT_NOTE", SECONDS_PER_VISIT_NOTE);
  area.constant("GROG_LABEL", GROG_LABEL);
  area.constant("GROG_NOTE", GROG_NOTE);
  area.constant("OWNED_BARS_LABEL", OWNED_BARS_LABEL);
  area.constant("OWNED_BARS_NOTE", OWNED_BARS_NOTE);
  area.constant("REFINEMENT_NOTE", REFINEMENT_NOTE);
  area.constant("UNLOCK_OPTIONS", UNLOCK_OPTIONS);
  area.constant("TIER_C_SWITCH_LABEL", TIER_C_SWITCH_LABEL);
  area.constant("TIER_C_WARNING", TIER_C_WARNING);
  area.constant("PENALTY_LABEL", PENALTY_LABEL);
  area.constant("PENALTY_UNIT", PENALTY_UNIT);
  area.constant("PENALTY_NOTE", PENALTY_NOTE);
  area.constant("COAL_BAG_LABEL", COAL_BAG_LABEL);
  area.constant("COAL_BAG_NOTE", COAL_BAG_NOTE);
  area.constant("GAUNTLETS_LABEL", GAUNTLETS_LABEL);
  area.constant("GAUNTLETS_NOTE", GAUNTLETS_NOTE);
  area.constant("CHAROS_LABEL", CHAROS_LABEL);
  area.constant("CHAROS_NOTE", CHAROS_NOTE);

  // The pages' fixed texts; everything that depends on the settings comes with the plans.
  area.constant("SMITHING_DATA_SOURCE_LINE", SMITHING_DATA_SOURCE_LINE);
  area.constant("BLAST_FURNACE_RATE_TABLE_TITLE", BLAST_FURNACE_RATE_TABLE_TITLE);
  area.constant("BLAST_FURNACE_RATE_TABLE_DESCRIPTION", BLAST_FURNACE_RATE_TABLE_DESCRIPTION);
  area.constant("BLAST_FURNACE_PENALTY_NOTE", BLAST_FURNACE_PENALTY_NOTE);
  area.constant("BLAST_FURNACE_COLUMNS", BLAST_FURNACE_COLUMNS);
  area.constant("BLAST_FURNACE_RADIO_GROUP", BLAST_FURNACE_RADIO_GROUP);
  area.constant("ORE_SHOPPING_LIST_TITLE", ORE_SHOPPING_LIST_TITLE);
  area.constant("ORE_SHOPPING_LIST_DESCRIPTION", ORE_SHOPPING_LIST_DESCRIPTION);
  area.constant("ORE_SELLER_HEADING", ORE_SELLER_HEADING);
  area.constant("ORE_SELLER_PLACE", ORE_SELLER_PLACE);
  area.constant("ORE_SHOPPING_COLUMNS", ORE_SHOPPING_COLUMNS);
  area.constant("STRATEGY_CARD_TITLE", STRATEGY_CARD_TITLE);
  area.constant("STRATEGY_CARD_DESCRIPTION", STRATEGY_CARD_DESCRIPTION);
  area.constant("SORT_LABEL", SORT_LABEL);
  area.constant("BEST_NET_BUTTON_LABEL", BEST_NET_BUTTON_LABEL);
  area.constant("STRATEGY_COLUMNS", STRATEGY_COLUMNS);
  area.constant("SHOPPING_LIST_TITLE", SHOPPING_LIST_TITLE);
  area.constant("SHOPPING_LIST_DESCRIPTION", SHOPPING_LIST_DESCRIPTION);
  area.constant("AGGREGATE_HEADING", AGGREGATE_HEADING);
  area.constant("AGGREGATE_NOTE", AGGREGATE_NOTE);
  area.constant("RESTOCK_NOTE", RESTOCK_NOTE);
  area.constant("SHOP_COLUMNS", SHOP_COLUMNS);
  area.constant("NEEDS_RESELECTION_BADGE_LABEL", NEEDS_RESELECTION_BADGE_LABEL);

  // Taking a val and not a double lets the argument be whatever JavaScript value the page holds.
  // The fallback handed to numberOr is NAN because it cannot be mistaken for a real duration, as 0
  // could.
  area.function("foundryHoursNote", [](const val& secondsPerVisit) {
    return foundryHoursNote(js::numberOr(secondsPerVisit, NAN));
  });
  // The whole state is converted on every call and nothing is cached, so a plan is a snapshot:
  // after a settings change the page has to call again. The C++ plan is a temporary that dies at
  // the end of the return statement, so toJs has to finish reading it within that expression.
  area.function("calculateFoundryPagePlan", [](const val& state) {
    return js::toJs(calculateFoundryPagePlan(js::read<SmithingSettings>(state)));
  });
  // Reads the state independently of the page plan, so chart and plan agree only when both calls
  // are given the same settings.
  area.function("calculateFoundryChart", [](const val& state) {
    return js::toJs(calculateFoundryChart(js::read<SmithingSettings>(state)));
  });
  area.function("calculateBlastFurnacePagePlan", [](const val& state) {
    return js::toJs(calculateBlastFurnacePagePlan(js::read<SmithingSettings>(state)));
  });
}
