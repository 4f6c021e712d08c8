/*
 * Describes the smithing records to the TypeScript generator: unions built from the engine's own
 * tables, names changed for the pages, and the fields whose texts are limited to those unions. Its
 * roots cover the settings and the plans that the smithing bindings exchange with the pages.
 */
#include "../area_registry.h"
#include "quillmere/smithing/blast_furnace_data.h"
#include "quillmere/smithing/blast_furnace_page.h"
#include "quillmere/smithing/foundry_chart.h"
#include "quillmere/smithing/foundry_data.h"
#include "quillmere/smithing/foundry_page.h"
#include "quillmere/smithing/settings.h"
#include "quillmere/smithing/settings_labels.h"

namespace quillmere::declarations {
namespace {

using namespace smithing;

void declareSmithing(Declarations& declarations) {
  declarations.textUnion("smithing", "SmithingMetal", textsOf(METALS),
                         "`METALS`, in the order every table uses.");
  declarations.textUnion("smithing", "FoundryBandKey", textsOf(BAND_KEYS),
                         "The Giants' Foundry level bands, keyed by their first level written as text.");
  declarations.textUnion("smithing", "SmithingUnlockId", textsOf(UNLOCK_IDS),
                         "`UNLOCK_IDS`, in their known order.");
  declarations.textUnion("smithing", "MouldPresetId", textsOf(MOULD_PRESET_IDS), "`MOULD_PRESET_IDS`.");
  // IdLabel serves both this table and the tabs below, so its id is not narrowed and stays a plain
  // string; one field can carry only one union.
  declarations.textUnion("smithing", "StrategySortId", idsOf(SORT_OPTIONS, &IdLabel::id),
                         "The orders of the strategy table (`SORT_OPTIONS`).");
  declarations.textUnion("smithing", "BlastFurnaceBarId", idsOf(BLAST_FURNACE_BARS, &BlastFurnaceBar::id),
                         "Ids of `BLAST_FURNACE_BARS`, in table order.");
  declarations.textUnion("smithing", "SmithingSettingsTabId", idsOf(SMITHING_SETTINGS_TABS, &IdLabel::id),
                         "The tabs of the settings dialog (`SMITHING_SETTINGS_TABS`).");

  // The pages know these by the area they belong to.
  declarations.rename<Alloy>("FoundryAlloy");
  // Narrowings are looked up by the name after renaming. A narrowing written for "UnlockOption"
  // would match no field, and resolve would report it as a problem.
  declarations.rename<UnlockOption>("SmithingUnlockOption");

  declarations.narrow("SmithingUnlockOption", "id", "SmithingUnlockId");
  declarations.narrow("FoundryAlloy", "a", "SmithingMetal");
  declarations.narrow("FoundryAlloy", "b", "SmithingMetal");
  declarations.narrow("BlastFurnaceBar", "id", "BlastFurnaceBarId");
  // FoundryBand and ShoppingBandView are not listed as roots, so they must be reachable from one
  // that is, or resolve reports these narrowings as unused.
  declarations.narrow("FoundryBand", "key", "FoundryBandKey");
  declarations.narrow("ShoppingBandView", "key", "FoundryBandKey");
  declarations.narrow("FoundryPagePlan", "invalidSelections", "FoundryBandKey");

  declarations.records<SmithingSettings, IdLabel, UnlockOption, Alloy, BlastFurnaceBar, FoundryPagePlan,
                       FoundryChart, BlastFurnacePagePlan>();
}

const AreaRecords smithingRecords("smithing", declareSmithing);

}  // namespace
}  // namespace quillmere::declarations
