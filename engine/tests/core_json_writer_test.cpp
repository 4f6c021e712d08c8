/*
 * Pins down the JSON writer's output: numbers, non-finite values in each mode, escaped text, and
 * structs written from their fields() lists. The local structs supply the different kinds of
 * field, and their expected texts are compared whole, so key order counts as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "quillmere/core/json_writer.h"

namespace quillmere {
namespace {

// entryList writes the record as an array of its values, without the keys: {"oak", 2} becomes
// ["oak",2].
struct Pair {
  std::string key;
  double value = 0;
  static constexpr auto fields() { return entryList(field("key", &Pair::key), field("value", &Pair::value)); }
};

struct Inner {
  int level = 0;
  static constexpr auto fields() { return fieldList(field("level", &Inner::level)); }
};

// The output follows the order in fields(), not the order of the members, and flag appears only
// through the computed onlyWhenFlagged.
struct Outer {
  std::string_view name;
  std::optional<double> rate;
  std::optional<std::string> note;
  bool flag = false;
  const Inner* inner = nullptr;
  std::vector<Pair> pairs;
  static constexpr auto fields() {
    return fieldList(field("name", &Outer::name), field("rate", &Outer::rate), field("note", &Outer::note),
                     field<Outer>("onlyWhenFlagged",
                                  [](const Outer& o) {
                                    // An empty Omittable drops the key altogether, whereas an
                                    // empty optional such as rate is written as null.
                                    return Omittable<bool>{o.flag ? std::optional(true) : std::nullopt};
                                  }),
                     field("inner", &Outer::inner), field("pairs", &Outer::pairs),
                     field<Outer>("rateTimesTwo", [](const Outer& o) { return o.rate.value_or(0) * 2; }));
  }
};

// Comparing bits tells 0 from -0, which == treats as equal.
std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST(JsonWriter, NumbersAreShortestAndReadBackBitForBit) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "-0"},
      {37.5, "37.5"},
      {340286, "340286"},
      {-12, "-12"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {9007199254740993.0, "9007199254740992"},
      {1e21, "1e+21"},
      {5e-324, "5e-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(toJson(c.value), c.text) << c.value;

  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    double value = 0;
    const std::uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    // Random bit patterns also form infinities and NaNs, which have no number text to read back.
    if (!std::isfinite(value)) continue;
    const std::string text = toJson(value);
    EXPECT_EQ(bitsOf(std::strtod(text.c_str(), nullptr)), bitsOf(value)) << text;
  }
}

TEST(JsonWriter, NonFiniteNumbersByMode) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(toJson(std::vector{inf, -inf}), "[null,null]");
  // 1e999 is valid JSON but beyond the range of a double, so a reader that overflows to infinity
  // gets the value back.
  EXPECT_EQ(toJson(std::vector{inf, -inf}, NonFiniteNumbers::Overflow), "[1e999,-1e999]");

  JsonWriter finite(NonFiniteNumbers::Overflow);
  writeJson(finite, std::vector{1.5, inf});
  EXPECT_FALSE(finite.wroteNaN());
  // A second writer is used because wroteNaN() speaks for all that a writer has written. Infinity
  // does not set it. NaN has no overflowing number to stand for it, so it goes out as a string
  // holding a lone surrogate escape.
  JsonWriter withNaN(NonFiniteNumbers::Overflow);
  writeJson(withNaN, std::vector{1.5, nan});
  EXPECT_TRUE(withNaN.wroteNaN());
  EXPECT_EQ(withNaN.text(), "[1.5,\"\\ud800\"]");
  EXPECT_EQ(toJson(std::vector{nan}), "[null]");
}

// Quotes, backslashes and control characters are escaped; the dash and the middle dot pass through
// unchanged.
TEST(JsonWriter, TextsAreEscaped) {
  EXPECT_EQ(toJson(std::string_view("a \"b\" \\ c\n\t\x01 \u2014 \u00b7")),
            "\"a \\\"b\\\" \\\\ c\\n\\t\\u0001 \u2014 \u00b7\"");
}

TEST(JsonWriter, RecordsFollowTheirFieldLists) {
  const Inner inner{61};
  Outer outer{"Oak", 1.5, std::nullopt, true, &inner, {{"oak", 2}, {"yew", 0.25}}};
  EXPECT_EQ(toJson(outer),
            "{\"name\":\"Oak\",\"rate\":1.5,\"note\":null,\"onlyWhenFlagged\":true,\"inner\":{\"level\":61},"
            "\"pairs\":[[\"oak\",2],[\"yew\",0.25]],\"rateTimesTwo\":3}");
  // The same record with its optionals, pointer and list empty: null, null and [], and the flagged
  // key is gone.
  outer = {"", std::nullopt, "n", false, nullptr, {}};
  EXPECT_EQ(toJson(outer),
            "{\"name\":\"\",\"rate\":null,\"note\":\"n\",\"inner\":null,\"pairs\":[],\"rateTimesTwo\":0}");
}

}  // namespace
}  // namespace quillmere
