/*
 * Pins down the JSON reader's behaviour: which texts it refuses, how it exposes each kind of
 * value, how it rounds numbers and decodes escapes, and how it treats repeated members and deep
 * nesting. Most tests run a table of cases through parseJson and print the input on failure.
 * Accessors return pointers, so the tests assert that a parse succeeded before they dereference
 * its result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "quillmere/core/json_reader.h"

namespace quillmere {
namespace {

// The C++ escape in the tab entry puts a raw tab inside the JSON string, where only an escaped one
// is allowed. In the entries with a doubled backslash the escape itself reaches the parser.
TEST(JsonReader, RefusesWhatJsonParseRefuses) {
  const char* refused[] = {
      "",
      " ",
      "nul",
      "True",
      "01",
      "1.",
      ".5",
      "+1",
      "-",
      "1e",
      "1e+",
      "0x10",
      "NaN",
      "Infinity",
      "'text'",
      "\"open",
      "\"\\x\"",
      "\"\\u12\"",
      "[1,]",
      "[1 2]",
      "{\"a\":1,}",
      "{a:1}",
      "{\"a\" 1}",
      "[",
      "{\"a\":}",
      "1 2",
      "\"tab\there\"",
      "// note\n1",
      // A byte-order mark before "1", in two literals so that the 1 is no hex digit.
      ("\xEF\xBB\xBF"
       "1"),
  };
  for (const char* text : refused) EXPECT_FALSE(parseJson(text)) << text;
}

TEST(JsonReader, ReadsEachKindOfValue) {
  // The blanks before and after the object are part of the test: surrounding whitespace is
  // accepted, while a second value after the first is refused above.
  const auto value = parseJson(
      " {\"n\": -12.5e1, \"t\": true, \"f\": false, \"z\": null, \"s\": \"x\", "
      "\"a\": [1, [2]], \"o\": {}} \r\n\t");
  ASSERT_TRUE(value);
  EXPECT_EQ(*value->member("n")->number(), -125);
  EXPECT_EQ(*value->member("t")->boolean(), true);
  EXPECT_EQ(*value->member("f")->boolean(), false);
  EXPECT_TRUE(value->member("z")->isNull());
  EXPECT_EQ(*value->member("s")->text(), "x");
  ASSERT_EQ(value->member("a")->array()->size(), 2u);
  EXPECT_EQ(*value->member("a")->array()->at(1).array()->at(0).number(), 2);
  EXPECT_TRUE(value->member("o")->object()->empty());
  EXPECT_EQ(value->member("missing"), nullptr);
  // Other kinds answer null, not a converted value.
  EXPECT_EQ(value->member("s")->number(), nullptr);
  EXPECT_EQ(value->member("n")->text(), nullptr);
  EXPECT_EQ(value->member("z")->boolean(), nullptr);
  // An array is not addressed by member name, not even with an index as text.
  EXPECT_EQ(value->member("a")->member("0"), nullptr);
}

TEST(JsonReader, NumbersRoundAsJsonParseRoundsThem) {
  const double infinity = std::numeric_limits<double>::infinity();
  // Too large becomes infinity and too small becomes zero with its sign kept, instead of a
  // refusal. The digits count along with the exponent: 0.000000000001e330 is 1e318 and overflows.
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one,
  // 9007199254740992.
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"0", 0},
      {"-0", -0.0},
      {"0.1", 0.1},
      {"1e400", infinity},
      {"-1e400", -infinity},
      {"1e-400", 0},
      {"-1e-400", -0.0},
      {"123456789012345678901234567890e-400", 0},
      {"0.000000000001e330", infinity},
      {"9007199254740993", 9007199254740992},
      {"5e-324", 5e-324},
      {"1E3", 1000},
  };
  for (const auto& c : cases) {
    const auto value = parseJson(c.text);
    ASSERT_TRUE(value && value->number()) << c.text;
    EXPECT_EQ(*value->number(), c.expected) << c.text;
    // Zero and negative zero compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(*value->number()), std::signbit(c.expected)) << c.text;
  }
}

TEST(JsonReader, TextsDecodeTheirEscapesToUtf8) {
  // Raw literals pass their backslashes on to the parser. The pair d83d, de00 joins into the
  // single code point U+1F600, four bytes in UTF-8, while a lone half must not swallow the
  // character after it.
  const struct {
    const char* text;
    std::string expected;
  } cases[] = {
      {R"("a\"b\\c\/d")", "a\"b\\c/d"},
      {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
      {R"("\u0041\u00e9\u20ac")", "A\xC3\xA9\xE2\x82\xAC"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
      // Half a surrogate pair has no UTF-8 form: the replacement character.
      {R"("\ud83d")", "\xEF\xBF\xBD"},
      {R"("\ude00x")", "\xEF\xBF\xBDx"},
      {R"("\ud83d\u0041")",
       "\xEF\xBF\xBD"
       "A"},
      {"\"raw \xC3\xA9\"", "raw \xC3\xA9"},
      {R"("__proto__")", "__proto__"},
  };
  for (const auto& c : cases) {
    const auto value = parseJson(c.text);
    ASSERT_TRUE(value && value->text()) << c.text;
    EXPECT_EQ(*value->text(), c.expected) << c.text;
  }
}

TEST(JsonReader, AMemberWrittenTwiceCountsWithItsLastValue) {
  const auto value = parseJson(R"({"a": 1, "b": 2, "a": "last"})");
  ASSERT_TRUE(value);
  EXPECT_EQ(*value->member("a")->text(), "last");
  // The object still holds all three members as written; it is the lookup by name that settles on
  // the last.
  EXPECT_EQ(value->object()->size(), 3u);
}

TEST(JsonReader, DeepNestingIsRefusedRatherThanExhaustingTheStack) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parseJson(nested(MAX_JSON_DEPTH)));
  // Two levels over the limit, so the test does not fix what happens at exactly one over.
  EXPECT_FALSE(parseJson(nested(MAX_JSON_DEPTH + 2)));
  // Unclosed brackets are refused at any depth; the point here is that the parser returns at all.
  EXPECT_FALSE(parseJson(std::string(1000000, '[')));
}

}  // namespace
}  // namespace quillmere
