/*
 * Hand-written texts go through readSettingsFile, and hand-written JSON values through the four
 * revive functions, and the results are compared with fixed answers. The two halves meet in a
 * pointer: a successful reading holds entries, whose find gives a pointer to the parsed value or
 * null, and the revive functions take that same kind of pointer. Null thus stands for an absent
 * entry and for an unusable one, and both end in the caller's default.
 */
#include <gtest/gtest.h>

#include <string>

#include "quillmere/core/settings_file.h"
#include "quillmere/core/stored_value.h"

namespace quillmere {
namespace {

// The header ends in a comma, so members must hold at least one member and no leading comma; an
// empty string would leave a trailing comma, which is not JSON.
std::string fileWith(const std::string& members) {
  return R"({"format":"quillmere-settings","version":1,"exportedAt":"2025-06-01T12:00:00.000Z",)" + members +
         "}";
}

TEST(SettingsFile, RefusesTextsThatAreNoSettingsFileItReads) {
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"bank export\n1\tGuam leaf\t5", "is not JSON"},
      {"", "is not JSON"},
      {"[]", "is not a Quillmere settings file"},
      {R"({"format":"quillmere-settings","version":1})", "is not a Quillmere settings file"},
      {R"({"format":"quillmere-settings","version":1,"entries":[]})", "is not a Quillmere settings file"},
      {R"({"format":"other","version":1,"entries":{}})", "is not a Quillmere settings file"},
      {R"({"version":1,"entries":{}})", "is not a Quillmere settings file"},
      {R"({"format":"quillmere-settings","version":"1","entries":{}})", "is not a Quillmere settings file"},
      {R"({"format":"quillmere-settings","version":0,"entries":{}})", "is not a Quillmere settings file"},
      {R"({"format":"quillmere-settings","version":1.5,"entries":{}})", "is not a Quillmere settings file"},
      {R"({"format":"quillmere-settings","version":2,"entries":{}})",
       "was written by a newer Quillmere (settings file version 2; this one reads version 1)"},
  };
  for (const auto& c : cases) {
    const SettingsFileReading reading = readSettingsFile(c.text);
    // A refused file has no entries at all, and its problem is worded to follow the file's name.
    EXPECT_FALSE(reading.entries) << c.text;
    EXPECT_EQ(reading.problem, c.problem) << c.text;
  }
}

TEST(SettingsFile, HoldsEachEntryAsTheJsonItsTextHolds) {
  // The leading bytes are a UTF-8 byte order mark, which must not make the text count as broken
  // JSON. Each entry is decoded twice: the file's JSON gives a text, and that text is parsed as
  // JSON again. So "70" becomes the number 70, and the escaped paste loses one layer of quotes and
  // backslashes per pass until a real tab is left.
  const SettingsFileReading reading = readSettingsFile(
      "\xEF\xBB\xBF" +
      fileWith(R"("entries":{"woodcutting:v1:level":"70","theme":"dark","hc:paste":"\"1\\tGuam\"",)"
               R"("number":5,"twice":"1","twice":"not json","again":"1","again":"2"})"));
  ASSERT_TRUE(reading.entries) << reading.problem;
  const StoredEntries& entries = *reading.entries;
  EXPECT_EQ(reading.problem, "");
  EXPECT_EQ(*entries.find("woodcutting:v1:level")->number(), 70);
  EXPECT_EQ(*entries.find("hc:paste")->text(), "1\tGuam");
  // The theme's bare text, an entry that is no text, and a key whose last
  // text is not JSON all read as absent.
  EXPECT_EQ(entries.find("theme"), nullptr);
  EXPECT_EQ(entries.find("number"), nullptr);
  EXPECT_EQ(entries.find("twice"), nullptr);
  // For a repeated key the last text wins, here 2 over 1.
  EXPECT_EQ(*entries.find("again")->number(), 2);
  EXPECT_EQ(entries.find("woodcutting:v1:xp"), nullptr);
}

TEST(StoredValue, RevivesAsThePagesStoresDo) {
  const auto read = [](const char* text) { return parseJson(text); };
  const std::string_view axes[] = {"rune", "dragon"};
  const struct {
    const char* text;
    int integer;
    bool boolean;
    std::string choice;
    std::optional<double> xp;
  } cases[] = {
      {"150", 99, false, "dragon", 150},
      {"12.7", 12, false, "dragon", 12},
      {"-5", 1, false, "dragon", 0},
      {"300000000", 99, false, "dragon", 200000000},
      {"1e400", 60, false, "dragon", std::nullopt},
      {"\"70\"", 60, false, "dragon", std::nullopt},
      {"\"rune\"", 60, false, "rune", std::nullopt},
      {"\"Rune\"", 60, false, "dragon", std::nullopt},
      {"true", 60, true, "dragon", std::nullopt},
      {"null", 60, false, "dragon", std::nullopt},
      {"[70]", 60, false, "dragon", std::nullopt},
      {"{}", 60, false, "dragon", std::nullopt},
  };
  // Every value passes through all four readers, so each reader also meets the kinds it must turn
  // down. Numbers out of range are clamped (-5 gives level 1 and 0 XP), fractions are cut (12.7
  // gives 12), but 1e400, too large for a double, gives the fallback and not the upper bound.
  for (const auto& c : cases) {
    const auto value = read(c.text);
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(reviveInteger(&*value, 1, 99, 60), c.integer) << c.text;
    EXPECT_EQ(reviveBoolean(&*value, false), c.boolean) << c.text;
    EXPECT_EQ(reviveChoice(&*value, axes, "dragon"), c.choice) << c.text;
    EXPECT_EQ(reviveNullableXp(&*value), c.xp) << c.text;
  }
  // Null gives back the fallback passed in; true and "rune" differ from the fallbacks above to
  // show that.
  EXPECT_EQ(reviveInteger(nullptr, 1, 99, 60), 60);
  EXPECT_EQ(reviveBoolean(nullptr, true), true);
  EXPECT_EQ(reviveChoice(nullptr, axes, "rune"), "rune");
  EXPECT_EQ(reviveNullableXp(nullptr), std::nullopt);
}

}  // namespace
}  // namespace quillmere
