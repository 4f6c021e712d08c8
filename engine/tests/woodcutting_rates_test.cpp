/*
 * Checks the rate calculations beneath the woodcutting tables: axe resolution, success chance,
 * chops and XP per hour, logs to a target level and hours to gather a quantity. Most tests are
 * tables of cases run through one function, with SCOPED_TRACE or a streamed value naming the case
 * that failed. The chance is a whole number of 256ths and chops per hour are 1,500 times that
 * chance, so many expected values can be compared exactly. The real level decides which axe and
 * trees are usable, while the guild's +7 enters the chance alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "quillmere/core/xp.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/rates.h"

namespace quillmere::woodcutting {
namespace {

// The lookup result is dereferenced unchecked, so callers must pass an id that is in the tree
// table.
const WoodcuttingTree& tree(std::string_view id) { return *findWoodcuttingTree(id); }

// Leaves the outfit and rations at their defaults; tests that need them set the fields on the
// returned value.
WoodcuttingRateOptions options(double level, std::string axe, bool inGuild) {
  return {.woodcuttingLevel = level, .axe = std::move(axe), .inGuild = inGuild};
}

TEST(WoodcuttingData, TablesAreConsistent) {
  EXPECT_EQ(WOODCUTTING_AXE_IDS.size(), 9u);
  EXPECT_EQ(WOODCUTTING_AXE_IDS.front(), "bronze");
  EXPECT_EQ(WOODCUTTING_AXE_IDS.back(), "crystal");
  for (std::size_t i = 1; i < WOODCUTTING_AXES.size(); ++i) {
    // Stepping down from a chosen axe relies on this order. Equal neighbours are allowed, since
    // bronze and iron are both usable at level 1.
    EXPECT_LE(WOODCUTTING_AXES[i - 1].woodcuttingLevel, WOODCUTTING_AXES[i].woodcuttingLevel);
  }
  EXPECT_EQ(findWoodcuttingAxe("dragon")->woodcuttingLevel, 61);
  // The later tests use this id as their example of an unknown axe, so it has to stay out of the
  // table.
  EXPECT_EQ(findWoodcuttingAxe("infernal"), nullptr);
  EXPECT_EQ(LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL, 15);
}

// Level 60, dragon chosen (rune in hand), in the guild: E = 67, target 99 from
// 273,742 XP.
TEST(WoodcuttingRates, WorkedValuesAtTheDefaults) {
  // Willow traced: 1,500 × 137 / 256 = 802.73 chops an hour, times 67.5 XP = 54,184.57. Oak to 99
  // needs 13,034,431 − 273,742 = 12,760,689 XP; divided by 37.5 that is 340,285.04, rounded up to
  // 340,286 logs. Teak and mahogany get figures too, because these functions do not apply the
  // guild's tree list; the plan's table is where they turn into dashes.
  const struct {
    const char* tree;
    int chanceOutOf256;  // 256 when capped at 1
    double chopsPerHour;
    double xpPerHour;
    double logsTo99;
    double hoursTo99;
    double hoursFor5000;
  } cases[] = {
      {"oak", 256, 1500, 56250, 340286, 226.86, 3.33},
      {"willow", 137, 802.73, 54184.57, 189048, 235.50, 6.23},
      {"teak", 129, 755.86, 64248.05, 150126, 198.62, 6.61},
      {"maple", 69, 404.30, 40429.69, 127607, 315.63, 12.37},
      {"mahogany", 70, 410.16, 51269.53, 102086, 248.89, 12.19},
      {"yew", 35, 205.08, 35888.67, 72919, 355.56, 24.38},
      {"magic", 17, 99.61, 24902.34, 51043, 512.43, 50.20},
      {"redwood", 17, 99.61, 37851.56, 33581, 337.12, 50.20},
  };
  const WoodcuttingRateOptions defaults = options(60, "dragon", true);
  const double experience = static_cast<double>(xpForLevel(60));
  ASSERT_EQ(experience, 273742);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tree);
    const WoodcuttingTreeRates rates = calculateWoodcuttingTreeRates(tree(c.tree), defaults);
    // 60 plus the guild's 7.
    EXPECT_EQ(rates.effectiveLevel, 67);
    // Exact comparison holds because n / 256 has an exact binary value; the hourly figures below
    // are rounded to two decimals in the table and so need a tolerance.
    EXPECT_EQ(rates.successProbability, c.chanceOutOf256 / 256.0);
    EXPECT_NEAR(rates.chopRatePerHour, c.chopsPerHour, 0.005);
    EXPECT_EQ(rates.keptLogsPerHour, rates.chopRatePerHour);
    EXPECT_NEAR(rates.xpPerHour, c.xpPerHour, 0.005);
    const WoodcuttingLogsToTarget toTarget =
        calculateWoodcuttingLogsToTarget(tree(c.tree), experience, 99, defaults);
    EXPECT_EQ(toTarget.logsToTarget, c.logsTo99);
    // Hours come from the XP still needed divided by XP per hour, not from the rounded-up log
    // count: 12,760,689 / 56,250 = 226.86.
    EXPECT_NEAR(toTarget.hoursToTarget, c.hoursTo99, 0.005);
    EXPECT_NEAR(calculateWoodcuttingHoursToGather(tree(c.tree), 5000, defaults).hoursToGather, c.hoursFor5000,
                0.005);
  }
}

TEST(WoodcuttingRates, SuccessChanceAtTheEdges) {
  // Chance and eligibility are independent: level 1 on oak still reports 33/256 with eligible
  // false. For yew at 55 in the guild the chance is read at 62, yet eligibility goes by the real
  // 55.
  const struct {
    const char* what;
    WoodcuttingRateOptions options;
    const char* tree;
    int chanceOutOf256;
    bool eligible;
  } cases[] = {
      {"oak, rune, E 67: 273/256 capped", options(60, "rune", true), "oak", 256, true},
      {"99 in the guild reaches L 106", options(99, "crystal", true), "redwood", 38, true},
      {"yew, dragon, 99 outside", options(99, "dragon", false), "yew", 48, true},
      {"level 1, bronze, outside", options(1, "bronze", false), "oak", 33, false},
      {"the boost never unlocks a tree", options(55, "rune", true), "yew", 34, false},
      {"an unknown axe reads the dragon pair", options(99, "infernal", false), "yew", 48, true},
      {"a non-finite level counts as 60", options(NAN, "rune", false), "yew", 33, true},
      {"levels above 99 clamp to 99", options(150, "dragon", false), "yew", 48, true},
      {"fractional levels floor", options(61.9, "rune", false), "yew", 33, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const WoodcuttingTreeRates rates = calculateWoodcuttingTreeRates(tree(c.tree), c.options);
    EXPECT_EQ(rates.successProbability, c.chanceOutOf256 / 256.0);
    // The rate is not zeroed for a tree the player cannot cut yet; callers have to look at
    // eligible.
    EXPECT_EQ(rates.chopRatePerHour, 1500 * c.chanceOutOf256 / 256.0);
    EXPECT_EQ(rates.eligible, c.eligible);
  }
  EXPECT_NEAR(calculateWoodcuttingTreeRates(tree("redwood"), options(99, "crystal", true)).chopRatePerHour,
              222.66, 0.005);
  EXPECT_EQ(woodcuttingSuccessChance(106, "crystal", "redwood"), 38 / 256.0);
  // Effective levels stop at 106, which is 99 plus the guild's 7, so 500 gives the same chance as
  // 106.
  EXPECT_EQ(woodcuttingSuccessChance(500, "crystal", "redwood"), 38 / 256.0);
  // An unknown tree has no chance at all, unlike an unknown axe, which falls back to dragon.
  EXPECT_EQ(woodcuttingSuccessChance(60, "dragon", "elder"), 0);
}

TEST(WoodcuttingRates, AxeResolutionWalksDownTheTable) {
  // The walk starts at the chosen axe and goes down until the level suffices: dragon at level 5
  // passes steel, which needs 6, and ends at iron. It never goes up, so bronze stays bronze where
  // iron would be usable. An unknown id starts from dragon, giving adamant at level 40.
  const struct {
    double level;
    const char* chosen;
    const char* resolved;
  } cases[] = {
      {60, "dragon", "rune"},
      {61, "dragon", "dragon"},
      {71, "crystal", "crystal"},
      {70, "crystal", "dragon"},
      {5, "dragon", "iron"},
      {5, "bronze", "bronze"},
      {1, "iron", "iron"},
      {6, "steel", "steel"},
      {5.9, "steel", "iron"},
      {0, "rune", "iron"},
      {99, "infernal", "dragon"},
      {40, "infernal", "adamant"},
      // An unreadable level counts as 60.
      {NAN, "crystal", "rune"},
      {INFINITY, "dragon", "rune"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolveEffectiveWoodcuttingAxe(c.level, c.chosen), c.resolved) << c.level << " " << c.chosen;
  }
}

// The axe and the chance of one calculation read an unreadable level as the
// same level, so the chance is never that of an axe the level could not wield.
TEST(WoodcuttingRates, AnUnreadableLevelIsOneLevelForTheAxeAndTheChance) {
  for (const WoodcuttingAxe& chosen : WOODCUTTING_AXES) {
    for (double unreadable : {NAN, INFINITY, -INFINITY}) {
      SCOPED_TRACE(std::string(chosen.id) + " at " + std::to_string(unreadable));
      const std::string_view axe = resolveEffectiveWoodcuttingAxe(unreadable, chosen.id);
      EXPECT_EQ(axe, resolveEffectiveWoodcuttingAxe(WOODCUTTING_CURRENT_LEVEL_DEFAULT, chosen.id));
      // Inside this loop the name tree is the table entry and hides the helper function of that
      // name.
      for (const WoodcuttingTree& tree : WOODCUTTING_TREES) {
        EXPECT_EQ(woodcuttingSuccessChance(unreadable, axe, tree.id),
                  woodcuttingSuccessChance(WOODCUTTING_CURRENT_LEVEL_DEFAULT, axe, tree.id))
            << tree.id;
      }
    }
  }
}

TEST(WoodcuttingRates, GuildBoostNeverUnlocksAnAxe) {
  // 60 + 7 would wield the dragon axe; the rune pair is used.
  const WoodcuttingTreeRates rates = calculateWoodcuttingTreeRates(tree("yew"), options(60, "dragon", true));
  EXPECT_EQ(rates.successProbability, woodcuttingSuccessChance(67, "rune", "yew"));
  // Shows that the two axes differ for yew at 67; without that, the check above could not tell
  // which one was used.
  EXPECT_NE(rates.successProbability, woodcuttingSuccessChance(67, "dragon", "yew"));
}

TEST(WoodcuttingRates, OutfitAndRations) {
  // The bonuses multiply: 37.5 × 1.025 = 38.4375 with the outfit, 37.5 × 1.1 = 41.25 with rations,
  // and 37.5 × 1.1275 = 42.28125 with both. Rations keep 0.8 × 1,500 = 1,200 logs an hour, so
  // 5,000 kept logs take 6,250 chops.
  const struct {
    bool outfit;
    bool rations;
    double xpPerChop;
    double keptLogsPerHour;
    double chopsFor5000;
  } cases[] = {
      {false, false, 37.5, 1500, 5000},
      {true, false, 38.4375, 1500, 5000},
      {false, true, 41.25, 1200, 6250},
      {true, true, 42.28125, 1200, 6250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.outfit) + std::to_string(c.rations));
    // At level 99 the oak chance is capped at 1, which holds the chop rate at 1,500 in all four
    // cases.
    WoodcuttingRateOptions o = options(99, "dragon", false);
    o.lumberjackOutfit = c.outfit;
    o.fellingAxeRations = c.rations;
    const WoodcuttingTreeRates rates = calculateWoodcuttingTreeRates(tree("oak"), o);
    EXPECT_EQ(rates.chopRatePerHour, 1500);
    EXPECT_DOUBLE_EQ(rates.xpPerChop, c.xpPerChop);
    EXPECT_DOUBLE_EQ(rates.keptLogsPerHour, c.keptLogsPerHour);
    // XP is counted on every successful chop, including those whose log is not kept.
    EXPECT_DOUBLE_EQ(rates.xpPerHour, 1500 * c.xpPerChop);
    const WoodcuttingGather gather = calculateWoodcuttingHoursToGather(tree("oak"), 5000, o);
    EXPECT_EQ(gather.successfulChops, c.chopsFor5000);
    EXPECT_DOUBLE_EQ(gather.xpGained, c.chopsFor5000 * c.xpPerChop);
    EXPECT_DOUBLE_EQ(gather.hoursToGather, 5000 / c.keptLogsPerHour);
  }
}

TEST(WoodcuttingRates, LogsToTargetClampsExperienceAndTarget) {
  const WoodcuttingRateOptions o = options(99, "dragon", false);
  const double xp99 = static_cast<double>(xpForLevel(99));
  // Level 2 starts at 83 XP, so 12.7 XP floors to 12 and leaves 71. A target that is not finite
  // becomes level 1, which is already reached and leaves 0.
  const struct {
    const char* what;
    double experience;
    double target;
    double remaining;
  } cases[] = {
      {"already at the target", xp99, 99, 0},        {"past the target", 300000000, 50, 0},
      {"a target above 99 is 99", 0, 150, xp99},     {"negative experience is 0", -5, 2, 83},
      {"fractional experience floors", 12.7, 2, 71}, {"a non-finite target is 1", 0, NAN, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const WoodcuttingLogsToTarget result =
        calculateWoodcuttingLogsToTarget(tree("oak"), c.experience, c.target, o);
    // Logs round up but hours do not: 71 XP takes 2 oak logs, while the time is 71 / 56,250 of an
    // hour.
    EXPECT_EQ(result.logsToTarget, std::ceil(c.remaining / 37.5));
    EXPECT_DOUBLE_EQ(result.hoursToTarget, c.remaining / 56250);
  }
}

TEST(WoodcuttingRates, GatherQuantityClamps) {
  const WoodcuttingRateOptions o = options(99, "dragon", false);
  // Infinity falls back to the default of 5,000 like NaN; it is not treated as a very large
  // quantity and clamped to 1,000,000.
  const std::pair<double, double> cases[] = {
      {0, 1}, {-20, 1}, {12.7, 12}, {2000000, 1000000}, {NAN, 5000}, {INFINITY, 5000},
  };
  for (const auto& [quantity, kept] : cases) {
    EXPECT_EQ(calculateWoodcuttingHoursToGather(tree("oak"), quantity, o).successfulChops, kept) << quantity;
  }
}

TEST(WoodcuttingRates, NoRateGivesZeroNotInfinity) {
  // A tree without a success chance has a rate of zero, and dividing by that rate would give
  // infinity or NaN. Both calculations must return plain zeros instead.
  const WoodcuttingTree unknown{};
  const WoodcuttingRateOptions o = options(99, "dragon", false);
  const WoodcuttingLogsToTarget toTarget = calculateWoodcuttingLogsToTarget(unknown, 0, 99, o);
  const WoodcuttingGather gather = calculateWoodcuttingHoursToGather(unknown, 5000, o);
  EXPECT_EQ(toTarget.logsToTarget, 0);
  EXPECT_EQ(toTarget.hoursToTarget, 0);
  EXPECT_EQ(gather.hoursToGather, 0);
  EXPECT_EQ(gather.xpGained, 0);
}

}  // namespace
}  // namespace quillmere::woodcutting
