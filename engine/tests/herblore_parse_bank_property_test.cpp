// Random text thrown at parseBank: it must return, and never report more
// items than there are lines. The alphabet leans on the characters the row
// pattern cares about (digits, commas, tabs, spaces, line breaks, multi-byte
// white space) plus arbitrary bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/compute.h"

namespace quillmere::herblore {
namespace {

// Joins 0 to 60 random pieces, so rows that are nearly valid turn up far more often than in plain
// random bytes.
std::string randomText(std::mt19937_64& random) {
  static const std::string pieces[] = {"0",
                                       "7",
                                       "207",
                                       "5295",
                                       "30007",
                                       ",",
                                       "\t",
                                       " ",
                                       "\n",
                                       "\r",
                                       "\r\n",
                                       "a",
                                       "Grimy ",
                                       "ranarr",
                                       " seed",
                                       "k",
                                       "\xC2\xA0",
                                       "\xE2\x80\xA8",
                                       "\xEF\xBB\xBF",
                                       "\xFF",
                                       "\xC3",
                                       "(unf)",
                                       "-"};
  std::uniform_int_distribution<int> length(0, 60);
  // The upper bound is inclusive, so 23 pieces give 24 outcomes: 0 to 22 pick a piece and 23,
  // which is no valid index, stands for one arbitrary byte.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces));
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text;
  for (int i = length(random); i > 0; --i) {
    const std::size_t choice = pick(random);
    text += choice < std::size(pieces) ? pieces[choice] : std::string(1, static_cast<char>(byte(random)));
  }
  return text;
}

TEST(HerbloreParseBankProperty, NeverFailsAndNeverCountsMoreItemsThanLines) {
  // The fixed seed repeats the same texts on each run, so a failing round can be reproduced.
  std::mt19937_64 random(5);
  const BankSettings settings{FarmingSetup{}, AllocationOptions{defaultEnabledPotionIds(), {}, 99, false}};
  for (int round = 0; round < 20000; ++round) {
    const std::string text = randomText(random);
    const ParseResult result = parseBank(text);
    // Text without a line feed is still one line, even when empty. A lone carriage return adds
    // none, so the parser may not report extra rows for it.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const std::size_t reported = result.items.size() + result.unrecognizedHerbish.size() +
                                 static_cast<std::size_t>(result.ignoredCount);
    // Skipped lines join the sum because a line may land in one group at most; counting it twice
    // could break the bound.
    ASSERT_LE(reported + static_cast<std::size_t>(result.skippedCount), lines) << text;
    for (const BankItem& item : result.items) ASSERT_GE(item.qty, 0);
    // The full calculation runs in every 50th round only, 400 of the 20000.
    if (round % 50 == 0) {
      const ComputeResult computed = compute(text, settings);
      ASSERT_GE(computed.grandTotal, 0) << text;
    }
  }
}

}  // namespace
}  // namespace quillmere::herblore
