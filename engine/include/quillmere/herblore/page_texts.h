#pragma once

#include <string_view>

#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

// Paragraphs of the Bank XP page's About section that state a figure of the
// model; the asserts (and herblore_bank_page_test.cpp for the computed yield)
// tie each figure to the engine.

static_assert(COMPOST_LIVES[0] == 3 && COMPOST_LIVES[1] == 4 && COMPOST_LIVES[2] == 5 &&
                  COMPOST_LIVES[3] == 6,
              "update the seed yield paragraph");
inline constexpr std::string_view SEED_YIELD_PARAGRAPH =
    "Seeds are converted to expected herbs with the OSRS Wiki farming yield model: the chance to save a "
    "harvest life scales with your Farming level, you get 3, 4, 5, or 6 lives depending on compost tier, and "
    "magic secateurs add 10%. A ranarr seed at Farming 99 with ultracompost and secateurs averages about 9.2 "
    "herbs.";

}  // namespace quillmere::herblore
