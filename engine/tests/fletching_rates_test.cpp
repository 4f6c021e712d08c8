/*
 * Holds the Vale Totems rate model to worked figures. The tests pick a log, set options, call
 * computeValeTotemRates and read the banked result, the optional self-sufficient one, or both. A
 * banked cycle is the run plus 50 s; a self-sufficient cycle is the run plus the time to chop its
 * logs. Runs per hour are 3600 divided by the cycle, and hourly XP is that times the XP per run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "quillmere/fletching/data.h"
#include "quillmere/fletching/rates.h"

namespace quillmere::fletching {
namespace {

// Use only with ids from the table: findValeTotemLog returns null for others, such as teak, and
// the result is dereferenced unchecked.
const ValeTotemLog& totemLog(std::string_view id) { return *findValeTotemLog(id); }

// The remaining options keep their defaults, which give the full run of 40 logs in 270 s: log
// basket on, no knife.
ValeTotemRateOptions chopping(double woodcuttingLevel, std::string axe) {
  return {.woodcuttingLevel = woodcuttingLevel, .axe = std::move(axe)};
}

TEST(FletchingValeTotemData, TablesAreConsistent) {
  ASSERT_EQ(VALE_TOTEM_LOGS.size(), 6u);
  EXPECT_EQ(VALE_TOTEM_LOGS.front().id, "oak");
  EXPECT_EQ(VALE_TOTEM_LOGS.back().id, "redwood");
  EXPECT_EQ(VALE_TOTEMS_FLETCHING_REQUIREMENT, 20);
  EXPECT_EQ(VALE_TOTEMS_UNLOCK_LEVELS_LABEL, "20/35/50/65/80/90");
  for (const ValeTotemLog& log : VALE_TOTEM_LOGS) {
    SCOPED_TRACE(log.id);
    // Each choppable log is the Woodcutting tree of the same id, with its XP and requirement.
    const woodcutting::WoodcuttingTree* tree = woodcutting::findWoodcuttingTree(log.id);
    // An ASSERT, because the next lines read through the pointer.
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->woodcuttingLevel, log.woodcuttingLevel);
    EXPECT_EQ(tree->xpPerLog, log.woodcuttingXpPerLog);
    EXPECT_EQ(log.choppableInValley, log.id != "redwood");
  }
  EXPECT_EQ(findValeTotemLog("teak"), nullptr);
}

// Log basket on, no knife, decorations off: a 320 s cycle, 11.25 runs per hour.
TEST(FletchingValeTotemRates, BankedWorkedValues) {
  // For oak, 3600 / 320 = 11.25 runs per hour, and 2038.4 × 11.25 = 22932 XP per hour.
  const struct {
    const char* log;
    double xpPerRun;
    double xpPerHour;
  } cases[] = {
      {"oak", 2038.4, 22932},   {"willow", 5075.2, 57096},  {"maple", 8057.6, 90648},
      {"yew", 13081.6, 147168}, {"magic", 24828.8, 279324}, {"redwood", 30297.6, 340848},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    const ValeTotemRunRates banked = computeValeTotemRates(totemLog(c.log), {}).banked;
    EXPECT_EQ(banked.totemsPerRun, 8);
    EXPECT_EQ(banked.logsPerRun, 40);
    EXPECT_EQ(banked.runSeconds, 270);
    EXPECT_EQ(banked.cycleSeconds, 320);
    // 11.25 has an exact binary form, so plain equality works here; the XP figures do not, hence
    // the comparison with a small tolerance below.
    EXPECT_EQ(banked.runsPerHour, 11.25);
    EXPECT_DOUBLE_EQ(banked.xpPerRun, c.xpPerRun);
    EXPECT_DOUBLE_EQ(banked.fletchingXpPerHour, c.xpPerHour);
  }
}

// Woodcutting 75 with the dragon axe; decorations always carved.
TEST(FletchingValeTotemRates, SelfSufficientWorkedValues) {
  // Oak traced through: 40 logs at 1500 an hour take 96 s, the cycle is 270 + 96 = 366 s, and 3600
  // / 366 gives 9.84 runs. The XP per run is 528 above the banked 2038.4, from 8 totems × 4
  // decorations × 16.5 XP.
  const struct {
    const char* log;
    double chopsPerHour;
    double gatherSeconds;
    double cycleSeconds;
    double runsPerHour;
    double xpPerRun;
    double fletchingXpPerHour;
    double woodcuttingXpPerHour;
  } cases[] = {
      {"oak", 1500, 96, 366, 9.84, 2566.4, 25243.28, 14754.10},
      {"willow", 919.92, 156.54, 426.54, 8.44, 6140.8, 51828.99, 22788.28},
      {"maple", 462.89, 311.09, 581.09, 6.20, 9657.6, 59831.43, 24781.07},
      {"yew", 234.38, 614.4, 884.4, 4.07, 15241.6, 62041.79, 28493.89},
      {"magic", 111.33, 1293.47, 1563.47, 2.30, 27494.4, 63307.65, 23025.65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    const auto self = computeValeTotemRates(totemLog(c.log), chopping(75, "dragon")).selfSufficient;
    ASSERT_TRUE(self);
    // The table holds two decimals, so the tolerance is half of the last place.
    EXPECT_NEAR(self->chopRatePerHour, c.chopsPerHour, 0.005);
    EXPECT_NEAR(self->gatherSecondsPerRun, c.gatherSeconds, 0.005);
    EXPECT_NEAR(self->cycleSeconds, c.cycleSeconds, 0.005);
    EXPECT_NEAR(self->runsPerHour, c.runsPerHour, 0.005);
    EXPECT_DOUBLE_EQ(self->xpPerRun, c.xpPerRun);
    EXPECT_NEAR(self->fletchingXpPerHour, c.fletchingXpPerHour, 0.005);
    EXPECT_NEAR(self->woodcuttingXpPerHour, c.woodcuttingXpPerHour, 0.005);
    // Logs per hour are spread over the whole cycle, about 393 for oak, and so stay well below the
    // 1500 of chopRatePerHour, which counts chopping time alone.
    EXPECT_DOUBLE_EQ(self->logsChoppedPerHour, self->runsPerHour * 40);
    EXPECT_TRUE(self->woodcuttingEligible);
    EXPECT_EQ(self->runSeconds, 270);
  }
}

TEST(FletchingValeTotemRates, BasketAndKnifeShapeTheRun) {
  // The basket alone sets the size of the run, 8 totems or 5, and the knife alone takes 20 s off
  // it. The banked cycle is 50 s longer than the run in all four cases.
  const struct {
    bool basket;
    bool knife;
    int totems;
    int logs;
    int runSeconds;
    double bankedCycle;
  } cases[] = {
      {true, false, 8, 40, 270, 320},
      {true, true, 8, 40, 250, 300},
      {false, false, 5, 25, 180, 230},
      {false, true, 5, 25, 160, 210},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "basket " << c.basket << ", knife " << c.knife);
    const ValeTotemRates rates =
        computeValeTotemRates(totemLog("oak"), {.logBasket = c.basket, .fletchingKnife = c.knife});
    EXPECT_EQ(rates.banked.totemsPerRun, c.totems);
    EXPECT_EQ(rates.banked.logsPerRun, c.logs);
    EXPECT_EQ(rates.banked.runSeconds, c.runSeconds);
    EXPECT_EQ(rates.banked.cycleSeconds, c.bankedCycle);
    EXPECT_DOUBLE_EQ(rates.banked.runsPerHour, 3600 / c.bankedCycle);
    ASSERT_TRUE(rates.selfSufficient);
    EXPECT_EQ(rates.selfSufficient->logsPerRun, c.logs);
    // The knife shortens the run only: the chopping stays as long.
    EXPECT_EQ(rates.selfSufficient->chopRatePerHour, 1500);
    // With basket and knife this is 250 + 3600 × 40 / 1500 = 346 s; without the basket the 25 logs
    // take 60 s.
    EXPECT_DOUBLE_EQ(rates.selfSufficient->cycleSeconds, c.runSeconds + 3600.0 * c.logs / 1500);
  }
  // The partial run with the knife: 17.14 runs per hour; 5 × (254.8 + 4 × 16.5) with decorations.
  const ValeTotemRates partial = computeValeTotemRates(
      totemLog("oak"), {.logBasket = false, .fletchingKnife = true, .bankedDecorations = true});
  EXPECT_NEAR(partial.banked.runsPerHour, 17.14, 0.005);
  EXPECT_DOUBLE_EQ(partial.banked.xpPerRun, 1604);
}

TEST(FletchingValeTotemRates, DecorationsRaiseOnlyTheBankedRun) {
  for (const ValeTotemLog& log : VALE_TOTEM_LOGS) {
    SCOPED_TRACE(log.id);
    const ValeTotemRates off = computeValeTotemRates(log, {.bankedDecorations = false});
    const ValeTotemRates on = computeValeTotemRates(log, {.bankedDecorations = true});
    // 8 totems with 4 decorations each: for oak 32 × 16.5 = 528 XP. The subtraction leaves a
    // rounding error, hence the tolerance.
    EXPECT_NEAR(on.banked.xpPerRun - off.banked.xpPerRun, 8 * 4 * log.decorationItemXp, 1e-9);
    // Decorations add XP but no time in this model.
    EXPECT_EQ(on.banked.runsPerHour, off.banked.runsPerHour);
    // Redwood has no self-sufficient result to read.
    if (log.choppableInValley) {
      // The option does not touch this mode, which always counts decorations, so its XP per run
      // equals the banked run with them on.
      EXPECT_EQ(on.selfSufficient->xpPerRun, off.selfSufficient->xpPerRun);
      EXPECT_DOUBLE_EQ(on.selfSufficient->xpPerRun, on.banked.xpPerRun);
    }
  }
}

// No level or axe tried here opens the self-sufficient mode, and the banked figure must stay the
// same throughout, as it involves no chopping.
TEST(FletchingValeTotemRates, RedwoodIsNeverChoppedInTheValley) {
  for (const double level : {1.0, 75.0, 90.0, 99.0}) {
    for (const auto& axe : woodcutting::WOODCUTTING_AXE_IDS) {
      const ValeTotemRates rates =
          computeValeTotemRates(totemLog("redwood"), chopping(level, std::string(axe)));
      EXPECT_FALSE(rates.selfSufficient) << level << " " << axe;
      EXPECT_DOUBLE_EQ(rates.banked.fletchingXpPerHour, 340848);
    }
  }
}

TEST(FletchingValeTotemRates, TheChopRateFollowsLevelAndAxe) {
  // Each rate is 1500 times a chance in 256ths: 281.25 is 48/256 and 919.921875 is 157/256. The
  // chance is (n + 1) / 256, so n = 14 gives 15/256. Level and axe are brought into range before
  // the rate is worked out, and eligible reports separately whether the level can cut the tree.
  const struct {
    const char* what;
    const char* log;
    double level;
    const char* axe;
    double chopsPerHour;
    bool eligible;
  } cases[] = {
      // 48/256: a full run's 40 logs take 512 s.
      {"yew, dragon axe at 99", "yew", 99, "dragon", 281.25, true},
      // Dragon needs 61, so the rune axe chops at 50: 7 / 21 gives n = 14.
      {"magic at 50 falls back to the rune axe", "magic", 50, "dragon", 1500 * 15 / 256.0, false},
      {"an unknown axe is the dragon axe", "willow", 75, "infernal", 919.921875, true},
      {"an unreadable level is 75", "willow", NAN, "dragon", 919.921875, true},
      {"a level above 99 is 99", "yew", 150, "dragon", 281.25, true},
      {"a level below 1 is 1, with the iron axe", "oak", -4, "dragon", 1500 * 49 / 256.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto self = computeValeTotemRates(totemLog(c.log), chopping(c.level, c.axe)).selfSufficient;
    ASSERT_TRUE(self);
    EXPECT_DOUBLE_EQ(self->chopRatePerHour, c.chopsPerHour);
    EXPECT_EQ(self->woodcuttingEligible, c.eligible);
    EXPECT_GT(self->fletchingXpPerHour, 0);  // numbers even where the tree cannot be cut yet
  }
  // The 99 dragon case again, this time for the chopping time of a full run: 40 / 281.25 × 3600.
  const auto yew = computeValeTotemRates(totemLog("yew"), chopping(99, "dragon")).selfSufficient;
  EXPECT_DOUBLE_EQ(yew->gatherSecondsPerRun, 512);
}

}  // namespace
}  // namespace quillmere::fletching
