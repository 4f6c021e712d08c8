#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "quillmere/herblore/compute.h"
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
// Its tolerances are fixed up to 1e8 paste units and grow with the pool
// beyond: by the largest colour for counts and improvements, by each colour
// alone for its limit.
double toleranceScale(const std::array<double, 3>& pool) {
  return std::max(1.0, std::max({pool[0], pool[1], pool[2]}) / 1e8);
}

// Gauss-Jordan with partial pivoting on a copy of the k x k system a x = b;
// false when a pivot column's largest absolute entry is not above 1e-7.
bool gaussJordan(std::array<std::array<double, 3>, 3> a, std::array<double, 3> b, int k,
                 std::vector<double>& x) {
  for (int col = 0; col < k; ++col) {
    int pivot = col;
    for (int row = col + 1; row < k; ++row) {
      if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
    }
    if (!(std::fabs(a[pivot][col]) > 1e-7)) return false;
    std::swap(a[pivot], a[col]);
    std::swap(b[pivot], b[col]);
    for (int row = 0; row < k; ++row) {
      if (row == col || std::fabs(a[row][col]) < 1e-7) continue;
      const double f = a[row][col] / a[col][col];
      for (int j = 0; j < k; ++j) a[row][j] -= f * a[col][j];
      b[row] -= f * b[col];
    }
  }
  for (int i = 0; i < k; ++i) x[static_cast<std::size_t>(i)] = b[i] / a[i][i];
  return true;
}

// The search written out plainly, with no precomputation and no shortcuts.
struct ReferenceMix {
  // Indices into REWARD_RECIPES, parallel to counts.
  std::vector<int> recipes;
  std::vector<double> counts;
  // XP including the 14 bonus for each recipe, the quantity that the search maximizes.
  double value = 0;
};

