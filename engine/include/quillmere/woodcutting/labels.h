#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/settings.h"

namespace quillmere::woodcutting {

// Texts both Woodcutting pages show. "·" is U+00B7, "—" U+2014.
inline constexpr std::string_view NOT_IN_GUILD_BADGE_LABEL = "not in the guild";
inline constexpr std::string_view LUMBERJACK_OUTFIT_CHIP_LABEL = "lumberjack outfit: on";
inline constexpr std::string_view FELLING_AXE_RATIONS_CHIP_LABEL = "felling axe + rations: on";

// The boost is written out in the texts below; this keeps them honest.
static_assert(GUILD_INVISIBLE_LEVEL_BOOST == 7, "update the guild boost in the texts below");

inline constexpr std::string_view GUILD_BOOST_CHIP_LABEL = "+7 in the guild";

inline constexpr std::string_view IDEAL_RATE_DOWNTIME_LINE =
    "Chop rates assume ideal continuous rolling; the wiki's published guild rates come in about 8% lower on "
    "yew, 12% on redwood, and 22% on magic (tree falls, respawns, walking between trees). The guild has 11 "
    "regular trees \u00b7 4 oaks \u00b7 7 willows \u00b7 13 maples \u00b7 17 yews \u00b7 8 magics \u00b7 2 "
    "redwoods (24 walls).";

inline constexpr std::string_view GUILD_BOOST_MODEL_LINE =
    "Inside the guild an invisible +7 raises the success roll, and the wiki's chart formula extrapolates "
    "linearly past level 99 (chart-derived wiki behavior, not a quoted mechanic); the boost never unlocks a "
    "tree, and no forestry events or group boost occur inside the guild.";

inline constexpr std::string_view REDWOOD_CONFIDENCE_LINE =
    "The wiki flags its redwood dragon and crystal success pairs as possibly slightly off (they trace to "
    "whole-percent figures), so treat redwood rows as close estimates.";

inline constexpr std::string_view REGULAR_TREES_LINE =
    "Regular trees are not listed: they fall after one log, so the success-roll model does not apply. Levels "
    "1 to 15 take minutes on any regular tree near a bank.";

inline constexpr std::string_view RATIONS_WRINKLE_LINE =
    "Logs counts successful chops; with rations you keep 0.8 times that many logs and use one ration per "
    "chop.";

inline constexpr std::string_view DROP_VERSUS_BANK_LINE =
    "Banking adds trips this model does not count; the wiki recommends dropping logs for maximum XP, and the "
    "guild has a bank chest by the magics and redwoods.";

inline constexpr std::string_view NON_GOALS_LINE =
    "Not modeled: tick manipulation, the infernal axe, visible boosts (the dragon axe special, stews), and "
    "forestry events with their group boost (they occur outside the guild only).";

inline constexpr std::string_view WOODCUTTING_DATA_SOURCE_LINE =
    "Cut chances, XP values, and guild mechanics verified against the OSRS Wiki on 2026-07-28. Static data, "
    "no live lookups.";
static_assert(WOODCUTTING_DATA_SOURCE_LINE.find(WOODCUTTING_DATA_VERIFIED_DATE) != std::string_view::npos);

// "Dragon axe needs Woodcutting 61; using the rune axe until then.", or
// nothing when the chosen axe is in use or is not an axe at all.
std::optional<std::string> axeFallbackNote(const WoodcuttingSettings& settings);

// "Crystal axe (Woodcutting 71), needs Song of the Elves + 50 Agility"
std::string woodcuttingAxeOptionLabel(const WoodcuttingAxe& axe);

// "Woodcutting 60 · rune axe (dragon needs 61)"
std::string effectiveAxeChipLabel(const WoodcuttingSettings& settings);

std::string formatHours(double hours);

// "Woodcutting 15": a tree's requirement, under its name and as its badge.
std::string woodcuttingTreeRequirementLabel(const WoodcuttingTree& tree);

// The chip row after the axe chip: outfit, rations and guild badges, as the
// settings turn them on.
std::vector<std::string> woodcuttingModifierChipLabels(const WoodcuttingSettings& settings);

// The banners above the tables; each is absent while its condition is false.
std::optional<std::string> targetReachedBanner(const WoodcuttingSettings& settings);
std::optional<std::string> minimumTreeLevelBanner(const WoodcuttingSettings& settings);
std::optional<std::string> guildRequirementBanner(const WoodcuttingSettings& settings);

}  // namespace quillmere::woodcutting
