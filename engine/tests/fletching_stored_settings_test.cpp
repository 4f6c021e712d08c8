/*
 * Stored texts are turned into entries by storedEntries and read by storedFletchingSettings, once
 * with usable values under every key and once with values of the wrong kind.
 */
#include <gtest/gtest.h>

#include "quillmere/core/json_writer.h"
#include "quillmere/fletching/stored_settings.h"
#include "stored_entries.h"

namespace quillmere::fletching {
namespace {

using test_support::storedEntries;

TEST(StoredFletchingSettings, ReadsEachKey) {
  const FletchingSettings settings = storedFletchingSettings(storedEntries({
      {"fletching:v1:level", "55"},
      {"fletching:v1:xp", "-3"},
      {"fletching:v1:xpMode", "true"},
      {"fletching:v1:target", "0"},
      {"fletching:v1:supplyMode", "\"selfSufficient\""},
      {"fletching:v1:woodcuttingLevel", "61.5"},
      {"fletching:v1:axe", "\"rune\""},
      {"fletching:v1:logBasket", "false"},
      {"fletching:v1:fletchingKnife", "true"},
      {"fletching:v1:fletchDecorations", "true"},
  }));
  // Three of the stored numbers cannot be used as they are: XP -3 is raised to 0, target 0 to
  // level 1, and 61.5 is cut to 61.
  EXPECT_EQ(settings.currentLevel, 55);
  EXPECT_EQ(settings.currentXp, 0);
  EXPECT_TRUE(settings.xpMode);
  EXPECT_EQ(settings.targetLevel, 1);
  EXPECT_EQ(settings.supplyMode, "selfSufficient");
  EXPECT_EQ(settings.woodcuttingLevel, 61);
  EXPECT_EQ(settings.axe, "rune");
  EXPECT_FALSE(settings.logBasket);
  EXPECT_TRUE(settings.fletchingKnife);
  EXPECT_TRUE(settings.fletchDecorations);
}

// A wrong letter case, a number for a name, a quoted "false" and null are each turned down, not
// converted.
TEST(StoredFletchingSettings, AnEntryOfTheWrongKindIsTheDefault) {
  const FletchingSettings settings = storedFletchingSettings(storedEntries({
      {"fletching:v1:level", "null"},
      {"fletching:v1:supplyMode", "\"selfsufficient\""},
      {"fletching:v1:axe", "5"},
      {"fletching:v1:logBasket", "\"false\""},
  }));
  // Comparing the JSON forms checks every field that toJson writes, including those whose keys
  // were not stored here.
  EXPECT_EQ(toJson(settings), toJson(FletchingSettings{}));
}

}  // namespace
}  // namespace quillmere::fletching
