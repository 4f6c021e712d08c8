/*
 * Checks how saved entries turn into WoodcuttingSettings. Each entry pairs a key with JSON text; a
 * readable value is brought into range, and one of the wrong kind gives way to that field's
 * default. One test covers each key with a usable value, the other covers unusable and absent
 * entries.
 */
#include <gtest/gtest.h>

#include "quillmere/core/json_writer.h"
#include "quillmere/woodcutting/stored_settings.h"
#include "stored_entries.h"

namespace quillmere::woodcutting {
namespace {

using test_support::storedEntries;

TEST(StoredWoodcuttingSettings, ReadsEachKey) {
  // The values are JSON, so the axe id carries its own quotes. Three of them are adjusted on
  // reading: level 70.9 floors to 70, target 150 drops to 99 and quantity 0 rises to the minimum.
  const WoodcuttingSettings settings = storedWoodcuttingSettings(storedEntries({
      {"woodcutting:v1:level", "70.9"},
      {"woodcutting:v1:xp", "737627"},
      {"woodcutting:v1:xpMode", "true"},
      {"woodcutting:v1:target", "150"},
      {"woodcutting:v1:axe", "\"crystal\""},
      {"woodcutting:v1:inGuild", "false"},
      {"woodcutting:v1:lumberjackOutfit", "true"},
      {"woodcutting:v1:fellingAxeRations", "true"},
      {"woodcutting:v1:gatherQuantity", "0"},
  }));
  EXPECT_EQ(settings.currentLevel, 70);
  EXPECT_EQ(settings.currentXp, 737627);
  EXPECT_TRUE(settings.xpMode);
  EXPECT_EQ(settings.targetLevel, 99);
  EXPECT_EQ(settings.axe, "crystal");
  EXPECT_FALSE(settings.inGuild);
  EXPECT_TRUE(settings.lumberjackOutfit);
  EXPECT_TRUE(settings.fellingAxeRations);
  EXPECT_EQ(settings.gatherQuantity, GATHER_QUANTITY_MIN);
}

TEST(StoredWoodcuttingSettings, AnEntryOfTheWrongKindIsTheDefault) {
  // A quoted number is not read as a number, nor 1 as true, and a string that names no known axe
  // is rejected too.
  const WoodcuttingSettings settings = storedWoodcuttingSettings(storedEntries({
      {"woodcutting:v1:level", "\"70\""},
      {"woodcutting:v1:xp", "\"5\""},
      {"woodcutting:v1:xpMode", "1"},
      {"woodcutting:v1:axe", "\"infernal\""},
      {"woodcutting:v1:inGuild", "null"},
      {"woodcutting:v1:gatherQuantity", "[]"},
  }));
  // Comparing the JSON of both sides checks the settings as a whole, so one bad entry cannot
  // disturb another field unnoticed.
  EXPECT_EQ(toJson(settings), toJson(WoodcuttingSettings{}));
  EXPECT_EQ(toJson(storedWoodcuttingSettings(StoredEntries{})), toJson(WoodcuttingSettings{}));
}

}  // namespace
}  // namespace quillmere::woodcutting
