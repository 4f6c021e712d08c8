/*
 * Pastes small and large bank texts into parseBank and checks where each row ends up: kept as an
 * item, listed as herb-like but unknown, ignored, or skipped as no row at all. classifyItem
 * decides by id which items are kept, and names matter only for ids it doesn't know. Rows of one
 * id are merged under the first name seen, with their quantities added up to BANK_STACK_MAX.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {
namespace {

// A row is an id, a name and a quantity with blanks between them. Two blanks can enclose an empty
// name, so "207  12" is a row and "207 12" is not. Commas in a quantity are dropped, which makes a
// lone comma 0. Leading zeros of an id don't matter, and a carriage return inside a name spoils
// the row.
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
    // A line that is no row yields no item to look at.
    if (!c.row) continue;
    ASSERT_EQ(result.items.size(), 1u) << c.line;
    EXPECT_EQ(result.items[0].id, 207);
    EXPECT_EQ(result.items[0].name, c.name);
    EXPECT_EQ(result.items[0].qty, c.qty);
  }
}

TEST(HerbloreParseBank, CoinsWithSpacesAndLineEnds) {
  // Single spaces are enough when there is a name. Coins are a valid row of no interest, so they
  // are ignored and not skipped.
  const ParseResult coins = parseBank("995 Coins 1 499 195");
  EXPECT_EQ(coins.skippedCount, 0);
  EXPECT_EQ(coins.ignoredCount, 1);
  // Blank lines are not counted as skipped, and a byte order mark in the middle of the text is
  // passed over. The literal is split after \xBF because a hex escape takes in every hex digit
  // that follows, and 5295 would become part of it.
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
  // 12 from the first row and 1,000 from the third, which has another name but the same id.
  EXPECT_EQ(result.items[0].qty, 1012);
  EXPECT_EQ(result.items[0].cls.kind, ItemKind::Grimy);
  // Id 257 decides here; the altered name has no effect.
  EXPECT_EQ(result.items[1].cls.kind, ItemKind::Clean);
  EXPECT_EQ(result.items[2].cls.kind, ItemKind::Mox);
  // Paste belongs to no single herb.
  EXPECT_EQ(result.items[2].cls.herbId, "");
  // Unknown ids are listed in the order they first appear, and the match on names disregards case.
  // Ranarr seed's two rows, 3 and 2, merge into one entry.
  ASSERT_EQ(result.unrecognizedHerbish.size(), 4u);
  EXPECT_EQ(result.unrecognizedHerbish[0].name, "Ranarr seed");
  EXPECT_EQ(result.unrecognizedHerbish[0].qty, 5);
  EXPECT_EQ(result.unrecognizedHerbish[1].name, "GRIMY Thing");
  EXPECT_EQ(result.unrecognizedHerbish[2].name, "nettle potion (unf)");
  EXPECT_EQ(result.unrecognizedHerbish[3].name, "Kwuarm");
  // "Dwarf weed seed" (two words), 5281 (classed ignore) and "ranarr  seed".
  EXPECT_EQ(result.ignoredCount, 3);
}

TEST(HerbloreParseBank, MergesAcrossAWholeBank) {
  // Thousands of distinct ids, each listed twice, with the rows that are kept
  // scattered among them: merging must hold however many ids came before.
  std::string text;
  double grimyRanarr = 0;
  int herbishRows = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 6000; ++i) {
      text += std::to_string(100000 + i * 7) + "\tSome long item name (" + std::to_string(i) + ")\t1\r\n";
      // True for 7 values of i in each pass, from 0 to 5982. Over both passes the ranarr rows add
      // up to 41,874 and the herb-like id gets 14 rows of 1.
      if (i % 997 == 0) {
        text += "207\tGrimy ranarr weed\t" + std::to_string(i) + "\r\n";
        text += "99999999\tRanarr seed\t1\r\n";
        grimyRanarr += i;
        ++herbishRows;
      }
    }
    text += "5281\tGrimy guam leaf\t3\r\n";
  }
  const ParseResult result = parseBank(text);
  ASSERT_EQ(result.items.size(), 1u);
  EXPECT_EQ(result.items[0].qty, grimyRanarr);
  ASSERT_EQ(result.unrecognizedHerbish.size(), 1u);
  EXPECT_EQ(result.unrecognizedHerbish[0].qty, herbishRows);
  // Ids are counted, not rows: the 6,000 long-named items and 5281, each listed twice.
  EXPECT_EQ(result.ignoredCount, 6001);
  EXPECT_EQ(result.skippedCount, 0);
}

TEST(HerbloreParseBank, ClassifiesTheKnownIdsAndNothingElse) {
  for (const Herb& herb : HERBS) {
    const std::pair<int, ItemKind> forms[] = {{herb.seedId, ItemKind::Seed},
                                              {herb.grimyId, ItemKind::Grimy},
                                              {herb.cleanId, ItemKind::Clean},
                                              {herb.unfPotionId, ItemKind::Unf}};
    for (const auto& [id, kind] : forms) {
      const ItemClass* cls = classifyItem(id);
      ASSERT_NE(cls, nullptr) << id;
      EXPECT_EQ(cls->kind, kind) << id;
      EXPECT_EQ(cls->herbId, herb.id) << id;
    }
  }
  EXPECT_EQ(classifyItem(30005)->kind, ItemKind::Mox);
  EXPECT_EQ(classifyItem(30007)->kind, ItemKind::Aga);
  EXPECT_EQ(classifyItem(30009)->kind, ItemKind::Lye);
  for (int id : {5281, 22881, 5106, 22879, 22873}) EXPECT_EQ(classifyItem(id)->kind, ItemKind::Ignore);
  int known = 0;
  for (int id = 0; id < 100000; ++id) known += classifyItem(id) != nullptr ? 1 : 0;
  // The lookups above would not notice an extra id in the table; this count over the whole range
  // does.
  EXPECT_EQ(known, 68);
  const double inf = std::numeric_limits<double>::infinity();
  // Ids arrive as doubles, so a fraction as small as 1e-12 must not be rounded away to 207.
  // Infinity, NaN and 1e300 don't fit an int, and converting them to one is undefined, so they
  // have to be ruled out first.
  for (double id : {207.5, -207.0, 207 + 1e-12, 1e300, inf, std::nan("")})
    EXPECT_EQ(classifyItem(id), nullptr) << id;
}

// An id too long to read as a number skips its row; a quantity of any length
// is a stack, and no stack holds more than BANK_STACK_MAX. Only the rows the
// figures read are counted as capped.
TEST(HerbloreParseBank, QuantitiesPastTheLargestStackCountAsIt) {
  // Four hundred nines are beyond the largest double: as an id they skip the row, as a quantity
  // they are merely capped.
  const std::string hugeDigits(400, '9');
  const ParseResult hugeId = parseBank(hugeDigits + "\tGrimy x\t5");
  EXPECT_EQ(hugeId.skippedCount, 1);
  const struct {
    std::string bank;
    double qty;  // of the one item
    int capped;
  } cases[] = {
      {"207\tGrimy ranarr weed\t2147483647", BANK_STACK_MAX, 0},
      {"207\tGrimy ranarr weed\t2,147,483,648", BANK_STACK_MAX, 1},
      {"207\tGrimy ranarr weed\t12345678901234567890", BANK_STACK_MAX, 1},
      {"207\tGrimy ranarr weed\t" + hugeDigits, BANK_STACK_MAX, 1},
      {"207\tGrimy ranarr weed\t000000000000000000002147483647", BANK_STACK_MAX, 0},
      // Rows of one id add up to one stack at most; each row that passes it is counted.
      {"207\tGrimy ranarr weed\t2000000000\n207\tGrimy ranarr weed\t200000000\n207\tx\t1", BANK_STACK_MAX, 2},
      {"30009\tLye paste\t9007199254740992\n995\tCoins\t99999999999", BANK_STACK_MAX, 1},
  };
  // Exactly 2147483647 is not capped, with or without leading zeros. In the merged case
  // 2,000,000,000 and 200,000,000 pass the limit, and the 1 added to the full stack passes it
  // again, hence 2. The coins exceed it too but are ignored, so only the lye paste counts.
  for (const auto& c : cases) {
    const ParseResult result = parseBank(c.bank);
    ASSERT_EQ(result.items.size(), 1u) << c.bank;
    EXPECT_EQ(result.items[0].qty, c.qty) << c.bank;
    EXPECT_EQ(result.cappedCount, c.capped) << c.bank;
    EXPECT_EQ(result.skippedCount, 0) << c.bank;
  }
  // Herb-like rows with an unknown id are capped and counted like kept ones.
  const ParseResult herbish = parseBank("99999\tGrimy odd herb\t3000000000");
  ASSERT_EQ(herbish.unrecognizedHerbish.size(), 1u);
  EXPECT_EQ(herbish.unrecognizedHerbish[0].qty, BANK_STACK_MAX);
  EXPECT_EQ(herbish.cappedCount, 1);
}

// Ids past 15 digits read as the nearest double, as strtod reads them: ties
// to even, carries into the next power of two, and infinity (a skipped row)
// past the largest double. An unknown herb-like id is listed by that value.
TEST(HerbloreParseBank, LongIdsReadAsTheNearestDouble) {
  // The first two lie halfway between neighboring doubles, 2 apart here: ...993 goes down to
  // ...992 and ...995 up to ...996, the even choice each time. 18446744073709551615 is one below
  // 2^64 and carries up to it.
  std::vector<std::string> ids = {"9007199254740993",     "9007199254740995",
                                  "18446744073709551615", "18446744073709551617",
                                  "0000000000000000000",  "79228162514264337593543950335"};
  ids.push_back("1" + std::string(308, '0'));
  ids.push_back("17976931348623158" + std::string(292, '0'));  // rounds up to infinity
  ids.push_back("17976931348623157" + std::string(292, '0'));
  // The fixed seed gives the same ids on every run, so a failure can be repeated.
  std::mt19937_64 random(11);
  for (int i = 0; i < 3000; ++i) {
    // Lengths run from 16 to 335 digits, past the 309 of the largest double, so both finite and
    // infinite ids occur.
    std::string digits(16 + random() % 320, '0');
    for (char& digit : digits) digit = static_cast<char>('0' + random() % 10);
    // Runs of nines and zeros sit on the rounding boundaries.
    if (i % 3 == 0 && digits.size() > 17)
      digits.replace(17, std::string::npos, digits.size() - 17, i % 2 == 0 ? '9' : '0');
    ids.push_back(digits);
  }
  for (const std::string& id : ids) {
    const double expected = std::strtod(id.c_str(), nullptr);
    const ParseResult result = parseBank(id + "\tGrimy odd herb\t7");
    if (std::isinf(expected)) {
      EXPECT_EQ(result.skippedCount, 1) << id;
    } else {
      ASSERT_EQ(result.unrecognizedHerbish.size(), 1u) << id;
      // Compared exactly: an id off by one unit in its last binary place fails.
      EXPECT_EQ(result.unrecognizedHerbish[0].id, expected) << id;
      EXPECT_EQ(result.unrecognizedHerbish[0].qty, 7) << id;
    }
  }
}

}  // namespace
}  // namespace quillmere::herblore
