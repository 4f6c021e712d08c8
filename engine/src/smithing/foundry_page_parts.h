#pragma once

#include <string>
#include <vector>

#include "foundry_plan_detail.h"
#include "quillmere/smithing/foundry_page.h"

namespace quillmere::smithing::detail {

// "15 to 30"
std::string bandRange(const FoundryBand& band);

// One view per band of the journey, with the per-band rows (not the chained plan).
StrategyCard strategyCard(const SmithingSettings& settings, const FoundryInputs& inputs,
                          const std::vector<FoundryBand>& bands,
                          const std::vector<std::vector<StrategyRow>>& rows);

ShoppingCard shoppingCard(const FoundryPlanResult& result, int secondsPerVisit);

}  // namespace quillmere::smithing::detail
