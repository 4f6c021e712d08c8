/*
 * Tests the chart that splits a sword-making plan into level bands with running totals of hours
 * and gp. Fixed plans are checked against figures worked out by hand, and random plans against the
 * plan's own totals, which the last band must reach. Both rest on shared shop visits: a band is
 * charged only for the visits it adds to those of the bands before it. Bands without a usable pick
 * must not appear.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/format.h"
#include "quillmere/smithing/foundry_chart.h"
#include "quillmere/smithing/foundry_page.h"
#include "smithing_fixtures.h"

namespace quillmere::smithing {
namespace {

// Hours and gp for one band, then the running totals up to and including it. Net is commission
// less material, so a gain is positive: 24,480 - 7,618 = 16,862.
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

// A wrong band count returns from here before the loop could index past the end, though the
// calling test goes on.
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
  // chainbodies and 40 steel platebodies at Horvik's in 41 visits. Those
  // visits also clear band "1"'s 4 at Horvik's: of its 41, the band adds 37.
  SmithingSettings settings = bronzeIronFrom15(50);
  settings.ownedBars.steel = 101;
  settings.selections.band30 = "steel-pure";
  // The running hours count 43 visits, the first band's 6 plus 37, so 0.1875 + 1.125 + 0.3583 =
  // 1.6708 hours. Net ends at 203,760 - 179,118 = 24,642 gp.
  expectBands(calculateFoundryChart(settings),
              {BRONZE_IRON_BAND,
               {"30", "30 to 50", 1.125, 37 * 30 / 3600.0, 171500, 179280, 0.1875 + 1.125 + 43 * 30 / 3600.0,
                7618 + 171500, 24480 + 179280 - (7618 + 171500)}},
              "two bands");

  // Slower visits stretch only the shopping.
  settings.secondsPerVisit = 120;
  EXPECT_DOUBLE_EQ(calculateFoundryChart(settings).bands[0].shoppingHours, 6 * 120 / 3600.0);
}

// Settings as a player might leave them: any levels and assumptions, and a
// pick in most bands, some of which the unlocks cannot source.
SmithingSettings randomSettings(std::mt19937_64& random) {
  // The draws share one generator, so adding, dropping or reordering one changes the plans of
  // later rounds as well.
  const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
  const auto integer = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  SmithingSettings settings;
  settings.currentLevel = integer(1, 98);
  // Drawn from the current level up, so the target is never below it; where the two are equal
  // there is no level range to plan for.
  settings.targetLevel = integer(static_cast<int>(settings.currentLevel), 99);
  settings.mouldPreset = chance(0.5) ? "default" : chance(0.5) ? "all" : "custom";
  settings.customMouldScore = integer(MOULD_SCORE_MIN, MOULD_SCORE_MAX);
  settings.mistakes = integer(0, 2);
  settings.grog = chance(0.3);
  for (std::string_view unlock : UNLOCK_IDS) {
    if (chance(0.5)) settings.unlocks.emplace_back(unlock);
  }
  settings.includeTierC = chance(0.3);
  for (std::size_t metal = 0; metal < METALS.size(); ++metal) {
    if (chance(0.2)) metalEntry(settings.ownedBars, metal) = integer(0, 3000);
  }
  for (std::size_t band = 0; band < BAND_KEYS.size(); ++band) {
    if (chance(0.85))
      bandEntry(settings.selections, band) = std::string(ALLOYS[integer(0, ALLOYS.size() - 1)].id);
  }
  settings.secondsPerVisit = integer(SECONDS_PER_VISIT_MIN, SECONDS_PER_VISIT_MAX);
  return settings;
}

// Adds up the visits as if each band were shopped for alone, so a visit that serves two bands
// counts twice. A sum above the plan's own total therefore means that bands shared visits.
double ownVisitsOfEachBand(const FoundryPlanResult& plan) {
  double visits = 0;
  for (std::size_t band = 0; band < BAND_KEYS.size(); ++band) {
    if (const auto& lines = bandEntry(plan.shoppingByBand, band)) visits += shopVisitTotal(*lines);
  }
  return visits;
}

TEST(FoundryChart, RunningTotalsEndAtThePlansTotalsOnRandomPlans) {
  std::mt19937_64 random(30);
  bool sawVisitsSharedAcrossBands = false;
  for (int round = 0; round < 400; ++round) {
    const SmithingSettings settings = randomSettings(random);
    const FoundryPagePlan page = calculateFoundryPagePlan(settings);
    const FoundryTotals& totals = page.result.totals;
    const std::vector<FoundryChartBand>& bands = page.chart.bands;
    SCOPED_TRACE(testing::Message() << "round " << round << ", levels " << settings.currentLevel << " to "
                                    << settings.targetLevel);
    // Without bands the totals must be zero too. The continue also keeps bands.back() below from
    // running on an empty vector.
    if (bands.empty()) {
      EXPECT_EQ(totals.totalHours, 0);
      EXPECT_EQ(totals.materialGp, 0);
      EXPECT_EQ(totals.commissionGp, 0);
      continue;
    }
    double hours = 0;
    double commissionGp = 0;
    for (const FoundryChartBand& band : bands) {
      // Zero is allowed: the visits of earlier bands may already cover all that this one buys.
      EXPECT_GE(band.shoppingHours, 0) << band.key;
      hours += band.playHours + band.shoppingHours;
      commissionGp += band.commissionGp;
      // The sum here gathers rounding band by band, hence an absolute tolerance, while the last
      // band must match the plan's totals to within a few units in the last place.
      EXPECT_NEAR(band.cumulativeHours, hours, 1e-9) << band.key;
    }
    const FoundryChartBand& last = bands.back();
    EXPECT_DOUBLE_EQ(last.cumulativeHours, totals.totalHours);
    EXPECT_DOUBLE_EQ(last.cumulativeMaterialGp, totals.materialGp);
    EXPECT_DOUBLE_EQ(last.cumulativeNetGp, totals.netGp);
    EXPECT_DOUBLE_EQ(commissionGp, totals.commissionGp);
    // The chart's last row and the summary's Hours tile print the same figure.
    ASSERT_EQ(page.summary.tiles[1].label, "Hours");
    EXPECT_EQ(formatNumber(last.cumulativeHours, 1), page.summary.tiles[1].value);
    // Once true it stays true, so one such plan in the 400 rounds is enough.
    sawVisitsSharedAcrossBands =
        sawVisitsSharedAcrossBands || ownVisitsOfEachBand(page.result) > totals.shoppingVisits;
  }
  // Without a plan whose bands share visits the property would hold trivially.
  EXPECT_TRUE(sawVisitsSharedAcrossBands);
}

TEST(FoundryChart, LeavesOutBandsWithoutAUsablePick) {
  SmithingSettings onlyThirty;
  onlyThirty.targetLevel = 50;
  onlyThirty.selections.band30 = "steel-pure";
  // The default start is below level 30, so band 1 is in range but has no pick. Band 30 then comes
  // first, and its running hours are only its own.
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

  // A target below the current level leaves no range to fill, even with a pick for the band.
  SmithingSettings reached;
  reached.currentLevel = 80;
  reached.targetLevel = 70;
  reached.selections.band70 = "mithril-adamant-14-14";
  EXPECT_TRUE(calculateFoundryChart(reached).bands.empty());
}

}  // namespace
}  // namespace quillmere::smithing
