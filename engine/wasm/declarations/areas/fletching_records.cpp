/*
 * Tells the TypeScript generator about the fletching records. The unions and narrowings are only
 * noted here; the record types are walked later, when Declarations::resolve runs the roots.
 */
#include "../area_registry.h"
#include "quillmere/fletching/about.h"
#include "quillmere/fletching/data.h"
#include "quillmere/fletching/labels.h"
#include "quillmere/fletching/settings.h"
#include "quillmere/fletching/settings_dialog.h"
#include "quillmere/fletching/vale_totems.h"
#include "quillmere/fletching/xp_rate_chart.h"

namespace quillmere::declarations {
namespace {

using namespace fletching;

void declareFletching(Declarations& declarations) {
  declarations.textUnion("fletching", "ValeTotemLogId", idsOf(VALE_TOTEM_LOGS, &ValeTotemLog::id),
                         "Ids of `VALE_TOTEM_LOGS`, in the fixed oak to redwood order.");
  declarations.textUnion("fletching", "ValeTotemsSupplyMode", textsOf(VALE_TOTEMS_SUPPLY_MODE_IDS),
                         "Where the logs come from: the bank, or chopped in the valley during the activity.");
  declarations.textUnion("fletching", "ValeTotemsColumnId", idsOf(VALE_TOTEMS_COLUMNS, &ValeTotemsColumn::id),
                         "Ids of `VALE_TOTEMS_COLUMNS`, in column order.");
  declarations.narrow("ValeTotemLog", "id", "ValeTotemLogId");
  declarations.narrow("ValeTotemsChartLog", "logId", "ValeTotemLogId");
  declarations.narrow("ValeTotemsPlan", "supplyMode", "ValeTotemsSupplyMode");
  declarations.narrow("ValeTotemsSupplyModeOption", "id", "ValeTotemsSupplyMode");
  declarations.narrow("ValeTotemsColumn", "id", "ValeTotemsColumnId");
  // WoodcuttingAxeId is declared by the woodcutting area, not here. Names are looked up across all
  // areas once every one has run, and files() then writes the import into the fletching file.
  declarations.narrow("FletchingAxeOption", "id", "WoodcuttingAxeId");

  declarations
      .records<FletchingSettings, ValeTotemsPlan, ValeTotemsChart, FletchingSettingsDialog,
               ValeTotemsSupplyModeOption, ValeTotemsColumn, FletchingAxeOption, ValeTotemsQuestion>();
}

// Constructing this object is what registers the area. Nothing refers to it by name, so the object
// file must be linked in directly, not left for a static library to drop.
const AreaRecords fletchingRecords("fletching", declareFletching);

}  // namespace
}  // namespace quillmere::declarations
