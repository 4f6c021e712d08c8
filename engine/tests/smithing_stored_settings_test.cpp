/*
 * Feeds stored key and text pairs through storedSmithingSettings and checks the settings that come
 * out. Values of the right kind are cut to whole numbers, held to their limits or filtered down to
 * known ids, while an entry of the wrong kind leaves its default in place. Nested parts are
 * compared as JSON, which shows dropped members as well as kept ones.
 */
#include <gtest/gtest.h>

#include "quillmere/core/json_writer.h"
#include "quillmere/smithing/stored_settings.h"
#include "stored_entries.h"

namespace quillmere::smithing {
namespace {

using test_support::storedEntries;

TEST(StoredSmithingSettings, ReadsEachKey) {
  const SmithingSettings settings = storedSmithingSettings(storedEntries({
      {"gf:v1:level", "40"},
      {"gf:v1:xp", "1e12"},
      {"gf:v1:xpMode", "true"},
      {"gf:v1:target", "85"},
      {"gf:v1:mouldPreset", "\"custom\""},
      {"gf:v1:mouldCustom", "80"},
      {"gf:v1:mistakes", "2.5"},
      {"gf:v1:grog", "true"},
      // Known ids only, in their known order.
      {"gf:v1:unlocks", R"(["sote", 5, "no-such-unlock", "members", "sote"])"},
      {"gf:v1:tierC", "true"},
      {"gf:v1:ownedBars", R"({"steel": 101.9, "rune": -4, "iron": "7", "gold": 3, "mithril": 2000000})"},
      {"gf:v1:selections", R"({"30": "steel-pure", "50": "no-such-alloy", "99": "steel-pure", "1": 4})"},
      {"gf:v1:sort", "\"xpPerHour\""},
      {"gf:v1:secsPerVisit", "5"},
      {"bf:v1:penalty", "51"},
      {"bf:v1:coalBag", "true"},
      {"bf:v1:gauntlets", "true"},
      {"bf:v1:charos", "true"},
      {"bf:v1:bar", "\"mithril\""},
  }));
  EXPECT_EQ(settings.currentLevel, 40);
  // 1e12 is held to the 200,000,000 XP limit.
  EXPECT_EQ(settings.currentXp, 200000000);
  EXPECT_TRUE(settings.xpMode);
  EXPECT_EQ(settings.targetLevel, 85);
  EXPECT_EQ(settings.mouldPreset, "custom");
  EXPECT_EQ(settings.customMouldScore, MOULD_SCORE_MAX);
  EXPECT_EQ(settings.mistakes, 2);
  EXPECT_TRUE(settings.grog);
  EXPECT_EQ(settings.unlocks, (std::vector<std::string>{"members", "sote"}));
  EXPECT_TRUE(settings.includeTierC);
  // Amounts are cut and held within 0 to 1,000,000: 101.9 becomes 101, −4 becomes 0. The text "7"
  // and the unknown bar gold are dropped, and the output has its own fixed order.
  EXPECT_EQ(toJson(settings.ownedBars), R"({"steel":101,"mithril":1000000,"rune":0})");
  // A pick survives only with a known band key and a known alloy, so 50, 99 and 1 all go.
  EXPECT_EQ(toJson(settings.selections), R"({"30":"steel-pure"})");
  EXPECT_EQ(settings.sortBy, "xpPerHour");
  EXPECT_EQ(settings.secondsPerVisit, SECONDS_PER_VISIT_MIN);
  EXPECT_EQ(settings.blastFurnacePenalty, PENALTY_MAX);
  EXPECT_TRUE(settings.blastFurnaceCoalBag);
  EXPECT_TRUE(settings.blastFurnaceGauntlets);
  EXPECT_TRUE(settings.blastFurnaceCharos);
  EXPECT_EQ(settings.blastFurnaceBar, "mithril");
}

TEST(StoredSmithingSettings, AnEntryOfTheWrongKindIsTheDefault) {
  const SmithingSettings settings = storedSmithingSettings(storedEntries({
      {"gf:v1:level", "\"40\""},
      {"gf:v1:mouldPreset", "\"best\""},
      {"gf:v1:unlocks", R"({"0": "members"})"},
      {"gf:v1:ownedBars", R"([["steel", 5]])"},
      {"gf:v1:selections", "\"30=steel-pure\""},
      {"gf:v1:sort", "null"},
      {"bf:v1:bar", "\"Gold\""},
  }));
  // Comparing the complete JSON also proves that a bad entry doesn't disturb any other written
  // setting.
  EXPECT_EQ(toJson(settings), toJson(SmithingSettings{}));
}

}  // namespace
}  // namespace quillmere::smithing
