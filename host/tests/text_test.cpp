/*
 * Feeds tables of byte strings to repairUtf8, which must turn invalid UTF-8 into U+FFFD, and to
 * percentDecode, which must decode escapes and then repair the resulting bytes the same way.
 */
#include "quillmere/host/text.h"

#include <gtest/gtest.h>

namespace quillmere::host {
namespace {

using namespace std::string_literals;
const std::string R = "\xEF\xBF\xBD";

TEST(RepairUtf8, ReplacesEachMaximalInvalidSubpart) {
  // The literal is split after \xFF because a hex escape swallows following hex digits, b
  // included. The s suffix on the last row keeps the NUL and the x after it in the string.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xF0\x9F\x8C\xBF", "\xF0\x9F\x8C\xBF"},
      {"a\xFF"
       "b",
       "a" + R + "b"},
      {"\xC3", R},
      {"\xE2\x82", R},  // truncated three-byte sequence: one replacement
      {"\xE2\x82z", R + "z"},
      {"\xC0\xAF", R + R},                  // overlong
      {"\xED\xA0\x80", R + R + R},          // surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
      {"\0x"s, "\0x"s},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(repairUtf8(input), expected);
}

TEST(PercentDecode, DecodesEscapesAndRepairsTheResult) {
  EXPECT_EQ(percentDecode("bank%2Dxp"), "bank-xp");
  EXPECT_EQ(percentDecode("%41%6a"), "Aj");
  EXPECT_EQ(percentDecode("100%"), "100%");
  EXPECT_EQ(percentDecode("%4"), "%4");
  EXPECT_EQ(percentDecode("%g1"), "%g1");
  EXPECT_EQ(percentDecode("%C3%A9"), "\xC3\xA9");
  EXPECT_EQ(percentDecode("%C3"), R);
  EXPECT_EQ(percentDecode("a+b"), "a+b");
}

}  // namespace
}  // namespace quillmere::host
