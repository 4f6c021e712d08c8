#pragma once

#include <ostream>

#include "quillmere/smithing/blast_furnace_page.h"
#include "quillmere/smithing/foundry_page.h"

namespace quillmere::cli {

// The pages' cards in a terminal, from the plans' own texts.
void printBlastFurnacePlan(std::ostream& out, const smithing::BlastFurnacePagePlan& plan);
void printFoundryPlan(std::ostream& out, const smithing::FoundryPagePlan& plan);
void printFoundryChart(std::ostream& out, const smithing::FoundryChart& chart);

}  // namespace quillmere::cli
