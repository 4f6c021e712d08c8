#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillmere/core/format.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/labels.h"
#include "quillmere/woodcutting/rates.h"

namespace quillmere::woodcutting_detail {

inline std::string formatNumberOrDash(const std::optional<double>& value, int digits) {
  return value ? formatNumber(*value, digits) : std::string(EM_DASH);
}

inline bool isBlanked(const WoodcuttingTreeRates& rates, bool inGuild) {
  return inGuild && !rates.guildAvailable;
}

// The outlined requirement badge of a tree the player cannot cut yet, then the
// guild badge of a blanked row.
inline std::vector<std::string> treeRowBadges(const WoodcuttingTree& tree, const WoodcuttingTreeRates& rates,
                                              bool blanked) {
  std::vector<std::string> badges;
  if (!rates.eligible) badges.push_back(woodcuttingTreeRequirementLabel(tree));
  if (blanked) badges.emplace_back(NOT_IN_GUILD_BADGE_LABEL);
  return badges;
}

}  // namespace quillmere::woodcutting_detail
