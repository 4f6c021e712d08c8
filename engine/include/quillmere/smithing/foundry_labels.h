/*
 * Supplies fixed wording as compile-time constants, with no formatting or logic of its own.
 * Sentences shown in parts are cut so that the space at each join belongs to the plain piece, and
 * the parts can be joined in order without adding separators. Numbers written into the prose
 * cannot follow the planner's constants, so static assertions tie several of them together and
 * stop the build when they drift apart. The views point at string literals, which last for the
 * whole run, so they can be copied and kept without owning anything.
 */
#pragma once

#include <array>
#include <string_view>

#include "quillmere/smithing/foundry_data.h"
#include "quillmere/smithing/labels.h"

namespace quillmere::smithing {

// Texts of the Giants' Foundry page. "·" is U+00B7, "→" U+2192, "−" U+2212,
// "×" U+00D7, "≈" U+2248.

inline constexpr std::string_view FOUNDRY_TARGET_REACHED_LINE =
    "Raise the target level in Settings \u2192 Levels & target to plan your next Giants' Foundry push.";
// Ends in a space because the amount follows directly, as in "· 735,216 XP needed".
inline constexpr std::string_view FOUNDRY_XP_LINE_PREFIX = "Smithing XP from selected strategies \u00b7 ";
// Swords, Hours and Net gp have no hint text here; SummaryTile::hint is optional, so a tile can go
// without one.
inline constexpr std::string_view SWORDS_TILE_LABEL = "Swords";
inline constexpr std::string_view HOURS_TILE_LABEL = "Hours";
inline constexpr std::string_view TO_SPEND_TILE_LABEL = "To spend";
inline constexpr std::string_view TO_SPEND_TILE_HINT = "gp \u00b7 after owned bars";
inline constexpr std::string_view GP_BACK_TILE_LABEL = "Gp back";
inline constexpr std::string_view GP_BACK_TILE_HINT = "commissions, auto-banked";
inline constexpr std::string_view NET_GP_TILE_LABEL = "Net gp";
inline constexpr std::string_view REPUTATION_TILE_LABEL = "Reputation";
inline constexpr std::string_view REPUTATION_TILE_HINT = "free by-product";

// Guards only the 15. The 6,000 XP is plain text to be kept by hand; on the game's XP table it is
// level 22, hence "past the requirement".
static_assert(FOUNDRY_MIN_LEVEL == 15, "update the level written out in the minimum-level footer");
inline constexpr std::string_view MINIMUM_LEVEL_FOOTER_EMPHASIS =
    "Giants' Foundry requires the Sleeping Giants quest";
inline constexpr std::string_view MINIMUM_LEVEL_FOOTER_REST =
    " (15 Smithing), and the quest itself awards 6,000 Smithing XP, which takes you past the requirement.";
inline constexpr std::string_view RESELECTION_FOOTER_EMPHASIS = "A selected strategy needs re-selection";
// Reads on through the next two constants as one sentence. The emphasised middle part has no outer
// spaces, so the emphasis covers words only.
inline constexpr std::string_view NO_PICK_FOOTER_BEFORE = "Totals appear once you ";
inline constexpr std::string_view NO_PICK_FOOTER_EMPHASIS = "pick a strategy for each level band";
inline constexpr std::string_view NO_PICK_FOOTER_AFTER = " below; the tool never auto-selects an alloy.";

inline constexpr std::string_view STRATEGY_CARD_TITLE = "Strategy by level band";
// By this formula a sword of 15,690 XP brings in 31,380 gp, so materials of 20,000 gp leave a net
// of 11,380.
inline constexpr std::string_view STRATEGY_CARD_DESCRIPTION =
    "One pick per band; the tool never auto-selects an alloy. Gp columns are per sword, band net is over the "
    "whole band; net gp = 2 \u00d7 XP \u2212 materials.";
inline constexpr std::string_view SORT_LABEL = "Sort";
inline constexpr std::string_view BEST_NET_BUTTON_LABEL = "Use best net for every band";
static_assert(GROG_LEVEL_BOOST == 4, "update the grog badge");
inline constexpr std::string_view GROG_BADGE_LABEL = "grog: \u22124 lvl";
// The first column has no title; "Select" is its accessible name.
inline constexpr std::array<std::string_view, 11> STRATEGY_COLUMNS = {
    "Select", "Alloy",   "Quality", "XP/sword", "Swords",  "Hours",
    "Mat gp", "Gp back", "Net gp",  "gp/XP",    "Band net"};

inline constexpr std::string_view SHOPPING_LIST_TITLE = "Shopping list";
inline constexpr std::string_view SHOPPING_LIST_DESCRIPTION =
    "Exactly what to buy, shop by shop, split per band so you can shop in phases as commissions replenish "
    "gp. "
    "Counts already deduct your owned bars.";
// Speaks for the whole card, whereas the two texts after it explain a single picked band with no
// purchases.
inline constexpr std::string_view SHOPPING_LIST_EMPTY =
    "No strategies selected yet. Pick one per band above to build the shopping list.";
inline constexpr std::string_view COVERED_BY_OWNED_BARS =
    "Nothing to buy; this band is covered by your owned bars.";
// Differs from the owned-bars case: surplus XP from the earlier band already spans this one, so
// there are no swords to make, not merely no bars to buy.
inline constexpr std::string_view COVERED_BY_CARRIED_XP =
    "Nothing to buy; this band is covered by XP carried from the previous band.";
inline constexpr std::string_view AGGREGATE_HEADING = "All bands, aggregate";
// Visits cannot be added up across bands because each band rounds up to whole visits. With 5 in
// stock per visit, two bands needing 6 each take 2 + 2 = 4 visits, but the merged 12 take 3.
inline constexpr std::string_view AGGREGATE_NOTE = "merged per shop & item, visits recomputed";
inline constexpr std::string_view LEFTOVER_LINE_PREFIX =
    "Leftover bars (purchase overshoot + unused owned): ";
inline constexpr std::string_view TOTAL_TO_SPEND_LABEL = "Total to spend";
inline constexpr std::string_view PAYS_BACK_LABEL = "Minigame pays back";
inline constexpr std::string_view NET_LABEL = "Net";
inline constexpr std::string_view SHOPPING_TIME_LABEL = "Shopping time";
// The restock note rests on this value: 250 worlds at 30 s make 7,500 s, or 2 h 5 min, just longer
// than a 2 h restock. At 28 s a lap would take 7,000 s and the claim would fail.
static_assert(SECONDS_PER_VISIT == 30, "update the seconds per visit in the restock note and the about text");
inline constexpr std::string_view RESTOCK_NOTE =
    "No restock waiting is counted: with about 250 hoppable worlds, a full lap takes over two hours at "
    "30s/visit, "
    "so even 2h-restock shops sustain continuous laps.";
inline constexpr std::string_view TIER_C_BADGE_LABEL = "tier C, no nearby bank";
// Same order as item, count, visits, gp and restock in ShopLineView. The size is explicit: an
// extra heading fails to compile, while a missing one leaves an empty title at the end.
inline constexpr std::array<std::string_view, 5> SHOP_COLUMNS = {"Item", "Buy", "Worlds", "gp", "Restock"};

inline constexpr std::string_view FOUNDRY_ABOUT_HEADING = "About the Giants' Foundry planner";
inline constexpr std::string_view FOUNDRY_ABOUT_INTRO =
    "Plan exactly what an ironman needs to buy to reach a target Smithing level at Giants' Foundry: which "
    "shops "
    "to visit, how many items to buy, how many bank-and-shop trips that takes, the total gp, and how long "
    "the "
    "whole grind lasts, counting play time and shopping time together.";
// The XP figure in the next paragraph follows the handInXp formula: 148² / 73 floors to 300, 1.5 ×
// 148 is 222, and 300 + 222 + 1 = 523, times 30, gives 15,690.
inline constexpr std::string_view FOUNDRY_WORKS_HEADING = "How the planner works";
// The hand-in XP at quality 148 is 15,690; the text rounds it.
inline constexpr std::string_view FOUNDRY_WORKS_QUALITY_PARAGRAPH =
    "Every sword uses 28 bars. Sword quality follows your mould score, your levels, and how many mistakes "
    "you "
    "make per sword, and hand-in XP scales with quality; at quality 148 a sword pays roughly 15,700 XP. "
    "Because "
    "rates change with levels and Kovac's grog brackets, the plan splits your journey into level bands and "
    "picks "
    "a metal pairing per band (the suggestion is a list, never an auto-pick; you choose the row).";
// The 28 stands in the paragraph above, the 10 and 120 in the one below.
static_assert(BARS_PER_SWORD == 28 && SECONDS_PER_VISIT_MIN == 10 && SECONDS_PER_VISIT_MAX == 120);
// One trip can buy several items, so a shop whose items need 2 and 4 visits takes 4 trips, not 6.
inline constexpr std::string_view FOUNDRY_WORKS_SHOPPING_PARAGRAPH =
    "The shopping list sources bars from meltable armour and weapons in regular shops: Cam Torum warhammers, "
    "Brian's battleaxes, Aneirin's platebodies, Horvik, Fortis, and friends. Ore shops are excluded by "
    "design. "
    "Stock limits per visit are respected, a shop's trips equal the most-demanding item it sells, and each "
    "bank-and-buy round trip defaults to 30 seconds (you can set anything from 10 to 120). Play time "
    "assumes roughly 14 swords per hour.";
// The two closing examples mirror UnlockOptions, which keeps named unlocks and the tier C switch
// apart.
inline constexpr std::string_view FOUNDRY_WORKS_OWNED_PARAGRAPH =
    "Bars you already own reduce purchases band by band, leftovers are reported instead of silently "
    "vanishing, "
    "and every row shows XP, gp cost, and the net gp after sword commissions. If a metal cannot be sourced "
    "from "
    "your unlocked shops, the row says which unlock fixes it, for example Song of the Elves or enabling "
    "tier-C "
    "shops like Scavvo's for rune.";
inline constexpr std::string_view FOUNDRY_SCOPE_HEADING = "Assumptions and scope";
// Only commas separate bullets; adjacent literals join into one, as in the third. A lost comma
// would fuse two bullets and leave the last entry empty.
inline constexpr std::array<std::string_view, 3> FOUNDRY_SCOPE_BULLETS = {
    "Refinement XP is not counted, only hand-in XP, so totals are slightly conservative.",
    "The Smiths' Uniform is noted where relevant but not modelled as a toggle.",
    "Shop stock and prices are verified against the OSRS Wiki and hardcoded, so there are no live lookups "
    "and the "
    "planner works offline.",
};
inline constexpr std::string_view FOUNDRY_FAQ_ORE_QUESTION =
    "Why not buy ore from Ordan and smelt bars instead?";
// The answer runs on into a link to the Blast Furnace calculator.
inline constexpr std::string_view FOUNDRY_FAQ_ORE_ANSWER_BEFORE =
    "That is a different training loop with its own economics; see the ";
inline constexpr std::string_view BLAST_FURNACE_LINK_TEXT = "Blast Furnace calculator";
// The leading slash makes the path resolve from the site root, whichever page shows the link.
inline constexpr std::string_view BLAST_FURNACE_HREF = "/smithing/blast-furnace";
inline constexpr std::string_view FOUNDRY_FAQ_ORE_ANSWER_AFTER =
    " for the ironman-honest version of it. This planner deliberately sticks to shop-bought meltables, which "
    "is "
    "the practical way to feed Giants' Foundry on an ironman.";
// Quotes BEST_NET_BUTTON_LABEL in lower case, so renaming the button means editing this text too.
inline constexpr std::string_view FOUNDRY_FAQ_BEST_QUESTION = "What does \"use best net for every band\" do?";
// Whole-band net can rank rows differently from net per sword. Over 60,000 XP, 10 swords of 6,000
// XP netting 1,000 gp each bring 10,000, beating 5 swords of 12,000 XP netting 1,500 each, which
// bring 7,500.
inline constexpr std::string_view FOUNDRY_FAQ_BEST_ANSWER =
    "It selects, for each level band, the pairing with the best net gp over the whole band once commissions "
    "are counted. That is usually the cheapest realistic route, though you can still pick any row manually.";

}  // namespace quillmere::smithing
