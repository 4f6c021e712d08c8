/*
 * Checks the gather-time plan from settings to printed text: each test fills a
 * WoodcuttingSettings, runs calculateGatherTimePlan and compares the rows, labels, footnotes and
 * banners that come back. Expected values are literal strings or simple arithmetic, so a change in
 * rounding or wording fails here as well as a change in the rates. The tests share no state, and
 * each one starts from default settings and alters just the fields it is about.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "quillmere/woodcutting/gather_time.h"
#include "quillmere/woodcutting/labels.h"

namespace quillmere::woodcutting {
namespace {

using Strings = std::vector<std::string>;

const std::string DASH = "\u2014";

// Logs/h, Kept logs/h, Hours, XP gained, Level after, then the badges.
Strings printedRow(const GatherTimeRow& row) {
  // Badges are appended after the five fixed cells, so a row without one has five strings and the
  // order is requirement first, guild second.
  const GatherTimeRowTexts& t = row.texts;
  Strings cells = {t.logsPerHour, t.keptLogsPerHour, t.hours, t.xpGained, t.levelAfter};
  if (t.requirementBadge) cells.push_back(*t.requirementBadge);
  if (t.notInGuildBadge) cells.push_back(*t.notInGuildBadge);
  return cells;
}

TEST(WoodcuttingGatherTime, DefaultsTable) {
  const GatherTimePlan plan = calculateGatherTimePlan({});
  // Oak traced: 5,000 logs at 1,500 an hour take 3.3 hours and give 5,000 × 37.5 = 187,500 XP,
  // which lifts level 60 to 65. A tree outside the guild shows dashes, while one above the
  // player's level keeps its figures and gains a badge.
  const Strings expected[] = {
      {"1,500", "1,500", "3.3", "187,500", "65"},
      {"802.7", "802.7", "6.2", "337,500", "68"},
      {DASH, DASH, DASH, DASH, DASH, "not in the guild"},
      {"404.3", "404.3", "12.4", "500,000", "70"},
      {DASH, DASH, DASH, DASH, DASH, "not in the guild"},
      {"205.1", "205.1", "24.4", "875,000", "74"},
      {"99.6", "99.6", "50.2", "1,250,000", "77", "Woodcutting 75"},
      {"99.6", "99.6", "50.2", "1,900,000", "80", "Woodcutting 90"},
  };
  // An ASSERT, because the loop indexes expected by the plan's row count and would read past its
  // end if the plan had more rows.
  ASSERT_EQ(plan.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    EXPECT_EQ(printedRow(plan.rows[i]), expected[i]) << plan.rows[i].tree.id;
  }
  EXPECT_EQ(plan.hoursColumnLabel, "Hours for 5,000 logs");
  EXPECT_EQ(plan.rows[0].texts.metricsSubLine, "187,500 xp gained \u00b7 level 65 after");
  EXPECT_EQ(plan.rows[2].texts.metricsSubLine, "\u2014 xp gained \u00b7 level \u2014");
  EXPECT_EQ(plan.axeChipLabel, "Woodcutting 60 \u00b7 rune axe (dragon needs 61)");
  EXPECT_EQ(plan.footnotes.size(), 6u);
}

TEST(WoodcuttingGatherTime, RationsKeepFourLogsInFiveChops) {
  WoodcuttingSettings settings;
  const GatherTimePlan plain = calculateGatherTimePlan(settings);
  settings.fellingAxeRations = true;
  const GatherTimePlan plan = calculateGatherTimePlan(settings);
  const GatherTimeRow& oak = plan.rows[0];
  EXPECT_DOUBLE_EQ(oak.rates.keptLogsPerHour, 0.8 * oak.rates.chopRatePerHour);
  // Keeping four logs in five stretches the time by 1 / 0.8 = 1.25; the chops become 5,000 / 0.8 =
  // 6,250.
  EXPECT_DOUBLE_EQ(oak.gather.hoursToGather, plain.rows[0].gather.hoursToGather * 1.25);
  EXPECT_EQ(oak.gather.successfulChops, 6250);
  EXPECT_DOUBLE_EQ(oak.gather.xpGained, 6250 * oak.rates.xpPerChop);
  EXPECT_EQ(plan.footnotes[4],
            "To keep 5,000 logs you chop 6,250 times, using 6,250 rations; XP counts every successful chop.");
  // The case: one kept log.
  settings.gatherQuantity = 1;
  // 1 / 0.8 = 1.25 chops rounds up to 2, and the wording switches to the singular "log".
  EXPECT_EQ(calculateGatherTimePlan(settings).footnotes[4],
            "To keep 1 log you chop 2 times, using 2 rations; XP counts every successful chop.");
  // Rations add one footnote to the six of the default plan.
  EXPECT_EQ(plan.footnotes.size(), 7u);
  for (const std::string& line : plan.footnotes) EXPECT_NE(line, RATIONS_WRINKLE_LINE);
}

TEST(WoodcuttingGatherTime, QuantityClampsAndNamesTheColumn) {
  // The quantity is floored and held between 1 and 1,000,000; NaN falls back to the default of
  // 5,000 instead of to a limit.
  const struct {
    double quantity;
    int stored;
    const char* column;
  } cases[] = {
      {2000000, 1000000, "Hours for 1,000,000 logs"},
      {0, 1, "Hours for 1 log"},
      {12.9, 12, "Hours for 12 logs"},
      {NAN, 5000, "Hours for 5,000 logs"},
  };
  for (const auto& c : cases) {
    WoodcuttingSettings settings;
    settings.gatherQuantity = c.quantity;
    const GatherTimePlan plan = calculateGatherTimePlan(settings);
    EXPECT_EQ(plan.gatherQuantity, c.stored);
    EXPECT_EQ(plan.hoursColumnLabel, c.column);
    // Without rations each chop keeps its log, so the chops equal the clamped quantity.
    EXPECT_EQ(plan.rows[0].gather.successfulChops, c.stored);
  }
}

TEST(WoodcuttingGatherTime, LevelAfterNeverPasses99) {
  WoodcuttingSettings settings;
  settings.currentLevel = 98;
  settings.gatherQuantity = 1000000;
  // Outside the guild no row is dashed out, so the loop can expect a level in each one.
  settings.inGuild = false;
  for (const GatherTimeRow& row : calculateGatherTimePlan(settings).rows) {
    // Even oak, at 37.5 XP a log, gives 37,500,000 XP here, far more than the step from 98 to 99
    // needs.
    EXPECT_EQ(row.cells.resultingLevel, 99) << row.tree.id;
    EXPECT_EQ(row.texts.levelAfter, "99");
  }
}

TEST(WoodcuttingGatherTime, NoTargetBannerButLockBanners) {
  WoodcuttingSettings settings;
  // Level 59 in the guild raises the guild banner, and a target below the current level does not
  // raise the tree banner.
  settings.currentLevel = 59;
  settings.targetLevel = 10;
  const GatherTimePlan plan = calculateGatherTimePlan(settings);
  EXPECT_TRUE(plan.guildRequirementBanner);
  EXPECT_FALSE(plan.minimumTreeLevelBanner);
  settings.inGuild = false;
  // Level 3 is under the lowest tree requirement of 15, so the tree banner takes over once the
  // guild is off. The rows still show hours.
  settings.currentLevel = 3;
  const GatherTimePlan low = calculateGatherTimePlan(settings);
  EXPECT_FALSE(low.guildRequirementBanner);
  EXPECT_TRUE(low.minimumTreeLevelBanner);
  for (const GatherTimeRow& row : low.rows) EXPECT_NE(row.texts.hours, DASH) << row.tree.id;
}

}  // namespace
}  // namespace quillmere::woodcutting