ReferenceMix referenceSearch(const std::array<double, 3>& pool, const std::vector<int>& available) {
  ReferenceMix best;
  const double scale = toleranceScale(pool);
  const int n = static_cast<int>(available.size());
  const auto costOf = [](int recipe, int colour) {
    const PasteAmounts& cost = REWARD_RECIPES[static_cast<std::size_t>(recipe)].cost;
    return colour == 0 ? cost.mox : colour == 1 ? cost.aga : cost.lye;
  };
  const auto combinations = [](int total, int k) {
    std::vector<std::vector<int>> all;
    std::vector<int> index(static_cast<std::size_t>(k));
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
  for (int k = 1; k <= std::min(3, n); ++k) {
    for (const std::vector<int>& positions : combinations(n, k)) {
      std::vector<int> recipes;
      for (int p : positions) recipes.push_back(available[static_cast<std::size_t>(p)]);
      double subsetValue = -std::numeric_limits<double>::infinity();
      std::vector<double> subsetCounts;
      for (const std::vector<int>& chosen : combinations(3 + k, k)) {
        std::array<std::array<double, 3>, 3> a{};
        std::array<double, 3> b{};
        for (int row = 0; row < k; ++row) {
          const int c = chosen[static_cast<std::size_t>(row)];
          if (c < 3) {
            for (int j = 0; j < k; ++j) a[row][j] = costOf(recipes[static_cast<std::size_t>(j)], c);
            b[row] = pool[static_cast<std::size_t>(c)];
          } else {
            a[row][c - 3] = 1;
          }
        }
        std::vector<double> x(static_cast<std::size_t>(k));
        if (!gaussJordan(a, b, k, x)) continue;
        bool drop = false;
        for (int i = 0; i < k; ++i) drop = drop || x[static_cast<std::size_t>(i)] < -1e-7 * scale;
        if (drop) continue;
        // Beyond 1e8 units, one step of refinement: the same elimination
        // solves for the residual, and counts are clamped before the check.
        if (scale > 1) {
          std::array<double, 3> residual{};
          for (int row = 0; row < k; ++row) {
            residual[row] = b[row];
            for (int j = 0; j < k; ++j) residual[row] -= a[row][j] * x[static_cast<std::size_t>(j)];
          }
          std::vector<double> correction(static_cast<std::size_t>(k));
          gaussJordan(a, residual, k, correction);
          for (int i = 0; i < k; ++i) {
            double& count = x[static_cast<std::size_t>(i)];
            count += correction[static_cast<std::size_t>(i)];
            drop = drop || count < -1e-7 * scale;
            count = std::max(count, 0.0);
          }
        }
        // Each colour's limit by that colour's own tolerance.
        for (int c = 0; c < 3 && !drop; ++c) {
          double used = 0;
          for (int i = 0; i < k; ++i)
            used += costOf(recipes[static_cast<std::size_t>(i)], c) * x[static_cast<std::size_t>(i)];
          const double colourScale = toleranceScale({pool[static_cast<std::size_t>(c)], 0, 0});
          if (used - pool[static_cast<std::size_t>(c)] > 1e-5 * colourScale) drop = true;
        }
        if (drop) continue;
        double value = 0;
        for (int i = 0; i < k; ++i) {
          x[static_cast<std::size_t>(i)] = std::max(x[static_cast<std::size_t>(i)], 0.0);
          value += (REWARD_RECIPES[static_cast<std::size_t>(recipes[static_cast<std::size_t>(i)])].xp + 14) *
                   x[static_cast<std::size_t>(i)];
        }
        if (value > subsetValue + 1e-9 * scale) {
          subsetValue = value;
          subsetCounts = x;
        }
      }
      if (subsetValue > best.value + 1e-9 * scale) best = {recipes, subsetCounts, subsetValue};
    }
  }
  return best;
}

void expectSameAsReference(const PasteAmounts& pool, double level, bool gate) {
  std::vector<int> available;
  for (int i = 0; i < static_cast<int>(RECIPE_COUNT); ++i) {
    if (!gate || !(REWARD_RECIPES[static_cast<std::size_t>(i)].level > level)) available.push_back(i);
  }
  const ReferenceMix reference = referenceSearch({pool.mox, pool.aga, pool.lye}, available);
  const double scale = toleranceScale({pool.mox, pool.aga, pool.lye});
  const MixologyResult fast = computeMixology({}, pool, {level, gate});
  std::vector<const RewardRecipe*> expectedRecipes;
  std::vector<double> expectedCounts;
  double delivery = 0;
  for (std::size_t i = 0; i < reference.recipes.size(); ++i) {
    if (!(reference.counts[i] > 1e-7 * scale)) continue;
    expectedRecipes.push_back(&REWARD_RECIPES[static_cast<std::size_t>(reference.recipes[i])]);
    expectedCounts.push_back(reference.counts[i]);
    delivery += expectedRecipes.back()->xp * reference.counts[i];
  }
  PasteAmounts used;
  for (std::size_t i = 0; i < expectedRecipes.size(); ++i) {
    for (PasteColour colour : {PasteColour::Mox, PasteColour::Aga, PasteColour::Lye})
      used[colour] += expectedRecipes[i]->cost[colour] * expectedCounts[i];
  }
  const bool fits = used.mox <= pool.mox && used.aga <= pool.aga && used.lye <= pool.lye;
  double shrink = 1;
  for (PasteColour colour : {PasteColour::Mox, PasteColour::Aga, PasteColour::Lye}) {
    if (used[colour] > pool[colour]) shrink = std::min(shrink, pool[colour] / used[colour]);
  }
  ASSERT_EQ(fast.recipeUsage.size(), expectedRecipes.size())
      << pool.mox << " " << pool.aga << " " << pool.lye;
  for (std::size_t i = 0; i < expectedRecipes.size(); ++i) {
    EXPECT_EQ(fast.recipeUsage[i].recipe, expectedRecipes[i]);
    if (fits) {
      EXPECT_EQ(fast.recipeUsage[i].count, expectedCounts[i]);  // bit for bit
    } else {
      // Overdrawn within the search's tolerance: scaled down no further than to the pool.
      EXPECT_LE(fast.recipeUsage[i].count, expectedCounts[i]);
      EXPECT_GE(fast.recipeUsage[i].count, expectedCounts[i] * shrink * (1 - 1e-12));
    }
  }
  if (fits) {
    EXPECT_EQ(fast.deliveryXp, delivery);
  }
  for (double left : {fast.leftoverPaste.mox, fast.leftoverPaste.aga, fast.leftoverPaste.lye})
    EXPECT_GE(left, 0);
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

// With 1e10 paste units and more, one rounding step in a solution used to
// exceed a fixed tolerance, every mix was dropped and Mixology gave nothing.
// A bank quantity counts as one stack at most, but seeds still grow into
// more paste than that.
TEST(HerbloreMixology, HugePoolsFromALegalBank) {
  const BankSettings noPotions{FarmingSetup{}, AllocationOptions{{}, {}, 99, false}};
  const struct {
    const char* bank;
    double mixologyXp;  // the exact optimum: only Mammoth-might mix can be made
  } cases[] = {
      // 1536/167 herbs per seed, 6 + 68 XP per herb: 954,341,613,482.2
      {"5291\tGuam seed\t1402159430", 74.0 * 1402159430 * 1536 / 167},
      // 204 XP per 30 units, of one stack: 14,602,888,799.6
      {"30005\tMox paste\t129571897936", 6.8 * BANK_STACK_MAX},
  };
  for (const auto& c : cases) {
    const ComputeResult result = compute(c.bank, noPotions);
    const MixologyResult& mixology = result.mixology;
    EXPECT_NEAR(result.mixologyXp, c.mixologyXp, c.mixologyXp * 1e-13) << c.bank;
    EXPECT_EQ(mixNames(mixology), (std::vector<std::string>{"Mammoth-might mix"})) << c.bank;
    EXPECT_NEAR(mixology.leftoverPaste.mox, 0, mixology.paste.mox * 1e-13) << c.bank;
    EXPECT_GE(mixology.leftoverPaste.mox, 0) << c.bank;
  }
}

// A small colour beside a huge one: its limit used to be measured by the
// huge one's tolerance, so Mox 840 with Lye 2^53 gave Mixalot x 84 and Aga
// left over -840. The mix must live on the pool alone, as the same pool
// without the huge colour's excess shows: the 840 Mox go where they would go
// anyway.
TEST(HerbloreMixology, NoMixNeedsPasteThePoolLacks) {
  const auto used = [](const MixologyResult& result, PasteColour colour) {
    double sum = 0;
    for (const RecipeUse& use : result.recipeUsage) sum += use.recipe->cost[colour] * use.count;
    return sum;
  };
  for (double lye : {9007199254740992.0, 2147483647.0, 1e12, 1e30, 840.0, 1e-3}) {
    for (const PasteAmounts& pool :
         {PasteAmounts{840, 0, lye}, PasteAmounts{0, 840, lye}, PasteAmounts{lye, 1e-6, 0}}) {
      const MixologyResult result = computeMixology({}, pool, {99, false});
      for (PasteColour colour : {PasteColour::Mox, PasteColour::Aga, PasteColour::Lye}) {
        EXPECT_LE(used(result, colour), pool[colour]) << lye;
        EXPECT_GE(result.leftoverPaste[colour], 0) << lye;
      }
    }
  }
  const MixologyResult issue = computeMixology({}, {840, 0, 9007199254740992.0}, {99, false});
  EXPECT_EQ(used(issue, PasteColour::Aga), 0);
  EXPECT_EQ(issue.leftoverPaste.mox, 0);  // the Mox is not wasted either
  // Through the bank the Lye is one stack at most, and the mix still fits.
  const ComputeResult bank = compute("30005\tMox paste\t840\n30009\tLye paste\t9007199254740992",
                                     BankSettings{FarmingSetup{}, AllocationOptions{{}, {}, 99, false}});
  EXPECT_EQ(bank.mixology.paste.lye, BANK_STACK_MAX);
  EXPECT_EQ(bank.mixology.leftoverPaste.aga, 0);
  EXPECT_EQ(bank.mixology.leftoverPaste.mox, 0);
  EXPECT_GE(bank.mixology.leftoverPaste.lye, 0);
}

// The best mix grows in proportion to the pool, so a huge pool must give its
// ordinary-sized counterpart's figures times the factor; and the search with
// its shortcuts must still pick what the plain search picks.
TEST(HerbloreMixology, HugePoolsScaleLikeOrdinaryOnes) {
  std::mt19937_64 random(70000000000);
  std::uniform_real_distribution<double> amount(0, 20000);
  std::uniform_int_distribution<int> exponent(4, 8);
  std::uniform_int_distribution<int> level(60, 90);
  for (int round = 0; round < 60; ++round) {
    const PasteAmounts pool{amount(random), amount(random), round % 4 == 0 ? 0 : amount(random)};
    const double factor = std::pow(10.0, exponent(random));
    const PasteAmounts huge{pool.mox * factor, pool.aga * factor, pool.lye * factor};
    const MixologyOptions options{static_cast<double>(level(random)), round % 3 == 0};
    const MixologyResult ordinary = computeMixology({}, pool, options);
    const MixologyResult scaled = computeMixology({}, huge, options);
    const double expected = ordinary.totalXp * factor;
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(scaled.totalXp, expected, expected * 1e-12) << factor << " " << round;
    for (double left : {scaled.leftoverPaste.mox, scaled.leftoverPaste.aga, scaled.leftoverPaste.lye}) {
      EXPECT_GE(left, 0);
    }
    expectSameAsReference(huge, options.herbloreLevel, options.gateByLevel);
  }
}

}  // namespace
}  // namespace quillmere::herblore
