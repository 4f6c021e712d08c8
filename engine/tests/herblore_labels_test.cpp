#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmere/herblore/labels.h"

namespace quillmere::herblore {
namespace {

// The texts that count, at 0, 1 and 2, are in counted_texts_test.cpp.
TEST(HerbloreLabels, FiguresNameWhatTheyAre) {
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {ignoredItemsLabel(1234), "1,234 non-herb items ignored"},
      {farmableMonstersLine(225), "225 farmable monsters"},
      {xpPerKillBadge(228.6), "229 xp/kill"},
      {refiningLabel(12.25), "Refining \u00b7 12.3 leftover herbs"},
      // Paste from herbs and paste on hand, not herbs.
      {pasteSourcesLine(1600, 9276), "1,600 from herbs \u00b7 9,276 in bank"},
      {recipeCountLabel(404.73), "\u00d7405"},
      // Herblore XP per hour from each, not potions.
      {bankSetupHint({57252.4, 0, 57252.4}), "57,252 from potions + 0 from Mixology"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(HerbloreLabels, ListsShowTheFirstFewThenAnEllipsis) {
  std::vector<HerbishItem> items;
  for (int i = 1; i <= 7; ++i) items.push_back({1000.0 + i, "Odd herb " + std::to_string(i), 1});
  // Two items stay below the limit of six names, so no ellipsis follows; the seven below exceed
  // it.
  EXPECT_EQ(unrecognizedHerbishNames({items.begin(), items.begin() + 2}),
            "Odd herb 1 (#1001), Odd herb 2 (#1002)");
  EXPECT_EQ(
      unrecognizedHerbishNames(items),
      "Odd herb 1 (#1001), Odd herb 2 (#1002), Odd herb 3 (#1003), Odd herb 4 (#1004), Odd herb 5 (#1005), "
      "Odd herb 6 (#1006)\u2026");
  // Ids too long for the shortest form keep their digits, as the pages' script writes them.
  EXPECT_EQ(unrecognizedHerbishNames(
                {{1e16, "Odd herb", 1}, {12345678901234567.0, "Odd herb", 1}, {1e21, "Odd herb", 1}}),
            "Odd herb (#10000000000000000), Odd herb (#12345678901234568), Odd herb (#1e+21)");

  // The number counts kinds of herb, not units: 87 ranarr are "1 herb". The second case names four
  // herbs and still counts all five.
  EXPECT_EQ(leftoverHerbsLine({{"ranarr", 87}}), "1 herb \u2192 Mixology (Ranarr weed)");
  EXPECT_EQ(
      leftoverHerbsLine({{"guam", 1}, {"marrentill", 1}, {"tarromin", 1}, {"harralander", 1}, {"ranarr", 1}}),
      "5 herbs \u2192 Mixology (Guam leaf, Marrentill, Tarromin, Harralander\u2026)");
}

}  // namespace
}  // namespace quillmere::herblore
