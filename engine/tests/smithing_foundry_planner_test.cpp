/*
 * Exercises the sword planner from its smallest steps up to a complete plan. The first tests call
 * single steps directly: splitting an XP journey into level bands, listing the alloys a band can
 * use, and choosing purchases for a number of bars. The later ones pass whole settings through
 * computeFoundryPlan, where the XP a picked band ends on becomes the start of the next and the
 * purchases of the bands are merged. The helpers turn results into plain values or strings, so one
 * comparison covers a whole list. Many expected figures build on each other, so changing one rate
 * or stock can shift several tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "quillmere/core/xp.h"
#include "quillmere/smithing/foundry_planner.h"
#include "smithing_fixtures.h"

namespace quillmere::smithing {
namespace {

using Strings = std::vector<std::string>;

// Holds just the key and the edges of a band, without its suggestion, so that a planned band can
// be compared with a literal.
struct BandShape {
  std::string key;
  int fromLevel;
  int toLevel;
  double startXp;
  double endXp;
};

std::vector<BandShape> shapes(const std::vector<FoundryBand>& bands) {
  std::vector<BandShape> out;
  for (const FoundryBand& band : bands) {
    out.push_back({std::string(band.key), band.fromLevel, band.toLevel, band.startXp, band.endXp});
  }
  return out;
}

// The XP edges are compared exactly, which works because the expected values are whole numbers or
// come from xpForLevel itself. Keep this in the namespace of BandShape: comparing two vectors
// finds it by argument-dependent lookup.
bool operator==(const BandShape& a, const BandShape& b) {
  return a.key == b.key && a.fromLevel == b.fromLevel && a.toLevel == b.toLevel && a.startXp == b.startXp &&
         a.endXp == b.endXp;
}

// GoogleTest finds this by argument-dependent lookup when an expectation fails. Without it the
// message would show a band as raw bytes.
void PrintTo(const BandShape& band, std::ostream* out) {
  *out << band.key << " " << band.fromLevel << "-" << band.toLevel << " (" << band.startXp << " to "
       << band.endXp << ")";
}

// "horviks-steel-chainbody 122 ×41": item, count and visits of each line.
Strings printed(const std::vector<ShoppingLine>& lines) {
  Strings out;
  for (const ShoppingLine& line : lines) {
    // Casting to long drops any fraction, so 122 prints as "122"; std::to_string on a
    // floating-point value would add six decimals.
    out.push_back(std::string(line.itemId) + " " + std::to_string(static_cast<long>(line.count)) + " \u00d7" +
                  std::to_string(static_cast<long>(line.visits)));
  }
  return out;
}

double xp(int level) { return static_cast<double>(xpForLevel(level)); }

// A band runs to the next bracket or to the target, whichever comes first, and starts at the XP
// already earned. 2,411 XP is level 15, so the first band is 15 to 30. Grog brings the brackets at
// 50, 70 and 85 forward by four levels, to 46, 66 and 81, while the keys keep the plain bracket
// level.
TEST(SmithingFoundryPlanner, BandsFollowTheBracketsAndGrog) {
  EXPECT_EQ(shapes(planBands(2411, 70, false)),
            (std::vector<BandShape>{
                {"1", 15, 30, 2411, 13363}, {"30", 30, 50, 13363, 101333}, {"50", 50, 70, 101333, 737627}}));
  EXPECT_EQ(shapes(planBands(xp(40), 99, true)), (std::vector<BandShape>{{"30", 40, 46, xp(40), xp(46)},
                                                                         {"50", 46, 66, xp(46), xp(66)},
                                                                         {"70", 66, 81, xp(66), xp(81)},
                                                                         {"85", 81, 99, xp(81), xp(99)}}));
  // A start between brackets, a target inside the first band, and XP past 99.
  EXPECT_EQ(shapes(planBands(50000, 45, false)), (std::vector<BandShape>{{"30", 42, 45, 50000, xp(45)}}));
  EXPECT_EQ(shapes(planBands(0, 2, false)), (std::vector<BandShape>{{"1", 1, 2, 0, 83}}));
  // A target at or below the start level, or a start already at 99, gives an empty list rather
  // than a band of zero length.
  EXPECT_TRUE(planBands(2411, 15, false).empty());
  EXPECT_TRUE(planBands(xp(80), 70, false).empty());
  EXPECT_TRUE(planBands(500000000, 150, false).empty());
}

TEST(SmithingFoundryPlanner, RowsOfferTheAlloysTheBandCanUse) {
  const auto ids = [](const std::vector<StrategyRow>& rows) {
    Strings out;
    for (const StrategyRow& row : rows) out.emplace_back(row.alloy.id);
    return out;
  };
  const StrategyOptions defaults;
  EXPECT_EQ(ids(suggestStrategiesForBand(planBands(2411, 70, false)[0], defaults)),
            Strings{"bronze-iron-9-19"});
  // From level 1 the band still starts at 1 and offers what level 15 allows.
  const FoundryBand fromOne = planBands(0, 70, false)[0];
  EXPECT_EQ(fromOne.fromLevel, 1);
  EXPECT_EQ(ids(suggestStrategiesForBand(fromOne, defaults)), Strings{"bronze-iron-9-19"});
  // Grog makes steel usable from 26.
  StrategyOptions grog;
  grog.grog = true;
  // Grog is passed twice, to planBands for the edges and in the options for the alloys, so a
  // caller has to set both.
  EXPECT_EQ(ids(suggestStrategiesForBand(planBands(xp(26), 30, true)[0], grog)),
            (Strings{"bronze-iron-9-19", "iron-steel-14-14", "steel-pure"}));
  // From 85 the whole alloy table is on offer, including alloys whose metals cannot be bought yet.
  // Those rows are marked, not dropped.
  EXPECT_EQ(suggestStrategiesForBand(planBands(xp(85), 99, false)[0], defaults).size(), ALLOYS.size());
}

TEST(SmithingFoundryPlanner, RowFigures) {
  const FoundryBand band = planBands(xp(85), 99, false)[0];
  const std::vector<StrategyRow> rows = suggestStrategiesForBand(band, {});
  const StrategyRow& bronzeIron = rows.front();
  // Quality is the mould score plus the alloy score, less 10 for each mistake. With the defaults
  // that is 38 + 21 - 0 = 59.
  EXPECT_EQ(bronzeIron.quality, 59);
  EXPECT_EQ(bronzeIron.handInXp, 4080);
  EXPECT_EQ(bronzeIron.commissionGp, 8160);
  // Levels 85 to 99 span 9,775,837 XP, which is 2,396.04 swords at 4,080 each. Rounding up to
  // 2,397 is what reaches the target.
  EXPECT_EQ(bronzeIron.swords, std::ceil((xp(99) - xp(85)) / 4080));
  EXPECT_DOUBLE_EQ(bronzeIron.hours, bronzeIron.swords / 16);
  EXPECT_EQ(bronzeIron.netGp, 8160 - bronzeIron.materialGp);
  EXPECT_TRUE(bronzeIron.supplyOk);
  // Both optionals must hold a value before the next line dereferences them.
  ASSERT_TRUE(bronzeIron.shoppingHours && bronzeIron.totalHours);
  EXPECT_DOUBLE_EQ(*bronzeIron.totalHours, bronzeIron.hours + *bronzeIron.shoppingHours);

  const StrategyRow& runeRow = rows.back();
  EXPECT_EQ(runeRow.alloy.id, "adamant-rune-14-14");
  EXPECT_EQ(runeRow.quality, 168);
  EXPECT_EQ(runeRow.handInXp, 19170);
  // A row without supply keeps its quality and XP, but the two hour figures that depend on
  // shopping stay empty.
  EXPECT_FALSE(runeRow.supplyOk);
  EXPECT_EQ(runeRow.missingUnlockHint, "unlock 32 quest points + enable tier-C shops");
  EXPECT_FALSE(runeRow.shoppingHours || runeRow.totalHours);

  StrategyOptions degenerate;
  degenerate.mouldScore = 0;
  degenerate.mistakes = 5;
  // With no mould score and five mistakes the first alloy comes to 0 + 21 - 50 = -29, which is
  // held at 0, and the hand-in XP does not fall below 30. Alloys scoring 50 or more are skipped
  // because the penalty cannot push them below zero.
  for (const StrategyRow& row : suggestStrategiesForBand(band, degenerate)) {
    if (row.alloy.score >= 50) continue;
    EXPECT_EQ(row.quality, 0) << row.alloy.id;
    EXPECT_EQ(row.handInXp, 30) << row.alloy.id;
  }
  // Out-of-range assumptions clamp: a mould score of 500 counts as 69, 9 mistakes as 5.
  StrategyOptions wild;
  wild.mouldScore = 500;
  wild.mistakes = 9;
  EXPECT_EQ(suggestStrategiesForBand(band, wild).front().quality, 69 + 21 - 50);
}

TEST(SmithingFoundryPlanner, AllocationWeighsVisitsAgainstPrice) {
  // 404 steel bars: Horvik's chainbodies and platebodies in 41 visits beat
  // Brian's cheaper battleaxes, which need 101.
  const std::optional<PurchasePlan> steel = allocateClass("steel", DemandClass::Flexible, 404, {});
  ASSERT_TRUE(steel);
  EXPECT_EQ(steel->shopId, "horviks");
  ASSERT_EQ(steel->lines.size(), 2u);
  EXPECT_EQ(steel->lines[0].item.id, "horviks-steel-chainbody");
  EXPECT_EQ(steel->lines[0].count, 122);
  EXPECT_EQ(steel->lines[1].item.id, "horviks-steel-platebody");
  EXPECT_EQ(steel->lines[1].count, 40);
  // The busiest line sets the visits: 122 chainbodies at 3 a visit take 41, and 40 platebodies at
  // 1 a visit take 40. At 2 and 4 bars apiece, 40 visits would bring only 240 + 160 = 400 bars,
  // four short.
  EXPECT_EQ(steel->visits, 41);
  EXPECT_EQ(steel->fillCost, 122 * 750 + 40 * 2000);
  // Each visit is priced at 1,000 gp on top of the goods, here 171,500 + 41,000 = 212,500. This is
  // how a dearer shop can win when it needs fewer trips.
  EXPECT_EQ(steel->score, steel->fillCost + 41 * 1000);
  EXPECT_EQ(steel->overshootBars, 0);

  // 24 bronze bars: two visits to Horvik's (10 chainbodies, 1 platebody).
  const std::optional<PurchasePlan> bronze = allocateClass("bronze", DemandClass::Flexible, 24, {});
  ASSERT_TRUE(bronze);
  EXPECT_EQ(bronze->visits, 2);
  EXPECT_EQ(bronze->lines.size(), 2u);

  // 48 iron bars at Horvik's: all three items, the first trimmed by one.
  const std::optional<PurchasePlan> iron = allocateClass("iron", DemandClass::Flexible, 48, {});
  ASSERT_TRUE(iron);
  EXPECT_EQ(iron->visits, 4);
  ASSERT_EQ(iron->lines.size(), 3u);
  EXPECT_EQ(iron->lines[0].count, 12);
  EXPECT_EQ(iron->lines[1].item.id, "horviks-iron-platebody");  // equal price per bar: more bars first
  EXPECT_EQ(iron->lines[1].count, 4);
  EXPECT_EQ(iron->lines[2].count, 4);

  // An overshoot no whole unit fits into stays: 2 rune bars from Oziach's 4-bar platebody.
  const std::optional<PurchasePlan> rune = allocateClass("rune", DemandClass::Flexible, 2, {{"ds1"}, false});
  ASSERT_TRUE(rune);
  EXPECT_EQ(rune->shopId, "oziach");
  // Dropping the single platebody would leave no bars at all, so 4 are bought for a need of 2 and
  // the other 2 are reported.
  EXPECT_EQ(rune->lines[0].count, 1);
  EXPECT_EQ(rune->overshootBars, 2);

  EXPECT_FALSE(allocateClass("rune", DemandClass::Odd, 3, {}));  // no open shop sells rune
  // A need of zero bars and a metal without a seller both give an empty optional, so callers must
  // test the plan before reading it.
  EXPECT_FALSE(allocateClass("steel", DemandClass::Flexible, 0, {}));
  EXPECT_FALSE(allocateClass("copper", DemandClass::Odd, 3, {}));
}

// Lines of one shop are filled on the same trips, so a shop counts its largest figure: max(4, 2) +
// 1 = 5, where adding up the lines would give 7.
TEST(SmithingFoundryPlanner, VisitsCountTheBusiestLineOfEachShop) {
  const std::vector<ShoppingLine> lines = {
      {"horviks", "horviks-iron-chainbody", 12, 4, 0, 0},
      {"horviks", "horviks-iron-platebody", 2, 2, 0, 0},
      {"zekes", "zekes-iron-scimitar", 3, 1, 0, 0},
  };
  EXPECT_EQ(shopVisitTotal(lines), 5);
  EXPECT_EQ(shopVisitTotal({}), 0);
}

// The journey lacks 13,363 - 2,411 = 10,952 XP, or 2.68 swords at 4,080 each, so 3 are made. The
// band therefore ends at 2,411 + 12,240 = 14,651, past the entry to level 30.
TEST(SmithingFoundryPlanner, FifteenToThirtyWithBronzeIron) {
  const FoundryPlanContext context = computeFoundryPlan(bronzeIronFrom15(30));
  const FoundryPlanResult& result = context.result;
  ASSERT_EQ(result.bands.size(), 1u);
  const FoundryBand& band = result.bands[0];
  ASSERT_TRUE(band.suggestion);
  EXPECT_EQ(band.suggestion->swords, 3);
  EXPECT_EQ(band.startXp, 2411);
  EXPECT_EQ(band.endXp, 14651);
  EXPECT_EQ(band.suggestion->hours, 0.1875);

  // Three swords at 9 bronze and 19 iron need 27 and 57 bars. The 24 bronze and 48 iron of the
  // allocation test return as the Horvik's lines, and the other shops supply the remaining 3 and
  // 9.
  const Strings expected = {"zekes-bronze-scimitar 3 \u00d71",     "zekes-iron-scimitar 3 \u00d71",
                            "horviks-bronze-chainbody 10 \u00d72", "horviks-iron-chainbody 12 \u00d74",
                            "horviks-bronze-platebody 1 \u00d71",  "horviks-iron-platebody 4 \u00d74",
                            "horviks-iron-platelegs 4 \u00d74",    "brians-iron-battleaxe 3 \u00d71"};
  ASSERT_TRUE(result.shoppingByBand.band1);
  EXPECT_EQ(printed(*result.shoppingByBand.band1), expected);
  // With a single band the merged list must equal that band's list, order included.
  EXPECT_EQ(printed(result.shoppingTotal), expected);

  const FoundryTotals& totals = result.totals;
  EXPECT_EQ(totals.xp, 12240);
  EXPECT_EQ(totals.swords, 3);
  // Four visits to Horvik's and one to each of the other two shops make 6. At 30 seconds each that
  // is 180 / 3,600 = 0.05 hours.
  EXPECT_EQ(totals.shoppingVisits, 6);
  EXPECT_DOUBLE_EQ(totals.shoppingHours, 0.05);
  EXPECT_DOUBLE_EQ(totals.totalHours, 0.2375);
  EXPECT_EQ(totals.materialGp, 7618);
  EXPECT_EQ(totals.commissionGp, 24480);
  EXPECT_EQ(totals.netGp, 16862);
  // Reputation adds up the quality of the swords: 3 × 59 = 177.
  EXPECT_EQ(totals.reputation, 177);
  for (std::size_t metal = 0; metal < METALS.size(); ++metal) {
    // A metal with nothing left over has no entry, rather than an entry of 0.
    EXPECT_EQ(metalEntry(result.leftovers, metal), std::nullopt) << METALS[metal];
  }
  EXPECT_TRUE(context.invalidSelections.empty());
}

TEST(SmithingFoundryPlanner, OwnedSteelAndTheCarriedXp) {
  SmithingSettings settings = bronzeIronFrom15(50);
  settings.ownedBars.steel = 101;
  settings.selections.band30 = "steel-pure";
  const FoundryPlanResult result = computeFoundryPlan(settings).result;
  ASSERT_EQ(result.bands.size(), 2u);
  const FoundryBand& steel = result.bands[1];
  ASSERT_TRUE(steel.suggestion);
  EXPECT_EQ(steel.startXp, 14651);
  // From the carried 14,651 XP to level 50 is 86,682 XP, or 17.4 swords at 4,980 each, so 18 are
  // made.
  EXPECT_EQ(steel.suggestion->swords, 18);
  EXPECT_EQ(steel.endXp, 104291);
  ASSERT_TRUE(result.shoppingByBand.band30);
  EXPECT_EQ(printed(*result.shoppingByBand.band30),
            (Strings{"horviks-steel-chainbody 122 \u00d741", "horviks-steel-platebody 40 \u00d740"}));
  // 18 swords take 504 bars. With 101 owned, 403 are missing and 404 are bought, which leaves 1.
  EXPECT_EQ(result.leftovers.steel, 1);
  EXPECT_EQ(result.leftovers.bronze, std::nullopt);
  // One visit clears every line at a shop: Horvik's counts 41, not 4 + 41.
  EXPECT_EQ(result.totals.shoppingVisits, 1 + 41 + 1);
  EXPECT_EQ(result.totals.materialGp, 7618 + 122 * 750 + 40 * 2000);
  EXPECT_EQ(result.totals.swords, 21);
  EXPECT_EQ(result.totals.xp, 12240 + 18 * 4980);
  EXPECT_EQ(result.totals.reputation, 177 + 18 * 68);

  // Unpicked band 1: band 30 starts at its own start.
  bandEntry(settings.selections, 0).reset();
  const FoundryPlanResult alone = computeFoundryPlan(settings).result;
  EXPECT_FALSE(alone.bands[0].suggestion);
  EXPECT_FALSE(alone.shoppingByBand.band1);
  EXPECT_EQ(alone.bands[1].startXp, 13363);
  // 101 owned bars used from 13,363: still 18 swords, so still one bar over.
  EXPECT_EQ(alone.leftovers.steel, 1);
}

// The first band overshoots to 16,111 XP, which already covers the second. A picked band with
// nothing to do still has a suggestion of 0 swords and an empty shopping list; for an unpicked
// band both are absent.
TEST(SmithingFoundryPlanner, CarriedXpCanCoverAWholeBand) {
  const FoundryPlanResult result = computeFoundryPlan(carriedPastLevel31()).result;
  ASSERT_EQ(result.bands.size(), 2u);
  ASSERT_TRUE(result.bands[1].suggestion);
  EXPECT_EQ(result.bands[0].endXp, 16111);
  EXPECT_EQ(result.bands[1].suggestion->swords, 0);
  EXPECT_EQ(result.bands[1].startXp, 16111);
  ASSERT_TRUE(result.shoppingByBand.band30);
  EXPECT_TRUE(result.shoppingByBand.band30->empty());
}

TEST(SmithingFoundryPlanner, PicksThatCannotBeUsed) {
  SmithingSettings settings;
  settings.currentLevel = 80;
  settings.targetLevel = 99;
  settings.selections.band85 = "adamant-rune-14-14";
  settings.selections.band1 = "adamant-rune-14-14";  // outside the journey
  settings.selections.band70 = "no-such-alloy";
  const FoundryPlanContext context = computeFoundryPlan(settings);
  // Only the pick that the band offers but the current unlocks cannot supply is reported. The pick
  // outside the journey and the unknown alloy id are ignored silently.
  EXPECT_EQ(context.invalidSelections, Strings{"85"});
  for (const FoundryBand& band : context.result.bands) EXPECT_FALSE(band.suggestion) << band.key;
  EXPECT_EQ(context.result.totals.xp, 0);
  EXPECT_TRUE(context.result.shoppingTotal.empty());

  // Restoring the unlocks brings the pick back.
  settings.unlocks = {"sote", "members"};
  const FoundryPlanContext restored = computeFoundryPlan(settings);
  EXPECT_TRUE(restored.invalidSelections.empty());
  EXPECT_TRUE(restored.result.bands.back().suggestion);

  // A pick of an alloy the band does not offer has no effect.
  SmithingSettings early;
  early.selections.band1 = "steel-pure";
  EXPECT_FALSE(computeFoundryPlan(early).result.bands[0].suggestion);
  EXPECT_TRUE(computeFoundryPlan(early).invalidSelections.empty());
}

TEST(SmithingFoundryPlanner, InputsAreClamped) {
  SmithingSettings settings = bronzeIronFrom15(30);
  settings.mistakes = std::nan("");
  settings.mouldPreset = "custom";
  settings.customMouldScore = 1e9;
  settings.secondsPerVisit = 5;
  settings.ownedBars.iron = -40;
  settings.unlocks = {"bogus"};
  const FoundryPlanResult result = computeFoundryPlan(settings).result;
  ASSERT_TRUE(result.bands[0].suggestion);
  // 69 + 21 with nothing taken off shows that the custom mould score was capped at 69 and that NaN
  // mistakes count as 0.
  EXPECT_EQ(result.bands[0].suggestion->quality, 69 + 21);
  // The 5 seconds asked for are raised to the minimum of 10 per visit.
  EXPECT_DOUBLE_EQ(result.totals.shoppingHours, result.totals.shoppingVisits * 10 / 3600.0);
  // The negative stock counts as none, so it neither adds to the purchases nor shows up as a
  // leftover.
  EXPECT_EQ(result.leftovers.iron, std::nullopt);

  settings.targetLevel = std::nan("");  // counts as 1: nothing to plan
  EXPECT_TRUE(computeFoundryPlan(settings).result.bands.empty());
}

}  // namespace
}  // namespace quillmere::smithing
