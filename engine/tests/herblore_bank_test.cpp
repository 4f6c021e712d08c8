#include <gtest/gtest.h>

#include <string>

#include "quillmere/herblore/bank.h"

namespace quillmere::herblore {
namespace {

TEST(HerbloreParseBank, LinesThatAreRowsAndLinesThatAreNot) {
  const struct {
    const char* line;
    bool row;
    const char* name;
    double qty;
  } cases[] = {
      {"207\tGrimy ranarr weed\t1,499,195", true, "Grimy ranarr weed", 1499195},
      {"  207   Grimy ranarr weed   12  ", true, "Grimy ranarr weed", 12},
      {"207  12", true, "", 12},
      {"0207\tGrimy ranarr weed\t,", true, "Grimy ranarr weed", 0},
      {"207\tRanarr 2 seed 3\t5", true, "Ranarr 2 seed 3", 5},
      {"207 12", false, "", 0},
      {"207\tGrimy ranarr weed\t12k", false, "", 0},
      {"Grimy ranarr weed\t12", false, "", 0},
      {"207Grimy\tranarr\t12", false, "", 0},
      {"207\tGrimy\rranarr\t12", false, "", 0},
      {"Item id\tItem name\tItem quantity", false, "", 0},
      {"207\xC2\xA0Grimy ranarr weed\xE3\x80\x80 9", true, "Grimy ranarr weed", 9},
  };
  for (const auto& c : cases) {
    const ParseResult result = parseBank(c.line);
    EXPECT_EQ(result.skippedCount, c.row ? 0 : 1) << c.line;
    if (!c.row) continue;
    ASSERT_EQ(result.items.size(), 1u) << c.line;
    EXPECT_EQ(result.items[0].id, 207);
    EXPECT_EQ(result.items[0].name, c.name);
    EXPECT_EQ(result.items[0].qty, c.qty);
  }
}

TEST(HerbloreParseBank, CoinsWithSpacesAndLineEnds) {
  const ParseResult coins = parseBank("995 Coins 1 499 195");
  EXPECT_EQ(coins.skippedCount, 0);
  EXPECT_EQ(coins.ignoredCount, 1);
  const ParseResult lines = parseBank(
      "\r\n\n207\tGrimy ranarr weed\t3\r\n\r\n   \n\xEF\xBB\xBF"
      "5295\tRanarr seed\t4\r");
  ASSERT_EQ(lines.items.size(), 2u);
  EXPECT_EQ(lines.skippedCount, 0);
  EXPECT_EQ(lines.items[1].cls.kind, ItemKind::Seed);
  EXPECT_EQ(lines.items[1].cls.herbId, "ranarr");
}

TEST(HerbloreParseBank, MergesIdsAndClassifiesByIdOnly) {
  const ParseResult result = parseBank(
      "207\tGrimy ranarr weed\t12\n"
      "99999\tRanarr seed\t3\n"
      "207\tsomething else\t1,000\n"
      "99998\tDwarf weed seed\t3\n"
      "5281\tGrimy guam leaf\t8\n"
      "257\tRANARR WEED (clean, renamed)\t2\n"
      "30005\tMox paste\t10\n"
      "99997\tGRIMY Thing\t1\n"
      "99996\tnettle potion (unf)\t1\n"
      "99995\tKwuarm\t1\n"
      "99994\tranarr  seed\t1\n"
      "99999\tRanarr seed\t2\n");
  ASSERT_EQ(result.items.size(), 3u);
  EXPECT_EQ(result.items[0].name, "Grimy ranarr weed");
  EXPECT_EQ(result.items[0].qty, 1012);
  EXPECT_EQ(result.items[0].cls.kind, ItemKind::Grimy);
  EXPECT_EQ(result.items[1].cls.kind, ItemKind::Clean);
  EXPECT_EQ(result.items[2].cls.kind, ItemKind::Mox);
  EXPECT_EQ(result.items[2].cls.herbId, "");
  ASSERT_EQ(result.unrecognizedHerbish.size(), 4u);
  EXPECT_EQ(result.unrecognizedHerbish[0].name, "Ranarr seed");
  EXPECT_EQ(result.unrecognizedHerbish[0].qty, 5);
  EXPECT_EQ(result.unrecognizedHerbish[1].name, "GRIMY Thing");
  EXPECT_EQ(result.unrecognizedHerbish[2].name, "nettle potion (unf)");
  EXPECT_EQ(result.unrecognizedHerbish[3].name, "Kwuarm");
  // "Dwarf weed seed" (two words), 5281 (classed ignore) and "ranarr  seed".
  EXPECT_EQ(result.ignoredCount, 3);
}

TEST(HerbloreParseBank, HugeNumbersAreSkippedOrKeptAsTheyRead) {
  const std::string hugeId(400, '9');
  const ParseResult huge = parseBank(hugeId + "\tGrimy x\t5\n207\tGrimy ranarr weed\t" + hugeId);
  EXPECT_EQ(huge.skippedCount, 2);
  const ParseResult long_ = parseBank("207\tGrimy ranarr weed\t12345678901234567890");
  ASSERT_EQ(long_.items.size(), 1u);
  EXPECT_EQ(long_.items[0].qty, 12345678901234567890.0);
}

}  // namespace
}  // namespace quillmere::herblore
