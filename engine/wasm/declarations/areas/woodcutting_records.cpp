/*
 * Describes the woodcutting records to the TypeScript generator, with axe and tree ids taken from
 * the engine's tables, so a new table row widens its union without an edit here.
 */
#include "../area_registry.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/gather_time.h"
#include "quillmere/woodcutting/logs_to_level.h"
#include "quillmere/woodcutting/settings.h"
#include "quillmere/woodcutting/xp_rate_chart.h"

namespace quillmere::declarations {
namespace {

using namespace woodcutting;

void declareWoodcutting(Declarations& declarations) {
  // The fletching area narrows a field to this union by name, so renaming it here means changing
  // that string too; otherwise resolve reports an undeclared union.
  declarations.textUnion("woodcutting", "WoodcuttingAxeId", idsOf(WOODCUTTING_AXES, &WoodcuttingAxe::id),
                         "Ids of `WOODCUTTING_AXES`, in table order.");
  declarations.textUnion("woodcutting", "WoodcuttingTreeId", idsOf(WOODCUTTING_TREES, &WoodcuttingTree::id),
                         "Ids of `WOODCUTTING_TREES`, in the fixed oak to redwood order.");
  declarations.narrow("WoodcuttingAxe", "id", "WoodcuttingAxeId");
  declarations.narrow("WoodcuttingTree", "id", "WoodcuttingTreeId");
  declarations.narrow("TreeXpRateSeries", "treeId", "WoodcuttingTreeId");

  declarations
      .records<WoodcuttingAxe, WoodcuttingSettings, LogsToLevelPlan, GatherTimePlan, LogsToLevelChart>();
}

const AreaRecords woodcuttingRecords("woodcutting", declareWoodcutting);

}  // namespace
}  // namespace quillmere::declarations
