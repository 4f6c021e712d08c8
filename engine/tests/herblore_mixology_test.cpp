/*
 * Checks computeMixology, which turns leftover herbs and banked paste into the recipe mix with the
 * most XP, in two ways. Worked examples fix known figures, and a slow, plain search written here
 * serves as a reference for random pools and for the herbs that monsters drop.
 * expectSameAsReference joins the two: it runs both searches on one pool and demands identical
 * recipes, counts and delivery XP. Because the comparison is exact, the order of candidates, the
 * tolerances and the arithmetic in the reference search are part of the test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/mixology.h"
#include "quillmere/herblore/monsters.h"

namespace quillmere::herblore {
namespace {

// Keeps the order of recipeUsage, so comparing the names also checks the order of the mix.
std::vector<std::string> mixNames(const MixologyResult& result) {
  std::vector<std::string> names;
  for (const RecipeUse& use : result.recipeUsage) names.emplace_back(use.recipe->name);
  return names;
}

TEST(HerbloreMixology, WorkedExamples) {
  // The order is mox, aga, lye. The expected counts use up the pool: (404.7333 + 118.1333) * 30 =
  // 15,686 = 9,276 + 6,410.
  const PasteAmounts bankPaste{0, 9276, 6410};
  const MixologyResult open = computeMixology({}, bankPaste, {99, false});
  EXPECT_EQ(mixNames(open), (std::vector<std::string>{"Aqualux amalgam", "Anti-leech lotion"}));
  EXPECT_NEAR(open.recipeUsage[0].count, 404.7333, 1e-4);
  EXPECT_NEAR(open.recipeUsage[1].count, 118.1333, 1e-4);
  EXPECT_NEAR(open.deliveryXp, 157538, 1e-6);
  EXPECT_NEAR(open.totalXp, 164858.13, 0.005);
  EXPECT_NEAR(open.leftoverPaste.aga, 0, 1e-9);
  EXPECT_NEAR(open.leftoverPaste.lye, 0, 1e-9);

  // Both levels must give the same mix, made of two recipes that take a single colour: 309.2 * 30
  // = 9,276 aga and 213.6667 * 30 = 6,410 lye.
  for (double level : {62.0, 70.0}) {
    const MixologyResult gated = computeMixology({}, bankPaste, {level, true});
    EXPECT_EQ(mixNames(gated), (std::vector<std::string>{"Alco-augmentator", "Liplack liquor"})) << level;
    EXPECT_NEAR(gated.recipeUsage[0].count, 309.2, 1e-9);
    EXPECT_NEAR(gated.recipeUsage[1].count, 213.6667, 1e-4);
    EXPECT_NEAR(gated.totalXp, 106664.8, 1e-6);
  }

  // 100 guam give 10 mox and 6 refining XP apiece. 1,000 mox make 33.33 recipes at 30 paste, and
  // 600 + 6,333.33 + 466.67 = 7,400.
  const MixologyResult guam = computeMixology({{"guam", 100}}, {}, {99, false});
  EXPECT_DOUBLE_EQ(guam.pasteFromHerbs.mox, 1000);
  EXPECT_DOUBLE_EQ(guam.refiningXp, 600);
  EXPECT_EQ(mixNames(guam), (std::vector<std::string>{"Mammoth-might mix"}));
  EXPECT_NEAR(guam.recipeUsage[0].count, 33.3333, 1e-4);
  EXPECT_NEAR(guam.deliveryXp, 6333.33, 0.005);
  EXPECT_NEAR(guam.speedupXp, 466.67, 0.005);
  EXPECT_NEAR(guam.totalXp, 7400, 1e-9);

  const MixologyResult even = computeMixology({}, {300, 300, 300}, {1, false});  // ungated: level is ignored
  EXPECT_EQ(mixNames(even), (std::vector<std::string>{"Mixalot"}));
  EXPECT_NEAR(even.recipeUsage[0].count, 30, 1e-9);
  EXPECT_NEAR(even.totalXp, 11370, 1e-9);
}

TEST(HerbloreMixology, LockedEmptyAndOddInputs) {
  // When locked, the paste is still worked out, 9,276 + 10 * 30 = 9,576 aga, but all of it stays
  // left over and even refining earns nothing.
  const MixologyResult locked = computeMixology({{"irit", 10}}, {0, 9276, 6410}, {59, true});
  EXPECT_TRUE(locked.locked);
  EXPECT_EQ(locked.totalXp, 0);
  EXPECT_EQ(locked.refiningXp, 0);
  EXPECT_DOUBLE_EQ(locked.paste.aga, 9576);
  EXPECT_DOUBLE_EQ(locked.leftoverPaste.aga, 9576);
  EXPECT_DOUBLE_EQ(locked.leftoverHerbUnits, 10);

  const MixologyResult empty = computeMixology({}, {}, {99, true});
  EXPECT_FALSE(empty.locked);
  EXPECT_TRUE(empty.recipeUsage.empty());
  EXPECT_EQ(empty.totalXp, 0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Unknown herbs and negative or NaN units are dropped, which leaves one torstol worth 44 aga.
  // Negative, NaN and infinite bank paste count as 0, so the totals stay finite.
  const MixologyResult odd =
      computeMixology({{"unknown", 50}, {"guam", -3}, {"guam", nan}, {"torstol", 1}},
                      {-100, nan, std::numeric_limits<double>::infinity()}, {99, false});
  EXPECT_DOUBLE_EQ(odd.leftoverHerbUnits, 1);
  EXPECT_DOUBLE_EQ(odd.paste.aga, 44);
  EXPECT_EQ(odd.paste.mox, 0);
  EXPECT_EQ(odd.paste.lye, 0);
  EXPECT_TRUE(std::isfinite(odd.totalXp));
}

// The search written out plainly, with no precomputation and no shortcuts.
struct ReferenceMix {
  // Indices into REWARD_RECIPES, parallel to counts.
  std::vector<int> recipes;
  std::vector<double> counts;
  // XP including the 14 bonus for each recipe, the quantity that the search maximizes.
  double value = 0;
};

// Solves a small linear program by trying its corners. The best mix lies at a corner of the region
// set by three paste limits and non-negative counts, and with three limits such a corner needs at
// most three recipes. So it goes through every set of one to three recipes and every corner of
// each set.
ReferenceMix referenceSearch(const std::array<double, 3>& pool, const std::vector<int>& available) {
  ReferenceMix best;
  const int n = static_cast<int>(available.size());
  const auto costOf = [](int recipe, int colour) {
    const PasteAmounts& cost = REWARD_RECIPES[static_cast<std::size_t>(recipe)].cost;
    return colour == 0 ? cost.mox : colour == 1 ? cost.aga : cost.lye;
  };
  // Lists the k-element index sets in lexicographic order. That order decides ties, since the
  // first of several equal candidates is kept.
  const auto combinations = [](int total, int k) {
    std::vector<std::vector<int>> all;
    std::vector<int> index(static_cast<std::size_t>(k));
    // A lambda cannot call itself by name here, so it receives itself as its first argument.
    const auto walk = [&](auto&& self, int start, int depth) -> void {
      if (depth == k) {
        all.push_back(index);
        return;
      }
      for (int i = start; i < total; ++i) {
        index[static_cast<std::size_t>(depth)] = i;
        self(self, i + 1, depth + 1);
      }
    };
    walk(walk, 0, 0);
    return all;
  };
  // Small sets come first, so a recipe that adds no XP does not enter the mix.
  for (int k = 1; k <= std::min(3, n); ++k) {
    for (const std::vector<int>& positions : combinations(n, k)) {
      std::vector<int> recipes;
      for (int p : positions) recipes.push_back(available[static_cast<std::size_t>(p)]);
      double subsetValue = -std::numeric_limits<double>::infinity();
      std::vector<double> subsetCounts;
      // Picks which k of the 3 + k limits hold exactly: 0 to 2 mean that a colour is used up, 3
      // and above that a recipe count is 0. For k = 2 this gives 10 candidate corners.
      for (const std::vector<int>& chosen : combinations(3 + k, k)) {
        double a[3][3] = {};
        double b[3] = {};
        for (int row = 0; row < k; ++row) {
          const int c = chosen[static_cast<std::size_t>(row)];
          if (c < 3) {
            for (int j = 0; j < k; ++j) a[row][j] = costOf(recipes[static_cast<std::size_t>(j)], c);
            b[row] = pool[static_cast<std::size_t>(c)];
          } else {
            // The row says that this count equals 0; its right side stays at the initial 0.
            a[row][c - 3] = 1;
          }
        }
        bool singular = false;
        // Gauss-Jordan elimination with the largest available pivot. It clears each column above
        // and below the diagonal, so every count can then be read off with one division.
        for (int col = 0; col < k && !singular; ++col) {
          int pivot = col;
          for (int row = col + 1; row < k; ++row) {
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
          }
          // Limits that depend on each other do not define a single corner. The negated comparison
          // also catches NaN.
          if (!(std::fabs(a[pivot][col]) > 1e-7)) {
            singular = true;
            break;
          }
          for (int j = 0; j < k; ++j) std::swap(a[pivot][j], a[col][j]);
          std::swap(b[pivot], b[col]);
          for (int row = 0; row < k; ++row) {
            if (row == col || std::fabs(a[row][col]) < 1e-7) continue;
            // Has to be taken before the loop below, which overwrites a[row][col].
            const double f = a[row][col] / a[col][col];
            for (int j = 0; j < k; ++j) a[row][j] -= f * a[col][j];
            b[row] -= f * b[col];
          }
        }
        if (singular) continue;
        std::vector<double> x(static_cast<std::size_t>(k));
        bool drop = false;
        for (int i = 0; i < k; ++i) {
          x[static_cast<std::size_t>(i)] = b[i] / a[i][i];
          // Tiny negative counts are rounding noise and are set to 0 further down; anything below
          // -1e-7 lies outside the region.
          if (x[static_cast<std::size_t>(i)] < -1e-7) drop = true;
        }
        for (int c = 0; c < 3 && !drop; ++c) {
          double used = 0;
          for (int i = 0; i < k; ++i)
            used += costOf(recipes[static_cast<std::size_t>(i)], c) * x[static_cast<std::size_t>(i)];
          // This candidate would need more of a colour than the pool holds, beyond rounding error.
          if (used - pool[static_cast<std::size_t>(c)] > 1e-5) drop = true;
        }
        if (drop) continue;
        double value = 0;
        for (int i = 0; i < k; ++i) {
          x[static_cast<std::size_t>(i)] = std::max(x[static_cast<std::size_t>(i)], 0.0);
          value += (REWARD_RECIPES[static_cast<std::size_t>(recipes[static_cast<std::size_t>(i)])].xp + 14) *
                   x[static_cast<std::size_t>(i)];
        }
        // A later corner must win by more than 1e-9, so ties stay with the earlier one. The same
        // rule applies between recipe sets below.
        if (value > subsetValue + 1e-9) {
          subsetValue = value;
          subsetCounts = x;
        }
      }
      if (subsetValue > best.value + 1e-9) best = {recipes, subsetCounts, subsetValue};
    }
  }
  return best;
}

// Compares both searches for one pool without herbs. The delivery XP is summed in the order of the
// mix, because another order could change the last bits and fail the exact comparison.
void expectSameAsReference(const PasteAmounts& pool, double level, bool gate) {
  std::vector<int> available;
  for (int i = 0; i < static_cast<int>(RECIPE_COUNT); ++i) {
    if (!gate || !(REWARD_RECIPES[static_cast<std::size_t>(i)].level > level)) available.push_back(i);
  }
  const ReferenceMix reference = referenceSearch({pool.mox, pool.aga, pool.lye}, available);
  const MixologyResult fast = computeMixology({}, pool, {level, gate});
  std::vector<const RewardRecipe*> expectedRecipes;
  std::vector<double> expectedCounts;
  double delivery = 0;
  for (std::size_t i = 0; i < reference.recipes.size(); ++i) {
    // A corner can hold a count of practically 0; such recipes are not part of the reported mix.
    if (!(reference.counts[i] > 1e-7)) continue;
    expectedRecipes.push_back(&REWARD_RECIPES[static_cast<std::size_t>(reference.recipes[i])]);
    expectedCounts.push_back(reference.counts[i]);
    delivery += expectedRecipes.back()->xp * reference.counts[i];
  }
  // Stops this helper before the loop can index past the end of a shorter result.
  ASSERT_EQ(fast.recipeUsage.size(), expectedRecipes.size())
      << pool.mox << " " << pool.aga << " " << pool.lye;
  for (std::size_t i = 0; i < expectedRecipes.size(); ++i) {
    EXPECT_EQ(fast.recipeUsage[i].recipe, expectedRecipes[i]);
    EXPECT_EQ(fast.recipeUsage[i].count, expectedCounts[i]);  // bit for bit
  }
  EXPECT_EQ(fast.deliveryXp, delivery);
}

TEST(HerbloreMixology, MatchesThePlainSearchExactly) {
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> amount(0, 20000);
  // Shapes 4 and 5 leave the pool as drawn, so about a third of the rounds are plain random pools.
  std::uniform_int_distribution<int> shape(0, 5);
  // The range starts below the unlock, so gated rounds can also meet a locked Mixology.
  std::uniform_int_distribution<int> level(55, 90);
  for (int round = 0; round < 200; ++round) {
    PasteAmounts pool{amount(random), amount(random), amount(random)};
    switch (shape(random)) {  // near-ties and missing colours are where tie rules bite
      case 0:
        pool.aga = 0;
        break;
      case 1:
        pool.lye = pool.mox = std::round(pool.mox / 30) * 30;
        break;
      case 2:
        // Two equal colours and a third that differs by 1e-6, which is within the 1e-5 paste
        // tolerance of the search.
        pool = {std::round(pool.mox), std::round(pool.mox), std::round(pool.mox) + 1e-6};
        break;
      case 3:
        pool.mox = 2 * pool.aga;
        break;
      default:
        break;
    }
    expectSameAsReference(pool, level(random), round % 3 == 0);
  }
  // Monsters' herbs, as in the ranking with all potions disabled.
  for (std::size_t i = 0; i < MONSTERS.size(); i += 4) {
    const Monster& monster = MONSTERS[i];
    // This first call just converts the monster's herbs into paste; the resulting pool is what
    // both searches then solve.
    const MixologyResult result =
        computeMixology(monsterHerbYield(monster, 1, FarmingSetup{}).herbUnits, {}, {});
    expectSameAsReference(result.paste, 99, false);
  }
}

}  // namespace
}  // namespace quillmere::herblore
