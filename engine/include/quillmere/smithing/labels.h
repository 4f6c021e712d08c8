/*
 * Holds fixed display wording as compile-time constants and ties the date it quotes to the data
 * tables.
 */
#pragma once

#include <string_view>

#include "quillmere/smithing/foundry_data.h"

namespace quillmere::smithing {

// Texts both Smithing pages show.

inline constexpr std::string_view NEEDS_RESELECTION_BADGE_LABEL = "needs re-selection";

inline constexpr std::string_view SMITHING_DATA_SOURCE_LINE =
    "Shop stock, prices, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live "
    "lookups.";
// The date is typed out above, so changing only one of the two stops the build.
static_assert(SMITHING_DATA_SOURCE_LINE.find(SMITHING_DATA_VERIFIED_DATE) != std::string_view::npos);

}  // namespace quillmere::smithing
