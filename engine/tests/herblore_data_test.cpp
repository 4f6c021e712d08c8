/*
 * Checks that the static herb, potion and recipe tables agree with each other and with the lookups
 * built on them, and that seed yields follow the expected formula. Herb ids tie the tables
 * together: potions are found by herb id, and potion ids must be derivable from potion names. A
 * table edit that breaks one of these links fails here before it distorts the XP figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "quillmere/herblore/data.h"
#include "quillmere/herblore/yield.h"

namespace quillmere::herblore {
namespace {

TEST(HerbloreData, TablesHoldTogether) {
  std::set<int> itemIds;
  for (const Herb& herb : HERBS) {
    for (int id : {herb.seedId, herb.grimyId, herb.cleanId, herb.unfPotionId}) itemIds.insert(id);
    // Compares addresses: findHerb must return the table entry itself, not a copy.
    EXPECT_EQ(findHerb(herb.id), &herb);
    EXPECT_FALSE(potionsByHerb(herb.id).empty()) << herb.id;
  }
  // 15 herbs with 4 item ids; an id used twice would shrink the set.
  EXPECT_EQ(itemIds.size(), 60u);
  // Lookup is case-sensitive, and an unknown id gives null.
  EXPECT_EQ(findHerb("Guam"), nullptr);
  EXPECT_TRUE(potionsByHerb("nettle").empty());

  std::set<std::string_view> categories;
  for (const Potion& potion : POTIONS) {
    EXPECT_EQ(potion.id, potionIdFromName(potion.name));
    std::string lower(potion.secondary);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
    EXPECT_EQ(potion.secondaryCategory, lower);
    categories.insert(potion.secondaryCategory);
  }
  // A std::set is sorted and free of duplicates, so SECONDARY_CATEGORIES has to be sorted, unique
  // and complete, with no entry that lacks a potion.
  EXPECT_TRUE(std::equal(categories.begin(), categories.end(), SECONDARY_CATEGORIES.begin(),
                         SECONDARY_CATEGORIES.end()));

  // Joins the names so that one comparison covers both the members and their order.
  const auto names = [](std::string_view herb) {
    std::string joined;
    for (const Potion* potion : potionsByHerb(herb)) joined += std::string(potion->name) + ";";
    return joined;
  };
  EXPECT_EQ(names("harralander"),
            "Compost potion;Restore potion;Energy potion;Combat potion;Goading potion;");
  EXPECT_EQ(names("toadflax"), "Agility potion;Goblin potion;Antidote+;Saradomin brew;");
  // The 30-paste total makes the recipe count easy to check: a fully used pool of 900 paste gives
  // 30 recipes.
  for (const RewardRecipe& recipe : REWARD_RECIPES)
    EXPECT_EQ(recipe.cost.mox + recipe.cost.aga + recipe.cost.lye, 30);
}

// A plus sign becomes "-plus" so that Antidote+ and Antidote++ keep separate ids. Other
// punctuation and spaces collapse into a single hyphen between words and vanish at the ends.
TEST(HerbloreData, PotionIdsFromNames) {
  const struct {
    const char* name;
    const char* id;
  } cases[] = {{"Antidote+", "antidote-plus"},
               {"Antidote++", "antidote-plus-plus"},
               {"Serum 207", "serum-207"},
               {"Prayer regeneration potion", "prayer-regeneration-potion"},
               {"  Red spiders' eggs!! ", "red-spiders-eggs"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(potionIdFromName(c.name), c.id) << c.name;
}

// The yield is n / (1 - s/256), with n = 6 for ultracompost and bottomless and n = 3 for no
// compost. For ranarr at level 99, s is 81, or 89 with the last flag set, and 6 / (1 - 89/256) =
// 1536/167. Levels are cut to whole numbers, so 50.7 acts as 50, and are held to 1 through 99: 0
// and NaN count as 1, and 120 as 99.
TEST(HerbloreData, SeedYield) {
  const Herb& guam = *findHerb("guam");
  const Herb& ranarr = *findHerb("ranarr");
  const struct {
    const Herb* herb;
    FarmingSetup setup;
    double yield;
  } cases[] = {
      {&ranarr, {99, CompostTier::Ultracompost, true}, 1536.0 / 167},
      {&ranarr, {99, CompostTier::Ultracompost, false}, 6 / (1 - 81.0 / 256)},
      {&guam, {1, CompostTier::None, false}, 768.0 / 230},
      {&ranarr, {50, CompostTier::Ultracompost, false}, 6 / (1 - 61.0 / 256)},
      {&ranarr, {50, CompostTier::None, false}, 3 / (1 - 61.0 / 256)},
      {&ranarr, {50.7, CompostTier::None, false}, 3 / (1 - 61.0 / 256)},
      {&guam, {0, CompostTier::None, false}, 768.0 / 230},
      {&guam, {std::nan(""), CompostTier::None, false}, 768.0 / 230},
      {&ranarr, {120, CompostTier::Bottomless, true}, 1536.0 / 167},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(expectedYieldPerSeed(*c.herb, c.setup), c.yield)
        << c.herb->id << " " << c.setup.farmingLevel;
  }
  EXPECT_NEAR(expectedYieldPerSeed(ranarr, {50, CompostTier::Ultracompost, false}), 7.8769, 1e-4);
  // Every herb yields the same at Farming 99.
  for (const Herb& herb : HERBS) EXPECT_DOUBLE_EQ(expectedYieldPerSeed(herb, {}), 1536.0 / 167) << herb.id;
  EXPECT_EQ(compostTierFromKey("bottomless"), CompostTier::Bottomless);
  // An unknown key falls back to ultracompost.
  EXPECT_EQ(compostTierFromKey("manure"), CompostTier::Ultracompost);
}

}  // namespace
}  // namespace quillmere::herblore
