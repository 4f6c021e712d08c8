#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/woodcutting/xp_rate_chart.h"

namespace quillmere::woodcutting {
namespace {

const TreeXpRateSeries* seriesOf(const LogsToLevelChart& chart, std::string_view treeId) {
  for (const TreeXpRateSeries& series : chart.series) {
    if (series.treeId == treeId) return &series;
  }
  return nullptr;
}

// The tree's rate at `level`, or nothing where the chart has no figure.
std::optional<double> rateAt(const LogsToLevelChart& chart, std::string_view treeId, int level) {
  const TreeXpRateSeries* series = seriesOf(chart, treeId);
  if (series == nullptr || level < series->fromLevel) return std::nullopt;
  const auto index = static_cast<std::size_t>(level - series->fromLevel);
  if (index >= series->xpPerHour.size()) return std::nullopt;
  return series->xpPerHour[index];
}

WoodcuttingSettings outsideTheGuild() {
  WoodcuttingSettings settings;
  settings.inGuild = false;
  return settings;
}

TEST(WoodcuttingXpRateChart, EachTreeRunsFromItsRequirementToNinetyNine) {
  const LogsToLevelChart inGuild = calculateLogsToLevelChart({});
  std::vector<std::string_view> ids;
  for (const TreeXpRateSeries& series : inGuild.series) {
    ids.push_back(series.treeId);
    EXPECT_EQ(series.xpPerHour.size(), static_cast<std::size_t>(MAX_LEVEL - series.fromLevel + 1))
        << series.treeId;
  }
  // Teak and mahogany do not grow in the guild: no line at all, not a line of zeros.
  EXPECT_EQ(ids, (std::vector<std::string_view>{"oak", "willow", "maple", "yew", "magic", "redwood"}));
  EXPECT_EQ(seriesOf(inGuild, "oak")->fromLevel, 15);
  EXPECT_EQ(seriesOf(inGuild, "redwood")->fromLevel, 90);
  EXPECT_EQ(seriesOf(inGuild, "redwood")->treeName, "Redwood");
  EXPECT_EQ(inGuild.firstLevel, 1);
  EXPECT_EQ(inGuild.lastLevel, 99);

  const LogsToLevelChart outside = calculateLogsToLevelChart(outsideTheGuild());
  ASSERT_EQ(outside.series.size(), 8u);
  EXPECT_EQ(seriesOf(outside, "teak")->fromLevel, 35);
  EXPECT_EQ(rateAt(outside, "teak", 34), std::nullopt);
}

// Rates worked by hand from the success pairs: 1500 × (1 + n) / 256 × XP per log.
TEST(WoodcuttingXpRateChart, HandWorkedPoints) {
  struct Case {
    const char* name;
    WoodcuttingSettings settings;
    std::string_view tree;
    int level;
    double xpPerHour;
  };
  WoodcuttingSettings crystal = outsideTheGuild();
  crystal.axe = "crystal";
  WoodcuttingSettings modifiers;
  modifiers.lumberjackOutfit = true;
  modifiers.fellingAxeRations = true;
  const Case cases[] = {
      // The defaults' table at level 60 (rune axe, +7 in the guild).
      {"oak at 60 in the guild, chance capped", {}, "oak", 60, 56250},
      {"willow at 60 in the guild, 137/256", {}, "willow", 60, 54184.5703125},
      {"magic at 99 in the guild, dragon axe", {}, "magic", 99, 35156.25},
      {"redwood at 99 in the guild, dragon axe", {}, "redwood", 99, 73476.5625},
      {"teak at its requirement outside", outsideTheGuild(), "teak", 35, 39843.75},
      {"oak at 34 outside", outsideTheGuild(), "oak", 34, 36474.609375},
      // The crystal axe needs 71: at 70 the chart uses the dragon axe.
      {"yew at 70, crystal chosen, dragon used", crystal, "yew", 70, 39990.234375},
      {"yew at 71 with the crystal axe", crystal, "yew", 71, 42041.015625},
      // Outfit and rations: 148/256 × 1500 × 67.5 × 1.1275.
      {"willow at 61 with both modifiers", modifiers, "willow", 61, 65998.388671875},
  };
  for (const Case& c : cases) {
    const std::optional<double> rate = rateAt(calculateLogsToLevelChart(c.settings), c.tree, c.level);
    ASSERT_TRUE(rate.has_value()) << c.name;
    EXPECT_DOUBLE_EQ(*rate, c.xpPerHour) << c.name;
  }
}

// The FAQ's crossover: in the guild with the dragon axe chosen, oak (capped at
// 56,250 from level 53) leads until 60; at 61 the dragon axe lifts willow to
// 148/256 and past it.
TEST(WoodcuttingXpRateChart, OakToWillowCrossoverInTheGuild) {
  const LogsToLevelChart chart = calculateLogsToLevelChart({});
  for (int level = 30; level <= 60; ++level) {
    EXPECT_GT(*rateAt(chart, "oak", level), *rateAt(chart, "willow", level)) << level;
  }
  for (int level = 61; level <= 99; ++level) {
    EXPECT_LT(*rateAt(chart, "oak", level), *rateAt(chart, "willow", level)) << level;
  }
  EXPECT_DOUBLE_EQ(*rateAt(chart, "willow", 61), 58535.15625);
}

TEST(WoodcuttingXpRateChart, MarksThePlayersLevelFromLevelOrExactXp) {
  EXPECT_EQ(calculateLogsToLevelChart({}).playerLevel, 60);
  WoodcuttingSettings exact;
  exact.xpMode = true;
  exact.currentXp = 13'034'431;  // level 99
  EXPECT_EQ(calculateLogsToLevelChart(exact).playerLevel, 99);
  exact.xpMode = false;  // the level comes back into force
  EXPECT_EQ(calculateLogsToLevelChart(exact).playerLevel, 60);
  // The player's level moves the marker only, never the lines.
  WoodcuttingSettings low;
  low.currentLevel = 5;
  EXPECT_EQ(calculateLogsToLevelChart(low).series[0].xpPerHour,
            calculateLogsToLevelChart({}).series[0].xpPerHour);
}

}  // namespace
}  // namespace quillmere::woodcutting
