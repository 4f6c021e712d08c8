/*
 * Keeps the wording of the Blast Furnace page together and stops the build when certain figures
 * quoted in it drift from blast_furnace_data.h. Fixed texts are string_views over literals, while
 * the penalty button label and the penalty paragraph are built as strings by functions because
 * they contain numbers supplied or computed at run time. Some constants are fragments meant to be
 * joined to a neighbour, which explains their leading separators and trailing spaces.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "quillmere/smithing/blast_furnace_data.h"
#include "quillmere/smithing/labels.h"

namespace quillmere::smithing {

// Texts of the Blast Furnace page. "·" is U+00B7, "→" U+2192, "×" U+00D7.

inline constexpr std::string_view BLAST_FURNACE_RATE_TABLE_TITLE = "Rate table";
// Adjacent literals are joined with nothing between them, so the space ending each piece belongs
// to the text; without it "target" and "level" would run together. The same holds for the other
// split texts below.
inline constexpr std::string_view BLAST_FURNACE_RATE_TABLE_DESCRIPTION =
    "One row per bar Ordan can supply, in fixed XP/h order, with hours and total gp run to your target "
    "level. "
    "The Giant Dwarf is required to use the Blast Furnace.";
inline constexpr std::string_view BLAST_FURNACE_PENALTY_NOTE =
    "the model's one load-bearing assumption: it slows both the ore-buy and smelt rates";

// The selection column has no title; "Select" is its accessible name.
inline constexpr std::array<std::string_view, 8> BLAST_FURNACE_COLUMNS = {
    "Select", "Bar", "Bars/h", "XP/h", "Total gp/h", "gp/XP", "Hours", "Total gp"};
// An identifier rather than a shown text. HTML radio inputs that share a name allow one choice
// among them, so the rows of the table need the same value.
inline constexpr std::string_view BLAST_FURNACE_RADIO_GROUP = "bf-bar";
inline constexpr std::string_view GAUNTLETS_BADGE_LABEL = "gauntlets";
inline constexpr std::string_view NO_GAUNTLETS_BADGE_LABEL = "no gauntlets";

inline constexpr std::string_view ORE_SHOPPING_LIST_TITLE = "Ore shopping list";
// States the same rule as BlastFurnacePlan::bars; if the last bar is ever counted differently,
// this sentence has to change with it.
inline constexpr std::string_view ORE_SHOPPING_LIST_DESCRIPTION =
    "Exactly what to buy from Ordan for the selected bar; counts include the final partial bar.";
inline constexpr std::string_view ORE_SHOPPING_LIST_NO_PICK =
    "Pick a bar above to see your ore shopping list.";
// Covers a different case from the line above: here the target is already reached, so picking
// another bar would not fill the list.
inline constexpr std::string_view ORE_SHOPPING_LIST_TARGET_REACHED =
    "You're already there, nothing to buy. Raise the target level in Settings \u2192 Levels & target to plan "
    "a "
    "Blast Furnace push.";
inline constexpr std::string_view ORE_SELLER_HEADING = "Ore seller (Ordan)";
inline constexpr std::string_view ORE_SELLER_PLACE = "Blast Furnace, Keldagrim (bank chest in the same room)";
// The size is written out, so a fifth title fails to compile, but removing one leaves an empty
// view at the end unless the 4 is lowered too.
inline constexpr std::array<std::string_view, 4> ORE_SHOPPING_COLUMNS = {"Ore", "Buy", "Worlds", "gp"};

// The prose does not always use the constant's own unit: 15,000 gp per hour appears as 2,500 gp
// per 10 minutes (6 × 2,500), and the charos rate of 7,500 only as "halved". When this fires,
// search for the converted wording as well as the number.
static_assert(COFFER_GP_PER_HOUR == 72000 && FOREMAN_FREE_LEVEL == 60 && FOREMAN_GP_PER_HOUR == 15000 &&
                  FOREMAN_GP_PER_HOUR_CHAROS == 7500 && DEFAULT_PENALTY == 20 && PENALTY_MAX == 50,
              "update the figures written out in the Blast Furnace texts");
// Evaluated at compile time, where dereferencing a null pointer or an empty optional is an error,
// so removing the gold row or its gauntlets XP also stops the build. Exact comparison of doubles
// works because both sides come from the same decimal literals.
static_assert(findBlastFurnaceBar("gold")->xpPerBar == 22.5 &&
                  *findBlastFurnaceBar("gold")->xpWithGauntlets == 56.2,
              "update the gold XP written out in the Blast Furnace texts");

inline constexpr std::string_view ORE_GP_LABEL = "Ore gp";
inline constexpr std::string_view COFFER_GP_LABEL = "Coffer gp";
inline constexpr std::string_view FOREMAN_GP_LABEL = "Foreman gp";
inline constexpr std::string_view FOREMAN_GP_NOTE = "below level 60";
// Starts with its own separator so that it can follow FOREMAN_GP_NOTE directly: "below level 60 ·
// halved by ring of charos (a)".
inline constexpr std::string_view FOREMAN_CHAROS_NOTE = " \u00b7 halved by ring of charos (a)";
inline constexpr std::string_view TOTAL_GP_LABEL = "Total";
inline constexpr std::string_view BLAST_FURNACE_FOOTER =
    "The Giant Dwarf required \u00b7 official Blast Furnace world (72,000 gp/h coffer) assumed \u00b7 ice "
    "gloves "
    "or a bucket of water to collect the bars";
// Continues BLAST_FURNACE_FOOTER, which for that reason ends without a full stop; a full stop
// added there would land in the middle of the joined line.
inline constexpr std::string_view BLAST_FURNACE_GAUNTLETS_FOOTER =
    " \u00b7 goldsmith gauntlets must be worn at the XP drop";

inline constexpr std::string_view BLAST_FURNACE_ABOUT_HEADING = "About the Blast Furnace calculator";
inline constexpr std::string_view BLAST_FURNACE_ABOUT_INTRO =
    "Ironman-honest Blast Furnace numbers: buy ore from Ordan, smelt it, and see real XP per hour, gp per "
    "hour, "
    "and gp per XP for every bar, plus a full plan (ores to buy, total cost, hours) to reach a target "
    "Smithing "
    "level. Most published Blast Furnace rates assume a main buying ore off the Grand Exchange; this models "
    "the "
    "loop an ironman actually runs.";
inline constexpr std::string_view BLAST_FURNACE_RATES_HEADING = "How the rates are computed";
// The coal figures restate COAL's count of 1 for steel and the 2 in MITHRIL_BAR_ORES. The asserts
// above do not cover them, so update this text by hand when those counts change.
inline constexpr std::string_view BLAST_FURNACE_COSTS_PARAGRAPH =
    "Costs include the ore itself, the Blast Furnace coffer fee of 72,000 gp per hour, and, below Smithing "
    "60, "
    "the foreman's fee of 2,500 gp per 10 minutes, halved if you charm him with a Ring of charos. Goldsmith "
    "gauntlets raise gold XP from 22.5 to 56.2 per bar, and the coal bag matters for coal-hungry bars (steel "
    "needs one coal per bar, mithril two) while doing nothing for iron or gold.";
// The fee rule matches the separate hoursBelow60 in BlastFurnacePlan. For a plan of 10 hours with
// 2 of them below level 60, the foreman costs 2 × 15,000 = 30,000 gp, not 150,000.
inline constexpr std::string_view BLAST_FURNACE_PLAN_PARAGRAPH =
    "Plan mode picks a bar and a target level, then produces the exact ore shopping list, the projected "
    "hours, "
    "and the total gp, counting the foreman fee only for the stretch of the journey below level 60.";
inline constexpr std::string_view BLAST_FURNACE_FAQ_RATES_QUESTION =
    "Why are these rates lower than the wiki's?";
inline constexpr std::string_view BLAST_FURNACE_FAQ_RATES_ANSWER =
    "Wiki rates assume unlimited GE ore and no buying overhead. Here the ore comes from Ordan at ironman "
    "prices "
    "and speed, so both the XP per hour and the gp per XP reflect what you will actually experience.";
inline constexpr std::string_view BLAST_FURNACE_FAQ_BAR_QUESTION = "Which bar should I pick?";
// The answer runs on into a link to the Giants' Foundry planner and a full stop.
inline constexpr std::string_view BLAST_FURNACE_FAQ_BAR_ANSWER =
    "Gold with goldsmith gauntlets is the fastest XP; iron is the cheapest per XP early on. The table sorts "
    "it "
    "out for your levels. If you would rather train at Giants' Foundry with shop-bought meltables, compare "
    "with "
    "the ";
inline constexpr std::string_view GIANTS_FOUNDRY_LINK_TEXT = "Giants' Foundry planner";
// A path from the site root without a host, so it works wherever the site is served but must
// follow the planner page if its route changes.
inline constexpr std::string_view GIANTS_FOUNDRY_HREF = "/smithing/giants-foundry";
inline constexpr std::string_view BLAST_FURNACE_FAQ_LIVE_QUESTION = "Is the data live?";
// This stays true only while the prices remain constants in blast_furnace_data.h; a changed price
// reaches the page through a rebuild.
inline constexpr std::string_view BLAST_FURNACE_FAQ_LIVE_ANSWER =
    "No. Ordan's stock and prices are verified against the OSRS Wiki and hardcoded, so the page works "
    "offline "
    "and never makes requests.";

// "Ironman penalty: 20% · edit"
std::string penaltyButtonLabel(int penaltyPercent);

// The penalty paragraph, with gold's bars per hour at 0% and at the default
// penalty as the model gives them with goldsmith gauntlets, the way gold is
// smelted. The example does not follow the switch on screen: every reader
// gets the same text.
std::string blastFurnacePenaltyParagraph();

}  // namespace quillmere::smithing
