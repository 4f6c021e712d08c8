/*
 * Checks the functions under the foundry page one at a time: turning raw settings into usable
 * levels, scores and times, formatting numbers and labels, grouping shopping lines, and ordering
 * and choosing strategy rows. Most tests are tables of inputs and expected outputs, with
 * out-of-range, fractional and NaN values among them, since settings hold plain doubles. The row
 * tests build StrategyRow values by hand and fill in just the fields that the function under test
 * needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "quillmere/smithing/format.h"
#include "quillmere/smithing/foundry_rows.h"
#include "quillmere/smithing/settings.h"
#include "quillmere/smithing/settings_labels.h"

namespace quillmere::smithing {
namespace {

using Strings = std::vector<std::string>;

// Exact XP counts only when xpMode is on and a value is present; otherwise the level is used. So
// 1,000,000 XP gives 73 in XP mode and leaves 15 outside it. Fractions are cut, 42.9 to 42,
// results stay within 1 to 99, and NaN in either field ends at 15 here.
TEST(SmithingSettings, CurrentLevelFromLevelOrExactXp) {
  struct Case {
    double level;
    std::optional<double> xp;
    bool xpMode;
    int expected;
  };
  const Case cases[] = {
      {15, std::nullopt, false, 15},
      {15, std::nullopt, true, 15},
      {15, 1000000, true, 73},
      {15, 1000000, false, 15},
      {42.9, std::nullopt, false, 42},
      {120, std::nullopt, false, 99},
      {std::nan(""), std::nullopt, false, 15},
      {15, 3e8, true, 99},
      {15, -40, true, 1},
      {15, std::nan(""), true, 15},
  };
  for (const Case& c : cases) {
    SmithingSettings settings;
    settings.currentLevel = c.level;
    settings.currentXp = c.xp;
    settings.xpMode = c.xpMode;
    EXPECT_EQ(currentSmithingLevel(settings), c.expected)
        << c.level << " " << c.xp.value_or(-1) << " " << c.xpMode;
  }
  SmithingSettings target;
  target.targetLevel = 150;
  EXPECT_EQ(smithingTargetLevel(target), 99);
  target.targetLevel = 0;
  EXPECT_EQ(smithingTargetLevel(target), 1);
  // A target that isn't a number becomes 1, unlike a current level, which becomes 15.
  target.targetLevel = std::nan("");
  EXPECT_EQ(smithingTargetLevel(target), 1);
}

// The custom score matters only for the "custom" preset, where it is cut to a whole number from 0
// to 69. An unknown preset gives the same 38 as "default".
TEST(SmithingSettings, FoundryAssumptionsAreClamped) {
  const std::tuple<std::string, double, int> moulds[] = {
      {"default", 60, 38}, {"all", 0, 59},    {"custom", 12.9, 12},
      {"custom", 200, 69}, {"custom", -1, 0}, {"custom", std::nan(""), 0},
      {"bogus", 50, 38},
  };
  for (const auto& [preset, custom, score] : moulds) {
    SmithingSettings settings;
    settings.mouldPreset = preset;
    settings.customMouldScore = custom;
    EXPECT_EQ(foundryMouldScore(settings), score) << preset << " " << custom;
  }
  // Finite values are held within 10 to 120 seconds. Infinity is not treated as a large number: it
  // takes the fallback of 30, just as NaN does.
  const std::pair<double, int> seconds[] = {
      {5, 10}, {500, 120}, {45.7, 45}, {std::nan(""), 30}, {INFINITY, 30}};
  for (const auto& [given, used] : seconds) EXPECT_EQ(clampSecondsPerVisit(given), used) << given;
  // The result follows the known order, not the input order, with repeats and unknown ids dropped.
  EXPECT_EQ(knownUnlocks({"sote", "bogus", "members", "sote"}), (Strings{"members", "sote"}));
  EXPECT_EQ(foundryHoursNote(45),
            "Hours = minigame time at base rates (\u224815% faster with full Smiths' Uniform) + shopping "
            "time at 45s "
            "per world visit.");
  // The note clamps its argument itself, so 999 is shown as 120.
  EXPECT_NE(foundryHoursNote(999).find(" at 120s per world visit."), std::string::npos);
}

TEST(SmithingSettings, SharedFormatting) {
  EXPECT_EQ(alloyLabel(*findAlloy("adamant-rune-19-9")), "Adamant + Rune 19:9");
  EXPECT_EQ(alloyLabel(*findAlloy("mithril-adamant-18-10")), "Mithril + Adamant 18:10");
  EXPECT_EQ(alloyLabel(*findAlloy("steel-pure")), "Steel (pure)");

  // Two decimals are kept even for whole values, thousands are grouped, and 0.005 rounds up to
  // 0.01.
  const std::pair<double, std::string> gpPerXp[] = {{12.5, "12.50"}, {1234, "1,234.00"}, {4.3992, "4.40"},
                                                    {0, "0.00"},     {15.594, "15.59"},  {0.005, "0.01"}};
  for (const auto& [value, text] : gpPerXp) EXPECT_EQ(formatGpPerXp(value), text) << value;
  EXPECT_EQ(formatFixed(0.8, 2), "0.80");
  EXPECT_EQ(countLabel(1, "sword", "swords"), "1 sword");
  EXPECT_EQ(countLabel(0, "sword", "swords"), "0 swords");
  EXPECT_EQ(countLabel(1200, "sword", "swords"), "1,200 swords");

  // Shopping hours are unset at first, and both formatters then print a dash instead of 0. Once
  // set, 12.34 + 1.46 = 13.8 is supplied by the test; the formatters round the figures for
  // display.
  StrategyRow row;
  row.hours = 12.34;
  EXPECT_EQ(formatHoursSplit(row), "12.3h play + \u2014 shop");
  EXPECT_EQ(formatTotalHours(row), "12.3 + \u2014");
  row.shoppingHours = 1.46;
  row.totalHours = 13.8;
  EXPECT_EQ(formatHoursSplit(row), "12.3h play + 1.5h shop");
  EXPECT_EQ(formatTotalHours(row), "13.8");
}

// Only neighbouring lines are merged. Zeke's appears again after Horvik's and so forms a third
// group, which means lines must arrive sorted by shop to give one group per shop.
TEST(SmithingSettings, GroupsFollowConsecutiveShops) {
  const std::vector<ShoppingLine> lines = {
      {"zekes", "zekes-bronze-scimitar", 3, 1, 96, 60},
      {"zekes", "zekes-iron-scimitar", 3, 1, 336, 120},
      {"horviks", "horviks-iron-chainbody", 12, 4, 2520, 120},
      {"zekes", "zekes-steel-scimitar", 2, 1, 800, 360},
  };
  Strings groups;
  for (const ShopGroup& group : groupByShop(lines)) {
    groups.push_back(std::string(group.shopId) + " " + std::to_string(group.lines.size()));
  }
  EXPECT_EQ(groups, (Strings{"zekes 2", "horviks 1", "zekes 1"}));
  EXPECT_TRUE(groupByShop({}).empty());
}

TEST(SmithingSettings, SortRowsKeepsTiesInOrder) {
  const auto row = [](std::string_view alloy, double netGp, double materialGp, double swords) {
    StrategyRow r;
    r.alloy = *findAlloy(alloy);
    r.netGp = netGp;
    r.materialGp = materialGp;
    r.swords = swords;
    // Equal XP per sword leaves the alloy's swords per hour to decide the XP order: 16,000, 16,000
    // and 14,000 XP an hour.
    r.xpPerSword = 1000;
    return r;
  };
  const std::vector<StrategyRow> rows = {
      row("bronze-iron-9-19", 500, 100, 10),    // cost 1,000; 16 swords an hour
      row("iron-steel-14-14", 900, 50, 20),     // cost 1,000; 16 an hour
      row("steel-mithril-14-14", 900, 10, 50),  // cost 500; 14 an hour
  };
  const auto order = [&](std::string_view sort) {
    Strings ids;
    for (const StrategyRow& r : sortRows(rows, sort)) ids.emplace_back(r.alloy.id);
    return ids;
  };
  // Two rows tie at 900 net and stay in input order. The other two sorts each have a tie as well,
  // at 16 swords an hour and at a cost of 1,000.
  EXPECT_EQ(order("netGp"), (Strings{"iron-steel-14-14", "steel-mithril-14-14", "bronze-iron-9-19"}));
  EXPECT_EQ(order("xpPerHour"), (Strings{"bronze-iron-9-19", "iron-steel-14-14", "steel-mithril-14-14"}));
  EXPECT_EQ(order("totalCost"), (Strings{"steel-mithril-14-14", "bronze-iron-9-19", "iron-steel-14-14"}));
  // An unknown sort name falls back to total cost.
  EXPECT_EQ(order("anything"), order("totalCost"));
}

// The winner has the largest net per sword times swords among rows with supply. In the first case
// that is 14,789,490 against 10,114,792, in the tie 3,000 on both sides, and among the losses −500
// beats −1,000.
TEST(SmithingSettings, BestNetRowNetsMostOverTheBand) {
  struct Row {
    std::string_view alloy;
    double netGp;
    double swords;
    bool supplyOk = true;
  };
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::optional<std::string_view> best;
  };
  const std::vector<Case> cases = {
      // Per sword the second nets more, but the first's band needs more swords.
      {"more swords of a smaller net",
       {{"bronze-iron-9-19", 6170, 2397}, {"iron-steel-14-14", 6236, 1622}},
       "bronze-iron-9-19"},
      {"equal band totals: the first",
       {{"steel-pure", 100, 30}, {"iron-steel-14-14", 300, 10}},
       "steel-pure"},
      {"a row without supply is passed over",
       {{"adamant-rune-14-14", 9000, 100, false}, {"mithril-pure", -50, 100}},
       "mithril-pure"},
      {"every band total a loss: the smallest loss",
       {{"steel-pure", -10, 100}, {"mithril-pure", -500, 1}},
       "mithril-pure"},
      {"nothing sourceable", {{"adamant-rune-14-14", 9000, 100, false}}, std::nullopt},
      {"no rows", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<StrategyRow> rows;
    for (const Row& r : c.rows) {
      StrategyRow& row = rows.emplace_back();
      row.alloy = *findAlloy(r.alloy);
      row.netGp = r.netGp;
      row.swords = r.swords;
      row.supplyOk = r.supplyOk;
    }
    // The result points to one of the rows, or is null when none can be supplied, so it must be
    // tested before use and the rows must stay alive meanwhile.
    const StrategyRow* best = bestNetRow(rows);
    EXPECT_EQ(best ? std::optional<std::string_view>(best->alloy.id) : std::nullopt, c.best) << c.name;
  }
  StrategyRow row;
  row.netGp = -6.5;
  row.swords = 4;
  EXPECT_DOUBLE_EQ(bandNetGp(row), -26);
}

}  // namespace
}  // namespace quillmere::smithing
