/*
 * Checks the Vale Totems plan, which turns one FletchingSettings into a table of six log rows plus
 * chips, banners and footnotes. Each row carries raw numbers for both supply modes and the texts
 * printed for the chosen one, so the tests compare printed cells through printedRow and
 * expectTable and read the raw fields where rounding or the mode would hide a difference. The rows
 * are addressed by index, from oak at 0 to redwood at 5, so a change in their order breaks many of
 * these checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "quillmere/core/xp.h"
#include "quillmere/fletching/labels.h"
#include "quillmere/fletching/vale_totems.h"

namespace quillmere::fletching {
namespace {

using Strings = std::vector<std::string>;

// Stands for a cell that has no value in the current mode or state, as opposed to a printed zero.
const std::string DASH = "\u2014";

// XP/run, Cycle, Runs/h, Gather/run, Fletching XP/h, Woodcutting XP/h, Logs,
// Hours, then the badges, as the table prints them.
Strings printedRow(const ValeTotemsRow& row) {
  const ValeTotemRowTexts& t = row.texts;
  Strings cells = {
      t.xpPerRun, t.cycle, t.runsPerHour, t.gatherPerRun, t.fletchingXpPerHour, t.woodcuttingXpPerHour,
      t.logs,     t.hours};
  // Badges are optional and are appended after the eight fixed cells, so a badge that appears or
  // disappears unexpectedly changes the length of the list and fails the comparison.
  for (const auto* badge : {&t.fletchingLevelBadge, &t.bankedOnlyBadge, &t.woodcuttingLevelBadge}) {
    if (*badge) cells.push_back(**badge);
  }
  return cells;
}

void expectTable(const ValeTotemsPlan& plan, const std::vector<Strings>& expected) {
  // A fatal check, because the loop below indexes plan.rows by the expected size and would read
  // past the end of a shorter table.
  ASSERT_EQ(plan.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(printedRow(plan.rows[i]), expected[i]) << plan.rows[i].totemLog.id;
  }
}

FletchingSettings selfSufficient() {
  FletchingSettings settings;
  settings.supplyMode = "selfSufficient";
  return settings;
}

// Fletching 20 (4,470 XP), target 90 (5,346,332 XP), banked, log basket, no
// knife, no decorations.
TEST(FletchingValeTotemsPlan, BankedDefaults) {
  // The oak row, traced: a 320 s cycle gives 3600 / 320 = 11.25 runs an hour, and 11.25 × 2,038.4
  // = 22,932 XP. The 5,341,862 XP still needed, at 2,038.4 / 40 = 50.96 XP a log, takes 104,824.6
  // logs, rounded up to 104,825. The rate uses 11.25, not the printed 11.3.
  const ValeTotemsPlan plan = calculateValeTotemsPlan({});
  expectTable(plan,
              {
                  {"2,038.4", "320 s", "11.3", DASH, "22,932", DASH, "104,825", "232.9"},
                  {"5,075.2", "320 s", "11.3", DASH, "57,096", DASH, "42,102", "93.6", "Fletching 35"},
                  {"8,057.6", "320 s", "11.3", DASH, "90,648", DASH, "26,519", "58.9", "Fletching 50"},
                  {"13,081.6", "320 s", "11.3", DASH, "147,168", DASH, "16,334", "36.3", "Fletching 65"},
                  {"24,828.8", "320 s", "11.3", DASH, "279,324", DASH, "8,606", "19.1", "Fletching 80"},
                  {"30,297.6", "320 s", "11.3", DASH, "340,848", DASH, "7,053", "15.7", "Fletching 90"},
              });
  // One more decimal than the table prints, so a small drift in the hours shows up here before it
  // changes a cell.
  const double hoursTo90[] = {232.94, 93.56, 58.93, 36.30, 19.12, 15.67};
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    const ValeTotemsRow& row = plan.rows[i];
    EXPECT_NEAR(row.hoursToTarget.banked, hoursTo90[i], 0.005) << row.totemLog.id;
    // Level 20 meets the oak requirement and no other, so the remaining five rows are dimmed while
    // their numbers are still filled in.
    EXPECT_EQ(row.fletchingEligible, i == 0);
    EXPECT_EQ(row.dimmed, i != 0);
    // The chopping figures exist in banked mode too; they are missing exactly where the log cannot
    // be chopped in the valley.
    EXPECT_TRUE(row.hoursToTarget.selfSufficient.has_value() == row.totemLog.choppableInValley);
    // Redwood is not flagged as banked only here, since the flag matters just when chopping is the
    // chosen mode.
    EXPECT_FALSE(row.woodcuttingLocked || row.bankedOnly);
    EXPECT_FALSE(row.texts.woodcuttingXpPerHourSubLine);
  }
  EXPECT_EQ(plan.rows[0].texts.requirement, "Fletching 20");
  EXPECT_EQ(plan.rows[0].texts.metricsSubLine, "11.3 runs/h \u00b7 2,038.4 xp/run");

  EXPECT_EQ(plan.supplyMode, "banked");
  EXPECT_FALSE(plan.selfSufficient);
  EXPECT_EQ(plan.currentLevel, 20);
  EXPECT_EQ(plan.targetLevel, 90);
  EXPECT_EQ(plan.runShapeChipLabel, "full run: 8 totems \u00b7 40 logs");
  // These 50 s are already part of the 320 s cycle: 270 s for the run plus 50 s at the bank.
  EXPECT_EQ(plan.chipLabels, Strings{"+50 s banking/run"});
  EXPECT_EQ(plan.axeChipLabel, std::nullopt);
  EXPECT_EQ(plan.selfSufficientNote, std::nullopt);
  EXPECT_EQ(plan.targetReachedBanner, std::nullopt);
  EXPECT_EQ(plan.fletchingRequirementBanner, std::nullopt);
  EXPECT_EQ(plan.footnotes, (Strings{decorationBasisLine("banked", false), std::string(DOWNTIME_CAVEAT_LINE),
                                     std::string(BANKING_CALIBRATION_LINE), std::string(NOT_MODELED_LINE),
                                     std::string(WIKI_RANGES_LINE)}));
}

// Woodcutting 75 with the dragon axe; redwood does not grow in the valley.
TEST(FletchingValeTotemsPlan, SelfSufficientDefaults) {
  // Here a cycle is the gathering time plus the same 270 s run, with no banking: oak takes 96 +
  // 270 = 366 s, or 9.84 runs an hour. Its XP per run is 528 higher than in banked mode because
  // decorations are always included.
  const ValeTotemsPlan plan = calculateValeTotemsPlan(selfSufficient());
  expectTable(
      plan,
      {
          {"2,566.4", "366 s", "9.8", "96 s", "25,243.3", "14,754.1", "83,259", "211.6"},
          {"6,140.8", "427 s", "8.4", "157 s", "51,829", "22,788.3", "34,796", "103.1", "Fletching 35"},
          {"9,657.6", "581 s", "6.2", "311 s", "59,831.4", "24,781.1", "22,126", "89.3", "Fletching 50"},
          {"15,241.6", "884 s", "4.1", "614 s", "62,041.8", "28,493.9", "14,020", "86.1", "Fletching 65"},
          {"27,494.4", "1,563 s", "2.3", "1,293 s", "63,307.6", "23,025.7", "7,772", "84.4", "Fletching 80"},
          {DASH, DASH, DASH, DASH, DASH, DASH, DASH, DASH, "Fletching 90",
           "no choppable redwoods in the valley, banked only"},
      });
  const ValeTotemsRow& oak = plan.rows[0];
  EXPECT_EQ(oak.texts.woodcuttingXpPerHourSubLine, "Woodcutting 15");
  // The cells hold the figure of the chosen mode, so they must match the chopping half of the row.
  EXPECT_EQ(oak.cells.logsToTarget, oak.logsToTarget.selfSufficient);

  const ValeTotemsRow& redwood = plan.rows[5];
  EXPECT_TRUE(redwood.bankedOnly);
  EXPECT_EQ(redwood.texts.bankedOnlyNarrowBadge, "banked only");
  EXPECT_EQ(redwood.texts.metricsSubLine, "\u2014 runs/h \u00b7 \u2014 xp/run");
  EXPECT_FALSE(redwood.texts.woodcuttingXpPerHourSubLine);
  EXPECT_FALSE(redwood.rates.selfSufficient);
  EXPECT_FALSE(redwood.logsToTarget.selfSufficient);
  EXPECT_EQ(redwood.logsToTarget.banked, 7053);  // the banked half is still computed

  EXPECT_TRUE(plan.selfSufficient);
  EXPECT_EQ(plan.chipLabels, Strings{});
  EXPECT_EQ(plan.axeChipLabel, "Woodcutting 75 \u00b7 dragon axe");
  EXPECT_EQ(plan.selfSufficientNote, SELF_SUFFICIENT_NOTE);
  EXPECT_EQ(plan.footnotes[0], decorationBasisLine("selfSufficient", false));
}

TEST(FletchingValeTotemsPlan, TheSupplyModeChoosesOnlyWhatIsShown) {
  FletchingSettings settings;
  // Level 85 covers the Fletching 80 of magic logs, so any dimming of that row below must come
  // from Woodcutting.
  settings.currentLevel = 85;
  settings.woodcuttingLevel = 70;
  settings.axe = "crystal";
  const ValeTotemsPlan banked = calculateValeTotemsPlan(settings);
  settings.supplyMode = "selfSufficient";
  const ValeTotemsPlan self = calculateValeTotemsPlan(settings);
  for (std::size_t i = 0; i < banked.rows.size(); ++i) {
    SCOPED_TRACE(banked.rows[i].totemLog.id);
    // The same half is compared across the two plans: the mode may change what is displayed, but
    // neither set of figures may depend on it.
    EXPECT_EQ(banked.rows[i].logsToTarget.banked, self.rows[i].logsToTarget.banked);
    EXPECT_EQ(banked.rows[i].hoursToTarget.selfSufficient, self.rows[i].hoursToTarget.selfSufficient);
  }
  // Magic needs Woodcutting 75: locked and dimmed while chopping only.
  const ValeTotemsRow& magic = self.rows[4];
  EXPECT_TRUE(magic.woodcuttingLocked && magic.dimmed);
  EXPECT_EQ(magic.texts.woodcuttingLevelBadge, "Woodcutting 75");
  // A locked row still prints its rates instead of a dash.
  EXPECT_NE(magic.texts.fletchingXpPerHour, DASH);
  EXPECT_FALSE(banked.rows[4].woodcuttingLocked || banked.rows[4].dimmed);
  EXPECT_FALSE(banked.rows[4].texts.woodcuttingLevelBadge);
  EXPECT_FALSE(self.rows[3].woodcuttingLocked);
  EXPECT_EQ(self.axeChipLabel, "Woodcutting 70 \u00b7 dragon axe (crystal needs 71)");
}

TEST(FletchingValeTotemsPlan, ModifiersChangeChipsAndFootnotes) {
  FletchingSettings settings;
  settings.fletchingKnife = true;
  settings.fletchDecorations = true;
  const ValeTotemsPlan banked = calculateValeTotemsPlan(settings);
  EXPECT_EQ(banked.chipLabels,
            (Strings{"fletching knife: on", "decorations en route: on", "+50 s banking/run"}));
  // The knife takes 20 s off the 320 s cycle. The banking time is not shortened.
  EXPECT_EQ(banked.rows[0].texts.cycle, "300 s");
  EXPECT_EQ(banked.rows[0].texts.xpPerRun, "2,566.4");
  EXPECT_EQ(banked.footnotes[0], fletchingKnifeFootnote(true));
  EXPECT_EQ(banked.footnotes[1], decorationBasisLine("banked", true));
  // One more than the five footnotes of the default plan: the knife's line goes in front and the
  // rest move down by one.
  EXPECT_EQ(banked.footnotes.size(), 6u);

  settings.logBasket = false;
  const ValeTotemsPlan partial = calculateValeTotemsPlan(settings);
  EXPECT_EQ(partial.runShapeChipLabel, "partial run: 5 totems \u00b7 25 logs");
  // The partial run takes 160 s with the knife, plus 50 s of banking, and 3600 / 210 gives the
  // 17.1 runs below.
  EXPECT_EQ(partial.rows[0].texts.cycle, "210 s");
  EXPECT_EQ(partial.rows[0].texts.runsPerHour, "17.1");

  // The settings accumulate through this test, so the knife, the decorations and the missing log
  // basket still apply to this plan.
  settings.supplyMode = "selfSufficient";
  const ValeTotemsPlan self = calculateValeTotemsPlan(settings);
  // No decorations badge while chopping: they are always carved.
  EXPECT_EQ(self.chipLabels, Strings{"fletching knife: on"});
  EXPECT_EQ(self.footnotes[0], fletchingKnifeFootnote(false));
}

TEST(FletchingValeTotemsPlan, LogsToTargetStayExactAtWholeMultiples) {
  // XP per log: willow 6,140.8 / 40 = 153.52 chopping and 5,075.2 / 40 = 126.88
  // banked; redwood 30,297.6 / 40 = 757.44 banked. A floating-point quotient
  // lands just above 25 at these multiples.
  const struct {
    const char* mode;
    std::size_t row;
    double remaining;
    double logs;
  } cases[] = {
      {"selfSufficient", 1, 3838, 25}, {"selfSufficient", 1, 3839, 26}, {"selfSufficient", 1, 3837, 25},
      {"banked", 1, 3172, 25},         {"banked", 1, 3173, 26},         {"banked", 1, 1, 1},
      {"banked", 5, 18936, 25},        {"banked", 5, 37872, 50},        {"banked", 5, 18937, 26},
  };
  const double target = static_cast<double>(xpForLevel(80));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.row << " " << c.remaining);
    FletchingSettings settings;
    settings.supplyMode = c.mode;
    settings.targetLevel = 80;
    settings.xpMode = true;
    // XP mode lets the gap to the target be set to the exact XP; a level alone could only place
    // the player at the start of a level. With 3,838 left, 3,838 / 153.52 is exactly 25 logs, and
    // one XP more needs a 26th.
    settings.currentXp = target - c.remaining;
    const ValeTotemsPlan plan = calculateValeTotemsPlan(settings);
    EXPECT_EQ(plan.rows[c.row].cells.logsToTarget, c.logs);
  }
}

TEST(FletchingValeTotemsPlan, TargetReachedGivesNoLogsOrHours) {
  FletchingSettings settings;
  settings.currentLevel = 95;
  settings.targetLevel = 90;
  for (const char* mode : {"banked", "selfSufficient"}) {
    SCOPED_TRACE(mode);
    settings.supplyMode = mode;
    const ValeTotemsPlan plan = calculateValeTotemsPlan(settings);
    // Fatal, since the remaining checks mean nothing if the plan does not consider the target
    // reached.
    ASSERT_TRUE(plan.targetReached);
    EXPECT_EQ(plan.targetReachedBanner,
              "You're already there: level 95 meets a target of 90. The per-hour columns still apply; raise "
              "the target in Settings \u2192 Levels & target to plan a push.");
    for (const ValeTotemsRow& row : plan.rows) {
      // The raw values are zero while the texts show a dash. Redwood has no chopping figures at
      // all, which is why the optional ones are read with value_or(0).
      EXPECT_EQ(row.logsToTarget.banked, 0);
      EXPECT_EQ(row.hoursToTarget.banked, 0);
      EXPECT_EQ(row.logsToTarget.selfSufficient.value_or(0), 0);
      EXPECT_EQ(row.hoursToTarget.selfSufficient.value_or(0), 0);
      EXPECT_EQ(row.texts.logs, DASH);
      EXPECT_EQ(row.texts.hours, DASH);
      if (!row.bankedOnly) {
        EXPECT_NE(row.texts.fletchingXpPerHour, DASH);
      }
    }
  }
}

TEST(FletchingValeTotemsPlan, BelowTheRequirementEveryRowIsLockedButComputed) {
  FletchingSettings settings;
  // One level below the cheapest row, so even oak is locked.
  settings.currentLevel = 19;
  const ValeTotemsPlan plan = calculateValeTotemsPlan(settings);
  EXPECT_EQ(
      plan.fletchingRequirementBanner,
      "Vale Totems needs 20 Fletching, so rows unlock at 20/35/50/65/80/90. Every number below is live, "
      "so you can already see what each log will pay once you get there.");
  for (const ValeTotemsRow& row : plan.rows) {
    EXPECT_FALSE(row.fletchingEligible);
    // With no row unlocked, each badge must repeat its own row's requirement.
    EXPECT_EQ(row.texts.fletchingLevelBadge, row.texts.requirement);
    EXPECT_GT(row.logsToTarget.banked, 0);
  }
}

TEST(FletchingValeTotemsPlan, UnreadableSettingsCountAsTheDefaults) {
  const ValeTotemsPlan defaults = calculateValeTotemsPlan({});
  FletchingSettings settings;
  settings.currentLevel = NAN;
  settings.targetLevel = INFINITY;
  settings.woodcuttingLevel = NAN;
  settings.axe = "infernal";
  settings.supplyMode = "both";
  // Two fallbacks in a chain: XP mode without a readable XP uses the level, and the unreadable
  // level then becomes 20.
  settings.currentXp = NAN;
  settings.xpMode = true;
  const ValeTotemsPlan plan = calculateValeTotemsPlan(settings);
  EXPECT_EQ(plan.supplyMode, "banked");
  EXPECT_EQ(plan.currentLevel, 20);
  EXPECT_EQ(plan.targetLevel, 90);
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    EXPECT_EQ(printedRow(plan.rows[i]), printedRow(defaults.rows[i]));
    EXPECT_EQ(plan.rows[i].rates.selfSufficient.has_value(),
              defaults.rows[i].rates.selfSufficient.has_value());
    // The printed rows are in banked mode and show dashes for chopping, so they cannot reveal a
    // wrong axe or Woodcutting level. The raw chop rate can, and it must equal that of the
    // defaults.
    if (plan.rows[i].rates.selfSufficient) {
      EXPECT_EQ(plan.rows[i].rates.selfSufficient->chopRatePerHour,
                defaults.rows[i].rates.selfSufficient->chopRatePerHour);
    }
  }
}

TEST(FletchingValeTotemsPlan, ExactXpCountsInXpMode) {
  FletchingSettings settings;
  settings.currentXp = 13034430;  // one XP short of 99
  settings.targetLevel = 99;
  EXPECT_EQ(calculateValeTotemsPlan(settings).currentLevel, 20);  // level mode ignores it
  settings.xpMode = true;
  const ValeTotemsPlan plan = calculateValeTotemsPlan(settings);
  EXPECT_EQ(plan.currentLevel, 98);
  EXPECT_FALSE(plan.targetReached);
  // A single missing XP is less than one log of any kind gives, and partial logs round up to one.
  for (const ValeTotemsRow& row : plan.rows) EXPECT_EQ(row.texts.logs, "1");
}

}  // namespace
}  // namespace quillmere::fletching
