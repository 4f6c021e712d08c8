/*
 * Runs compute from bank text to grand total and checks the figures at each stage: parsed items,
 * herb units, potion choices, paste, recipes and XP. Herbs that get no potion are passed on to
 * Mixology as paste, so a change in the allocation settings moves XP from one half of the result
 * to the other. The expected numbers belong to EXAMPLE_BANK with the settings from defaults(), and
 * the tests for gating and disabled potions alter a copy of those settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "herblore_example_bank.h"
#include "quillmere/herblore/compute.h"

namespace quillmere::herblore {
namespace {

using test_data::EXAMPLE_BANK;

// Level 99 with gating off, so potion levels play no part until a test sets gateByLevel. The
// struct comes back by value, so a test can edit its own without touching the others.
BankSettings defaults() {
  return {FarmingSetup{}, AllocationOptions{defaultEnabledPotionIds(), {}, 99, false}};
}

// Keeps two cases apart: a listed herb with a null potion goes to Mixology, while a herb missing
// from the list was never allocated.
std::string choiceOf(const ComputeResult& result, std::string_view herbId) {
  for (const HerbChoice& choice : result.allocation.choiceByHerb) {
    if (choice.herbId == herbId)
      return choice.potion == nullptr ? "(mixology)" : std::string(choice.potion->id);
  }
  return "(absent)";
}

TEST(HerbloreCompute, ExampleBankWithDefaults) {
  const ComputeResult result = compute(EXAMPLE_BANK, defaults());
  EXPECT_EQ(result.parse.items.size(), 11u);  // 9 herb items and 2 paste stacks
  EXPECT_EQ(result.parse.ignoredCount, 2);
  EXPECT_EQ(result.parse.skippedCount, 1);  // the header

  // Units add up grimy and clean herbs, unfinished potions at one herb apiece, and the expected
  // harvest of the seeds. Harralander is 130 + 24 = 154. Torstol is 31 + 12 * 1536/167 = 141.3713.
  const struct {
    const char* herb;
    const char* potion;
    double units;
  } expected[] = {
      {"ranarr", "prayer-potion", 638.8563},  {"snapdragon", "super-restore", 260.7425},
      {"dwarf-weed", "menaphite-remedy", 51}, {"harralander", "goading-potion", 154},
      {"torstol", "surge-potion", 141.3713},
  };
  ASSERT_EQ(result.herbUnits.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(result.herbUnits[i].herbId, expected[i].herb);
    EXPECT_NEAR(result.herbUnits[i].units, expected[i].units, 1e-4) << expected[i].herb;
    EXPECT_EQ(choiceOf(result, expected[i].herb), expected[i].potion);
  }
  // 60 ranarr seeds at 1536/167 herbs a seed; the other 87 units are the grimy stack.
  EXPECT_NEAR(result.herbAggregate.herbs[0].fromSeeds, 551.8563, 1e-4);
  EXPECT_TRUE(result.allocation.leftoverUnitsByHerb.empty());
  EXPECT_NEAR(result.potionXp, 149737.4, 0.05);

  const MixologyResult& mix = result.mixology;
  EXPECT_DOUBLE_EQ(mix.pasteOnHand.aga, 9276);
  EXPECT_DOUBLE_EQ(mix.pasteOnHand.lye, 6410);
  ASSERT_EQ(mix.recipeUsage.size(), 2u);
  EXPECT_EQ(mix.recipeUsage[0].recipe->name, "Aqualux amalgam");
  EXPECT_NEAR(mix.recipeUsage[0].count, 404.7333, 1e-4);
  EXPECT_EQ(mix.recipeUsage[1].recipe->name, "Anti-leech lotion");
  EXPECT_NEAR(mix.recipeUsage[1].count, 118.1333, 1e-4);
  EXPECT_NEAR(mix.deliveryXp, 157538, 1e-6);
  // 14 XP for each recipe made: 14 * (404.7333 + 118.1333) = 7,320.13. With the delivery XP this
  // gives the Mixology total below.
  EXPECT_NEAR(mix.speedupXp, 7320.13, 0.005);
  EXPECT_NEAR(result.mixologyXp, 164858.1, 0.05);
  EXPECT_NEAR(result.grandTotal, 314595.5, 0.05);
}

// At level 59 three herbs lose their potions and Mixology is locked as well, so their paste is
// reported but earns nothing. This is why the grand total must equal the potion XP exactly.
TEST(HerbloreCompute, GatingAndDisabledPotions) {
  BankSettings gated59 = defaults();
  gated59.allocation.gateByLevel = true;
  gated59.allocation.herbloreLevel = 59;
  const ComputeResult at59 = compute(EXAMPLE_BANK, gated59);
  EXPECT_EQ(choiceOf(at59, "dwarf-weed"), "(mixology)");
  EXPECT_EQ(choiceOf(at59, "torstol"), "(mixology)");
  EXPECT_EQ(choiceOf(at59, "snapdragon"), "(mixology)");
  EXPECT_EQ(choiceOf(at59, "harralander"), "goading-potion");
  EXPECT_TRUE(at59.mixology.locked);
  EXPECT_EQ(at59.mixologyXp, 0);
  EXPECT_GT(at59.mixology.paste.aga, 9276);  // the pool is still reported
  EXPECT_NEAR(at59.grandTotal, 76227.9, 0.05);
  EXPECT_EQ(at59.grandTotal, at59.potionXp);

  BankSettings gated70 = defaults();
  gated70.allocation.gateByLevel = true;
  gated70.allocation.herbloreLevel = 70;
  const ComputeResult at70 =
      compute("215\tGrimy cadantine\t10\n30007\tAga paste\t9276\n30009\tLye paste\t6410", gated70);
  EXPECT_EQ(choiceOf(at70, "cadantine"), "super-defence");
  // Gating covers Mixology recipes as well as potions.
  for (const RecipeUse& use : at70.mixology.recipeUsage) EXPECT_LE(use.recipe->level, 70);

  // With no potion enabled, all five herbs become paste. The larger pool with other colours in it
  // leads to a different mix than the bank paste alone.
  BankSettings none = defaults();
  none.allocation.enabledPotionIds.clear();
  const ComputeResult allMixology = compute(EXAMPLE_BANK, none);
  EXPECT_EQ(allMixology.potionXp, 0);
  EXPECT_EQ(allMixology.allocation.leftoverUnitsByHerb.size(), 5u);
  EXPECT_NEAR(allMixology.mixology.refiningXp, 7475.8, 0.05);
  std::vector<std::string> names;
  for (const RecipeUse& use : allMixology.mixology.recipeUsage) names.emplace_back(use.recipe->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Megalite liquid", "Anti-leech lotion", "Mixalot"}));
  EXPECT_NEAR(allMixology.mixologyXp, 652272.9, 0.05);
}

// Text without a usable row must give plain zeros, and with gating off an empty result must not
// show up as locked.
TEST(HerbloreCompute, EmptyAndJunkTextGiveZero) {
  for (const char* text : {"", "\r\n\r\n", "hello world\n12k\n"}) {
    const ComputeResult result = compute(text, defaults());
    EXPECT_EQ(result.grandTotal, 0) << text;
    EXPECT_TRUE(result.mixology.recipeUsage.empty());
    EXPECT_FALSE(result.mixology.locked);
  }
}

}  // namespace
}  // namespace quillmere::herblore
