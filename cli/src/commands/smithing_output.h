#pragma once

#include <ostream>

#include "quillmere/smithing/blast_furnace_page.h"
#include "quillmere/smithing/foundry_page.h"

namespace quillmere::cli {

// The pages' cards in a terminal, from the plans' own texts.
void printBlastFurnacePlan(const smithing::BlastFurnacePagePlan& plan, std::ostream& out);
void printFoundryPlan(const smithing::FoundryPagePlan& plan, std::ostream& out);
void printFoundryChart(const smithing::FoundryChart& chart, std::ostream& out);

}  // namespace quillmere::cli
