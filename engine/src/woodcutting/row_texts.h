/*
 * Small helpers behind the woodcutting row texts: a dash for a missing figure, the test for a row
 * the guild setting blanks, and the badges that say why.
 */
#pragma once

#include <optional>
#include <string>

#include "quillmere/core/format.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/labels.h"
#include "quillmere/woodcutting/rates.h"

namespace quillmere::woodcutting::detail {

inline std::string formatNumberOrDash(const std::optional<double>& value, int digits) {
  return value ? formatNumber(*value, digits) : std::string(EM_DASH);
}

// Outside the guild nothing is blanked, whatever guildAvailable says.
inline bool isBlanked(const WoodcuttingTreeRates& rates, bool inGuild) {
  return inGuild && !rates.guildAvailable;
}

// Badges are only ever set, not cleared, so pass a fresh texts object for each row.
template <typename RowTexts>
void setRowBadges(RowTexts& texts, const WoodcuttingTree& tree, const WoodcuttingTreeRates& rates,
                  bool blanked) {
  if (!rates.eligible) texts.requirementBadge = woodcuttingTreeRequirementLabel(tree);
  if (blanked) texts.notInGuildBadge = std::string(NOT_IN_GUILD_BADGE_LABEL);
}

}  // namespace quillmere::woodcutting::detail
