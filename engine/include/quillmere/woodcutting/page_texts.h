/*
 * Holds fixed page texts as compile-time constants and stops the build when a model constant moves
 * away from a figure written in them. Most asserts compare a constant with the value its text was
 * written for and do not read the text, so rewording a figure alone goes unnoticed. The guild
 * shortfalls are checked the other way, by searching two texts for the same wording.
 */
#pragma once

#include <string_view>

#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/labels.h"

namespace quillmere::woodcutting {

// The texts of the settings dialog and the explanatory sections that state a
// figure of the model. The pages show them as they are; the asserts tie each
// figure to its constant.

static_assert(LUMBERJACK_OUTFIT_XP_FACTOR == 1.025 && LUMBERJACK_OUTFIT_WOODCUTTING_LEVEL == 44,
              "update the outfit hint");
inline constexpr std::string_view LUMBERJACK_OUTFIT_HINT =
    "+2.5% Woodcutting XP, needs 44 Woodcutting to equip";

// The == on doubles holds while the constants have exactly these literal values; one computed
// another way could differ in the last bit and stop the build.
static_assert(FORESTERS_RATIONS_XP_FACTOR == 1.1 && FORESTERS_RATIONS_YIELD_FACTOR == 0.8,
              "update the rations hint and the kept-logs paragraph");
// 1.1 gives the +10%, and 1 - 0.8 gives the 20% chance of no log.
inline constexpr std::string_view FELLING_AXE_RATIONS_HINT =
    "+10% XP per successful chop, 20% chance of no log; one ration per chop";

// 4 ticks of 0.6 seconds each: one roll every 2.4 seconds.
static_assert(ROLLS_PER_HOUR == 1500 && GUILD_INVISIBLE_LEVEL_BOOST == 7, "update the chop-model paragraph");
// 3600 / 2.4 = 1500, so the assert on rolls per hour covers the timing. The part beyond 99 matters
// from base level 93, where 93 + 7 = 100; base 99 rolls at 106.
inline constexpr std::string_view CHOP_MODEL_ROLL_PARAGRAPH =
    "While you chop, the game rolls for a log every 4 ticks (2.4 seconds), and the success chance "
    "interpolates "
    "between the OSRS Wiki's published values for your axe at levels 1 and 99. Inside the guild an invisible "
    "+7 "
    "raises the roll, and the same formula extrapolates linearly past level 99; that beyond-99 arithmetic is "
    "chart-derived wiki behavior rather than a quoted mechanic. The boost never unlocks a tree: cut "
    "requirements "
    "always check your base level.";

inline constexpr std::string_view CHOP_MODEL_RATES_PARAGRAPH =
    "Rates are ideal continuous chop rates, as if a tree were always in front of you. Against the wiki's "
    "published guild rates that runs about 8% high on yew, 12% on redwood, and 22% on magic, the cost of "
    "tree "
    "falls, respawns, and walking between trees, so treat the hours as a best case.";

// The footnote and the paragraph give the same shortfalls of the published rates.
constexpr bool statesGuildRateShortfalls(std::string_view text) {
  // Two searches are needed because the texts differ after the first figure: one says "8% lower on
  // yew", the other "8% high on yew". A changed percentage has to be edited in both texts and
  // here.
  return text.find("about 8% ") != std::string_view::npos &&
         text.find(" on yew, 12% on redwood, and 22% on magic") != std::string_view::npos;
}
static_assert(statesGuildRateShortfalls(IDEAL_RATE_DOWNTIME_LINE) &&
              statesGuildRateShortfalls(CHOP_MODEL_RATES_PARAGRAPH));

// A batch of 1,000 kept logs takes 1,000 / 0.8 = 1,250 chops and as many rations. The 80% is
// covered by the assert above the rations hint.
inline constexpr std::string_view KEPT_LOGS_PARAGRAPH =
    "With a felling axe and forester's rations, every successful chop grants XP but only 80% of chops yield "
    "a "
    "log, so the quantity you enter counts KEPT logs: the hours divide it by kept logs per hour, and the "
    "footnote states how many chops (and rations) the batch takes. Without rations, kept logs per hour "
    "equals "
    "the chop rate and chops equal logs exactly.";

// Compares the number only; the text spells it "5,000", with a separator.
static_assert(GATHER_QUANTITY_DEFAULT == 5000, "update the Gather Time introduction");
inline constexpr std::string_view GATHER_TIME_INTRO =
    "How long it takes to gather a set number of logs of each wood, at your Woodcutting level and axe, "
    "inside "
    "or outside the Woodcutting Guild. Say you need 5,000 yew logs for fletching: set the quantity, and "
    "every "
    "row shows the hours at the tree, the XP you gain on the way, and the level you finish at.";

// The +7 here is the same boost asserted above the chop-model paragraph, so a new value means
// editing this text too.
inline constexpr std::string_view GATHER_FASTEST_TREE_ANSWER =
    "Read the Hours column for the wood you actually need; the table does not substitute one log for "
    "another. "
    "If any wood will do, the highest kept logs per hour at your level wins, and the guild toggle shows how "
    "much "
    "the +7 shortens the grind.";

}  // namespace quillmere::woodcutting
