/*
 * Tests how settings saved as JSON text under hc: keys become typed settings.
 * storedHerbloreSettings and storedMonsterSettings read a set of entries and fall back to defaults
 * where a value is missing or of the wrong kind; bankSettingsOf then regroups the result into the
 * farming and allocation parts that the bank computation takes.
 */
#include <gtest/gtest.h>

#include "quillmere/core/json_writer.h"
#include "quillmere/herblore/stored_settings.h"
#include "stored_entries.h"

namespace quillmere::herblore {
namespace {

using test_support::storedEntries;

TEST(StoredHerbloreSettings, ReadsEachKey) {
  // Each value is JSON text, so a text carries its own quotes. In the raw literal \t stays a
  // backslash and a t until the JSON is parsed; the expected text further down holds a real tab.
  const HerbloreSettings settings = storedHerbloreSettings(storedEntries({
      {"hc:paste", R"("199\tGuam leaf\t5")"},
      {"hc:farming", "80.5"},
      {"hc:herblore", "0"},
      {"hc:target", "90"},
      {"hc:gate", "true"},
      {"hc:compost", "\"supercompost\""},
      {"hc:secateurs", "false"},
      {"hc:enabled", R"(["guam", 5, "no-such-potion"])"},
      {"hc:overrides",
       R"([["guam", "attack-potion"], ["marrentill", "a"], ["marrentill", 5], [7, "x"], []])"},
      {"hc:limitBySecondaries", "true"},
  }));
  EXPECT_EQ(settings.bankText, "199\tGuam leaf\t5");
  // 80.5 loses its fraction, and the 0 stored for Herblore is raised to level 1.
  EXPECT_EQ(settings.farmingLevel, 80);
  EXPECT_EQ(settings.herbloreLevel, 1);
  EXPECT_EQ(settings.targetLevel, 90);
  EXPECT_TRUE(settings.gateByLevel);
  EXPECT_EQ(settings.compost, CompostTier::Supercompost);
  EXPECT_FALSE(settings.magicSecateurs);
  // The pages hand every text of the set on; unknown ids simply match no potion.
  EXPECT_EQ(settings.enabledPotionIds, (PotionIdSet{"guam", "no-such-potion"}));
  // What is not a pair of two texts is left out; a herb's last pair counts.
  EXPECT_EQ(settings.overrides, (PinMap{{"guam", "attack-potion"}, {"marrentill", "a"}}));
  EXPECT_TRUE(settings.limitBySecondaries);

  const BankSettings bank = bankSettingsOf(settings);
  EXPECT_EQ(bank.farming.farmingLevel, 80);
  EXPECT_EQ(bank.farming.compost, CompostTier::Supercompost);
  EXPECT_FALSE(bank.farming.magicSecateurs);
  EXPECT_EQ(bank.allocation.herbloreLevel, 1);
  EXPECT_TRUE(bank.allocation.gateByLevel);
  EXPECT_TRUE(bank.allocation.limitBySecondaries);
  EXPECT_EQ(bank.allocation.overrides, settings.overrides);
  EXPECT_EQ(bank.allocation.enabledPotionIds, settings.enabledPotionIds);
}

TEST(StoredHerbloreSettings, AnEntryOfTheWrongKindIsTheDefault) {
  const HerbloreSettings settings = storedHerbloreSettings(storedEntries({
      {"hc:paste", "5"},
      {"hc:farming", "\"80\""},
      {"hc:gate", "1"},
      {"hc:compost", "\"manure\""},
      {"hc:secateurs", "null"},
      {"hc:enabled", R"({"guam": true})"},
      {"hc:overrides", R"({"guam": "attack-potion"})"},
  }));
  // Keys not stored here, such as hc:target, must give their defaults too for the two to match.
  EXPECT_EQ(toJson(settings), toJson(HerbloreSettings{}));
  // An empty list is a valid value, so it is kept as an empty set and not swapped for the default.
  EXPECT_EQ(storedHerbloreSettings(storedEntries({{"hc:enabled", "[]"}})).enabledPotionIds, PotionIdSet{});
}

TEST(StoredMonsterSettings, OnlyAWholeIdInTheTableNamesAMonster) {
  const struct {
    const char* id;
    const char* killsPerHour;
    const char* monster;
    double expectedKills;
  } cases[] = {
      {"8", "300", "Nechryael", 300},
      {"8.5", "-1", nullptr, 0},
      {"\"8\"", "1e9", nullptr, KILLS_PER_HOUR_MAX},
      {"99999999", "\"300\"", nullptr, KILLS_PER_HOUR_DEFAULT},
      {"null", "12.9", nullptr, 12},
  };
  // Id and rate are read independently, so a bad id does not spoil the rate: -1 becomes 0, 1e9 is
  // capped, 12.9 is cut to 12, and a rate stored as text gives the default.
  for (const auto& c : cases) {
    const StoredMonsterSettings settings =
        storedMonsterSettings(storedEntries({{"hc:monsterId", c.id}, {"hc:kph", c.killsPerHour}}));
    EXPECT_EQ(settings.monster ? settings.monster->name : "", c.monster ? c.monster : "") << c.id;
    EXPECT_EQ(settings.killsPerHour, c.expectedKills) << c.id;
  }
  EXPECT_EQ(storedMonsterSettings(StoredEntries{}).monster, nullptr);
}

}  // namespace
}  // namespace quillmere::herblore
