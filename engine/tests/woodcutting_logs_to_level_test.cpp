/*
 * Checks the logs-to-level table from settings to printed cells. Each test passes settings to
 * calculateLogsToLevelPlan and looks at the resulting rows, banners, chips and footnotes, with
 * rows addressed by their fixed position in the tree table: 0 is oak, 2 is teak and 6 is magic. A
 * row carries raw cells, rates and display texts side by side, and the tests check that these may
 * differ on purpose, as when a zero is shown as a dash.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmere/woodcutting/labels.h"
#include "quillmere/woodcutting/logs_to_level.h"

namespace quillmere::woodcutting {
namespace {

using Strings = std::vector<std::string>;

const std::string DASH = "\u2014";

// XP/log, Logs/h, XP/h, Logs, Hours, then the badges, as the table prints them.
Strings printedRow(const LogsToLevelRow& row) {
  const LogsToLevelRowTexts& t = row.texts;
  Strings cells = {t.xpPerLog, t.logsPerHour, t.xpPerHour, t.logs, t.hours};
  // Badges are appended only when present, so comparing the whole vector also proves that a row
  // has no unexpected badge.
  if (t.requirementBadge) cells.push_back(*t.requirementBadge);
  if (t.notInGuildBadge) cells.push_back(*t.notInGuildBadge);
  return cells;
}

TEST(WoodcuttingLogsToLevel, DefaultsTable) {
  // Oak as an example: 13,034,431 - 273,742 = 12,760,689 XP to go, divided by 37.5 is just over
  // 340,285 and rounds up to 340,286 logs; divided by 56,250 XP per hour it is 226.9 hours.
  const LogsToLevelPlan plan = calculateLogsToLevelPlan({});
  const Strings expected[] = {
      {"37.5", "1,500", "56,250", "340,286", "226.9"},
      {"67.5", "802.7", "54,184.6", "189,048", "235.5"},
      {"85", DASH, DASH, DASH, DASH, "not in the guild"},
      {"100", "404.3", "40,429.7", "127,607", "315.6"},
      {"125", DASH, DASH, DASH, DASH, "not in the guild"},
      {"175", "205.1", "35,888.7", "72,919", "355.6"},
      {"250", "99.6", "24,902.3", "51,043", "512.4", "Woodcutting 75"},
      {"380", "99.6", "37,851.6", "33,581", "337.1", "Woodcutting 90"},
  };
  // A size mismatch must stop the test here, because the loop indexes expected by the plan's row
  // number.
  ASSERT_EQ(plan.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    EXPECT_EQ(printedRow(plan.rows[i]), expected[i]) << plan.rows[i].tree.id;
  }
  EXPECT_EQ(plan.rows[0].texts.metricsSubLine, "1,500 logs/h \u00b7 37.5 xp/log");
  // A row blanked for the guild also dashes its XP per log in the sub-line, although the table
  // column still prints 85.
  EXPECT_EQ(plan.rows[2].texts.metricsSubLine, "\u2014 logs/h \u00b7 \u2014 xp/log");
  EXPECT_EQ(plan.rows[6].texts.requirement, "Woodcutting 75");
  // Magic needs 75 and the player has 60, yet the row keeps its numbers; being ineligible adds a
  // badge and does not blank the row.
  EXPECT_FALSE(plan.rows[6].rates.eligible);

  EXPECT_EQ(plan.axeChipLabel, "Woodcutting 60 \u00b7 rune axe (dragon needs 61)");
  EXPECT_EQ(plan.chipLabels, Strings{"+7 in the guild"});
  EXPECT_EQ(plan.targetReachedBanner, std::nullopt);
  EXPECT_EQ(plan.minimumTreeLevelBanner, std::nullopt);
  EXPECT_EQ(plan.guildRequirementBanner, std::nullopt);
  EXPECT_EQ(plan.footnotes,
            (Strings{std::string(IDEAL_RATE_DOWNTIME_LINE), std::string(GUILD_BOOST_MODEL_LINE),
                     std::string(REDWOOD_CONFIDENCE_LINE), std::string(REGULAR_TREES_LINE),
                     std::string(DROP_VERSUS_BANK_LINE), std::string(NON_GOALS_LINE)}));
}

TEST(WoodcuttingLogsToLevel, OutsideTheGuildEveryRowHasNumbers) {
  WoodcuttingSettings settings;
  settings.inGuild = false;
  const LogsToLevelPlan plan = calculateLogsToLevelPlan(settings);
  for (const LogsToLevelRow& row : plan.rows) {
    EXPECT_FALSE(row.blanked);
    EXPECT_TRUE(row.cells.chopRatePerHour && row.cells.hoursToTarget) << row.tree.id;
  }
  EXPECT_EQ(plan.rows[2].texts.xpPerHour, "60,761.7");  // teak 122/256 at 60 with a rune axe
  EXPECT_TRUE(plan.chipLabels.empty());
}

TEST(WoodcuttingLogsToLevel, TargetReachedDashesOnlyLogsAndHours) {
  WoodcuttingSettings settings;
  settings.currentLevel = 80;
  settings.targetLevel = 70;
  const LogsToLevelPlan plan = calculateLogsToLevelPlan(settings);
  // Fatal checks, since the banner is dereferenced below.
  ASSERT_TRUE(plan.targetReached);
  ASSERT_TRUE(plan.targetReachedBanner);
  EXPECT_NE(plan.targetReachedBanner->find("level 80 meets a target of 70"), std::string::npos);
  EXPECT_EQ(printedRow(plan.rows[0]), (Strings{"37.5", "1,500", "56,250", DASH, DASH}));
  // The raw cell stays a real 0; only the printed text turns into a dash.
  EXPECT_EQ(plan.rows[0].cells.logsToTarget, 0);
}

TEST(WoodcuttingLogsToLevel, LowLevelsShowBannersAndDimEveryRow) {
  WoodcuttingSettings settings;
  // The guild's +7 would make this 21, past oak's 15, but eligibility goes by the plain level, so
  // even oak is dimmed.
  settings.currentLevel = 14;
  const LogsToLevelPlan plan = calculateLogsToLevelPlan(settings);
  EXPECT_TRUE(plan.minimumTreeLevelBanner);
  EXPECT_TRUE(plan.guildRequirementBanner);
  for (const LogsToLevelRow& row : plan.rows) {
    EXPECT_FALSE(row.rates.eligible) << row.tree.id;
    EXPECT_EQ(row.texts.requirementBadge, row.texts.requirement);
    if (!row.blanked) {
      EXPECT_NE(row.texts.hours, DASH);
    }
  }
  EXPECT_EQ(plan.axeChipLabel, "Woodcutting 14 \u00b7 black axe (dragon needs 61)");
}

TEST(WoodcuttingLogsToLevel, RationsRaiseXpPerLogButNotLogsPerHour) {
  WoodcuttingSettings settings;
  const LogsToLevelPlan plain = calculateLogsToLevelPlan(settings);
  settings.fellingAxeRations = true;
  const LogsToLevelPlan rations = calculateLogsToLevelPlan(settings);
  for (std::size_t i = 0; i < plain.rows.size(); ++i) {
    // Rations multiply XP per log by 1.1 and leave the chopping speed alone.
    EXPECT_DOUBLE_EQ(rations.rows[i].cells.xpPerLog, plain.rows[i].cells.xpPerLog * 1.1);
    EXPECT_EQ(rations.rows[i].texts.logsPerHour, plain.rows[i].texts.logsPerHour);
  }
  EXPECT_EQ(rations.chipLabels, (Strings{"felling axe + rations: on", "+7 in the guild"}));
  EXPECT_EQ(rations.footnotes.size(), plain.footnotes.size() + 1);
  // The rations line is inserted at index 4, where the default list has the drop-versus-bank line,
  // and is not appended at the end.
  EXPECT_EQ(rations.footnotes[4], RATIONS_WRINKLE_LINE);
}

TEST(WoodcuttingLogsToLevel, ExactXpModeCounts) {
  WoodcuttingSettings settings;
  settings.xpMode = true;
  settings.currentXp = 13034430;  // one XP short of 99
  settings.inGuild = false;
  const LogsToLevelPlan plan = calculateLogsToLevelPlan(settings);
  EXPECT_EQ(plan.currentLevel, 98);
  // One missing XP is 1/37.5 of an oak log, and the count rounds up to a whole log.
  EXPECT_EQ(plan.rows[0].texts.logs, "1");
  EXPECT_EQ(plan.axeChipLabel, "Woodcutting 98 \u00b7 dragon axe");
}

}  // namespace
}  // namespace quillmere::woodcutting
