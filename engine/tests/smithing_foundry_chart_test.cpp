/*
 * Checks the foundry chart, which turns a foundry plan into one entry per planned level band with
 * its own hours and gp and the running totals up to that point. Bands without a usable pick get no
 * entry. The tests go through calculateFoundryChart, which starts from settings, or through
 * foundryChartOf, which takes a finished plan and the seconds per shop visit. Expected numbers are
 * worked out by hand from sword counts, visits and item prices.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "quillmere/smithing/foundry_chart.h"
#include "smithing_fixtures.h"

namespace quillmere::smithing {
namespace {

// One band as the chart should report it. The cumulative fields include the band itself, and net
// gp is commission minus material.
struct Expected {
  std::string_view key;
  const char* range;
  double playHours;
  double shoppingHours;
  double materialGp;
  double commissionGp;
  double cumulativeHours;
  double cumulativeMaterialGp;
  double cumulativeNetGp;
};

// The size check is fatal and leaves this helper before the loop could index past the shorter
// list. The name and band key in each message tell which call and band failed.
void expectBands(const FoundryChart& chart, const std::vector<Expected>& expected, const char* name) {
  ASSERT_EQ(chart.bands.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const FoundryChartBand& band = chart.bands[i];
    const Expected& e = expected[i];
    EXPECT_EQ(band.key, e.key) << name;
    EXPECT_EQ(band.range, e.range) << name;
    EXPECT_DOUBLE_EQ(band.playHours, e.playHours) << name << " " << e.key;
    EXPECT_DOUBLE_EQ(band.shoppingHours, e.shoppingHours) << name << " " << e.key;
    EXPECT_DOUBLE_EQ(band.materialGp, e.materialGp) << name << " " << e.key;
    EXPECT_DOUBLE_EQ(band.commissionGp, e.commissionGp) << name << " " << e.key;
    EXPECT_DOUBLE_EQ(band.cumulativeHours, e.cumulativeHours) << name << " " << e.key;
    EXPECT_DOUBLE_EQ(band.cumulativeMaterialGp, e.cumulativeMaterialGp) << name << " " << e.key;
    EXPECT_DOUBLE_EQ(band.cumulativeNetGp, e.cumulativeNetGp) << name << " " << e.key;
  }
}

// Band "1", 15 to 30 with bronze-iron: 3 swords at 16 an hour, 6 shop visits
// of 30 s, 7,618 gp of items, 3 × 8,160 gp back.
const Expected BRONZE_IRON_BAND = {"1", "15 to 30", 0.1875, 0.05, 7618, 24480, 0.2375, 7618, 16862};

TEST(FoundryChart, RunningTotalsOverThePlannedBands) {
  expectBands(calculateFoundryChart(bronzeIronFrom15(30)), {BRONZE_IRON_BAND}, "one band");

  // Band "30" with steel-pure after 101 owned steel bars: 18 swords of
  // quality 68 (4,980 XP, 9,960 gp back each) at 16 an hour; 122 steel
  // chainbodies and 40 steel platebodies at Horvik's in 41 visits.
  SmithingSettings settings = bronzeIronFrom15(50);
  // 18 swords of 28 bars need 504 steel, and the 101 owned leave 403 to buy.
  settings.ownedBars.steel = 101;
  settings.selections.band30 = "steel-pure";
  // Dividing by 3600.0 keeps the fraction; with an integer divisor 1,230 / 3,600 would be 0.
  const double bandShopping = 41 * 30 / 3600.0;
  expectBands(calculateFoundryChart(settings),
              {BRONZE_IRON_BAND,
               {"30", "30 to 50", 1.125, bandShopping, 171500, 179280, 0.2375 + 1.125 + bandShopping,
                7618 + 171500, 24480 + 179280 - (7618 + 171500)}},
              "two bands");
}

TEST(FoundryChart, EndsOnThePlansGpAndCountsShoppingPerBand) {
  SmithingSettings settings = bronzeIronFrom15(50);
  settings.ownedBars.steel = 101;
  settings.selections.band30 = "steel-pure";
  const FoundryPlanResult plan = computeFoundryPlan(settings).result;
  const FoundryChart chart = foundryChartOf(plan, 30);
  // The last band's running gp must equal the plan's own totals, since both add up the same
  // purchases and commissions.
  EXPECT_DOUBLE_EQ(chart.bands.back().cumulativeMaterialGp, plan.totals.materialGp);
  EXPECT_DOUBLE_EQ(chart.bands.back().cumulativeNetGp, plan.totals.netGp);
  // Horvik's is visited in both bands: 4 + 41 visits in phases, 41 merged.
  EXPECT_DOUBLE_EQ(plan.totals.shoppingVisits, 43);
  // The plan's hours hold play time only. The chart adds shopping for 6 + 41 = 47 visits because
  // it counts each band separately, while the plan's 43 merges the Horvik's trips: 41 there plus
  // one each at Zeke's and Brian's.
  EXPECT_DOUBLE_EQ(chart.bands.back().cumulativeHours, plan.totals.hours + 47 * 30 / 3600.0);

  // Slower visits stretch only the shopping.
  settings.secondsPerVisit = 120;
  EXPECT_DOUBLE_EQ(calculateFoundryChart(settings).bands[0].shoppingHours, 6 * 120 / 3600.0);
}

TEST(FoundryChart, LeavesOutBandsWithoutAUsablePick) {
  // The band from 15 to 30 has no pick and is skipped, so band "30" comes first and its running
  // hours equal its own play plus shopping, with nothing carried in.
  SmithingSettings onlyThirty;
  onlyThirty.targetLevel = 50;
  onlyThirty.selections.band30 = "steel-pure";
  const FoundryChart thirty = calculateFoundryChart(onlyThirty);
  ASSERT_EQ(thirty.bands.size(), 1u);
  EXPECT_EQ(thirty.bands[0].key, "30");
  EXPECT_DOUBLE_EQ(thirty.bands[0].cumulativeHours,
                   thirty.bands[0].playHours + thirty.bands[0].shoppingHours);

  EXPECT_TRUE(calculateFoundryChart({}).bands.empty());  // nothing picked

  SmithingSettings unsourced;
  unsourced.currentLevel = 85;
  unsourced.targetLevel = 99;
  unsourced.selections.band85 = "adamant-rune-14-14";  // no unlocks, no tier-C shops
  EXPECT_TRUE(calculateFoundryChart(unsourced).bands.empty());

  // The pick itself could be used, but the level is past the target, so there is no band to plan.
  SmithingSettings reached;
  reached.currentLevel = 80;
  reached.targetLevel = 70;
  reached.selections.band70 = "mithril-adamant-14-14";
  EXPECT_TRUE(calculateFoundryChart(reached).bands.empty());
}

}  // namespace
}  // namespace quillmere::smithing
