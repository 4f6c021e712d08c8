#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "quillmere/herblore/allocation.h"

namespace quillmere::herblore::bench {

// The Bank XP page's example export.
inline const std::string EXAMPLE_BANK =
    "207\tGrimy ranarr weed\t87\n3051\tGrimy snapdragon\t40\n217\tGrimy dwarf weed\t51\n"
    "205\tGrimy harralander\t130\n5295\tRanarr seed\t60\n5300\tSnapdragon seed\t24\n5304\tTorstol seed\t12\n"
    "97\tHarralander potion (unf)\t24\n269\tTorstol\t31\n30007\tAga paste\t9276\n30009\tLye paste\t6410\n"
    "231\tSnape grass\t229\n995\tCoins\t1499195\n";

// A bank export as a player's whole bank gives it (bank_export_2000.tsv): a
// header and 1,999 item rows with CRLF line ends, 26 of them herbs, seeds,
// unfinished potions or paste.
inline std::string largeBank() {
  std::ifstream file(QUILLMERE_BANK_EXPORT, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " QUILLMERE_BANK_EXPORT);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline AllocationOptions defaultBankSetup() { return {defaultEnabledPotionIds(), {}, 99, false}; }
inline AllocationOptions everyPotionDisabled() { return {{}, {}, 99, false}; }

}  // namespace quillmere::herblore::bench
