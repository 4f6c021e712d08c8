#pragma once

#include <string>

#include "quillmere/herblore/allocation.h"

namespace quillmere::herblore::bench {

// The Bank XP page's example export.
inline const std::string EXAMPLE_BANK =
    "207\tGrimy ranarr weed\t87\n3051\tGrimy snapdragon\t40\n217\tGrimy dwarf weed\t51\n"
    "205\tGrimy harralander\t130\n5295\tRanarr seed\t60\n5300\tSnapdragon seed\t24\n5304\tTorstol seed\t12\n"
    "97\tHarralander potion (unf)\t24\n269\tTorstol\t31\n30007\tAga paste\t9276\n30009\tLye paste\t6410\n"
    "231\tSnape grass\t229\n995\tCoins\t1499195\n";

// A 2,000-line export: a header, then rows of every kind, most of them items
// the calculator ignores, some repeated ids and a few lines that are not rows.
inline std::string largeBank() {
  std::string text = "Item id\tItem name\tItem quantity\r\n";
  const int herbIds[] = {199, 201, 203,  205,  207,  3049, 209, 211, 213,   3051,  215,  2485,
                         217, 219, 5291, 5295, 5300, 5304, 97,  111, 30005, 30007, 30009};
  for (int line = 1; line < 2000; ++line) {
    if (line % 97 == 0) {
      text += "not a row at all\r\n";
    } else if (line % 5 == 0) {
      text += std::to_string(herbIds[line % 23]) + "\tSome herb item\t" + std::to_string(line * 7) + "\r\n";
    } else {
      text += std::to_string(1000 + line) + "\tOther item " + std::to_string(line) + "\t1,234\r\n";
    }
  }
  return text;
}

inline AllocationOptions defaultBankSetup() { return {defaultEnabledPotionIds(), {}, 99, false}; }
inline AllocationOptions everyPotionDisabled() { return {{}, {}, 99, false}; }

}  // namespace quillmere::herblore::bench
