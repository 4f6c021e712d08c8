/*
 * Holds the fixed prose of the Vale Totems page as compile-time constants: an introduction, an
 * explanation of the run model and a list of questions with answers. The figures in the prose are
 * typed by hand, so the static assertions tie some of them to the constants in data.h and stop the
 * build when those change. Only the questions are a described record, which lets the JSON writer
 * turn them into objects; the rest is plain text.
 */
#pragma once

#include <array>
#include <string_view>

#include "quillmere/core/fields.h"
#include "quillmere/fletching/data.h"

namespace quillmere::fletching {

// The explanatory section under the Vale Totems table. The model figures it
// quotes (XP per hour, chop rate, the knife's gain) are checked against the
// model by the tests.
static_assert(TOTEMS_PER_RUN_FULL == 8 && TOTEMS_PER_RUN_PARTIAL == 5 && LOGS_PER_TOTEM == 5,
              "update the run shapes below");
// The text quotes seconds for the full run and for banking only, so the partial run's 180 seconds
// need no check here.
static_assert(RUN_SECONDS_FULL == 270 && BANKING_SECONDS_PER_RUN == 50, "update the run seconds below");
// One saving is quoted for both run shapes, so 270 - 250 and 180 - 160 must both stay 20.
static_assert(RUN_SECONDS_FULL - RUN_SECONDS_FULL_WITH_KNIFE == 20 &&
                  RUN_SECONDS_PARTIAL - RUN_SECONDS_PARTIAL_WITH_KNIFE == 20,
              "update the knife's saving below");

inline constexpr std::string_view VALE_TOTEMS_ABOUT_HEADING = "About the Vale Totems calculator";

inline constexpr std::string_view VALE_TOTEMS_ABOUT_TEXT =
    "Fletching XP per hour at Vale Totems for every log type: either carving banked logs, or chopping the "
    "logs during the activity (self-sufficient mode), where your Woodcutting level and axe decide the pace. "
    "Handy for ironmen weighing whether to bank logs first or train Woodcutting and Fletching together.";

inline constexpr std::string_view VALE_TOTEMS_RUN_MODEL_HEADING = "How the run model works";

// Adjacent literals join into one string, so the comma after "redwood." is what separates the two
// paragraphs. Without it the array would still compile, with an empty second entry. The log counts
// are sites times logs per totem: 8 x 5 = 40 and 5 x 5 = 25.
inline constexpr std::array<std::string_view, 2> VALE_TOTEMS_RUN_MODEL_PARAGRAPHS = {
    "A full run covers 8 totem sites and 40 logs in roughly 270 seconds of carving, plus about 50 seconds of "
    "banking between runs in banked mode; a partial run covers 5 sites and 25 logs. A fletching knife trims "
    "about 20 seconds off each run, and carving decorations en route adds XP per run. Banked rates are "
    "calibrated against the OSRS Wiki's observed ranges, from about 23,000 XP per hour on oak up to about "
    "341,000 on redwood.",
    "Self-sufficient mode inserts a gathering phase into each cycle: the chop rate comes from your "
    "Woodcutting level and axe success chance (yew with a dragon axe at level 99 chops about 281 logs per "
    "hour), so the tool reports both the Fletching and the Woodcutting XP per hour of the combined loop. The "
    "axe automatically resolves to the best one you can actually swing at your level, and redwood is "
    "banked-only, since those trees cannot be chopped in the valley.",
};

struct ValeTotemsQuestion {
  std::string_view question;
  std::string_view answer;

  static constexpr auto fields() {
    return fieldList(field("question", &ValeTotemsQuestion::question),
                     field("answer", &ValeTotemsQuestion::answer));
  }
};

// The array's size follows from its entries. For the knife answer, a banked full cycle falls from
// 270 + 50 = 320 to 300 seconds, about 6.7% more runs per hour.
inline constexpr std::array VALE_TOTEMS_FAQ = {
    ValeTotemsQuestion{
        "Which log gives the best Fletching XP?",
        "With banked logs, the highest tier you can supply; redwood tops the table. Self-sufficient, the "
        "answer depends on your Woodcutting: higher logs carve for more XP but chop slower, and the table "
        "shows the crossover for your exact level and axe."},
    ValeTotemsQuestion{
        "Is the fletching knife worth bringing?",
        "Yes. The 20 seconds saved per run compound into several percent more runs per hour, in "
        "both modes."},
    ValeTotemsQuestion{"Is the data live?",
                       "No. Totem XP, decoration XP, and rates are verified against the OSRS Wiki and "
                       "hardcoded, so the page works offline."},
};

}  // namespace quillmere::fletching
