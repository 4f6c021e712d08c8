#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "quillmere/smithing/foundry_planner.h"

namespace quillmere::smithing::detail {

// The settings as the planner reads them, sanitised once.
struct FoundryInputs {
  double currentXp = 0;
  int targetLevel = 1;
  StrategyOptions options;
  UnlockOptions unlocks;
  std::array<double, METALS.size()> ownedBars{};
  ByBand<std::string> picks;                   // stored picks the current unlocks can source
  std::vector<std::string_view> invalidPicks;  // band keys of the stored picks they cannot
};

FoundryInputs foundryInputs(const SmithingSettings& settings);

// The row of the band's pick among the band's rows; none without a pick or
// when the pick is not offered in the band.
std::optional<StrategyRow> pickedRow(const FoundryInputs& inputs, const FoundryBand& band,
                                     const std::vector<StrategyRow>& rows);

// The chained plan; pickedRows holds one entry per band.
FoundryPlanContext chainPickedBands(const FoundryInputs& inputs, const std::vector<FoundryBand>& bands,
                                    const std::vector<std::optional<StrategyRow>>& pickedRows);

}  // namespace quillmere::smithing::detail
