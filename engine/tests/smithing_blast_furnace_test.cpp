/*
 * Checks the blast furnace calculator from raw rates up to printed text. Bars and XP per hour come
 * from computeBlastFurnaceRates, computeBlastFurnacePlan carries them on to bars, hours and gp for
 * an XP goal, and calculateBlastFurnacePagePlan presents the results as table rows plus a detail
 * panel for the picked bar. Expected values are literal prices, XP figures and strings, so a
 * changed price, smelt rate, rounding step or label fails a comparison here. The tests share only
 * constants and lookup helpers and build their own settings, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "quillmere/core/xp.h"
#include "quillmere/smithing/blast_furnace.h"
#include "quillmere/smithing/blast_furnace_labels.h"
#include "quillmere/smithing/blast_furnace_page.h"

namespace quillmere::smithing {
namespace {

using Strings = std::vector<std::string>;

// Printed in the columns that depend on a target once that target is already met.
const std::string DASH = "\u2014";

// The lookup result is dereferenced without a check, so the id must be one the bar table holds.
const BlastFurnaceBar& bar(std::string_view id) { return *findBlastFurnaceBar(id); }

// Bar, Bars/h, XP/h, Total gp/h, gp/XP, Hours, Total gp, as the table prints them.
Strings printedRow(const BlastFurnaceRow& row) {
  const BlastFurnaceRowTexts& t = row.texts;
  return {
      std::string(row.bar.name), t.barsPerHour, t.xpPerHour, t.totalGpPerHour, t.gpPerXp, t.hours, t.totalGp};
}

// Returns a reference into the plan, so callers keep the plan in a named variable for as long as
// they use the row. A missing id throws, which GoogleTest reports as a failure of the running
// test.
const BlastFurnaceRow& rowOf(const BlastFurnacePagePlan& plan, std::string_view id) {
  for (const BlastFurnaceRow& row : plan.rows) {
    if (row.bar.id == id) return row;
  }
  throw std::logic_error("no row");
}

// Default settings run from level 15 to 70 with a 20% penalty and no bar picked. The expected rows
// stand in falling XP per hour, not in order of level or cost. Total gp/h adds ore, coffer and
// foreman: for iron 2,901 × 25 + 72,000 + 15,000 = 159,525, and dividing by 36,262.5 XP gives the
// 4.40 gp/XP.
TEST(SmithingBlastFurnace, DefaultsTable) {
  const BlastFurnacePagePlan plan = calculateBlastFurnacePagePlan({});
  const Strings expected[] = {
      {"Gold bar", "2,901", "65,272.5", "739,725", "11.33", "11.3", "8,225,671"},
      {"Silver bar", "2,901", "39,656.7", "411,912", "10.39", "18.5", "7,461,284"},
      {"Iron bar", "2,901", "36,262.5", "159,525", "4.40", "20.3", "3,042,474"},
      {"Mithril bar", "958", "28,740", "448,166", "15.59", "25.6", "11,223,006"},
      {"Steel bar", "1,447", "25,322.5", "220,124", "8.69", "29", "6,116,376"},
      {"Bronze bar", "1,447", "8,971.4", "98,576", "10.99", "82", "7,302,810"},
  };
  // Stops the test on a size mismatch, because the loop indexes expected with the row number.
  ASSERT_EQ(plan.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    const BlastFurnaceRow& row = plan.rows[i];
    EXPECT_EQ(printedRow(row), expected[i]);
    // At level 15 just these two bars can be smelted. Locked bars keep their row and figures and
    // gain a level badge instead of being dropped.
    EXPECT_EQ(row.eligible, row.bar.id == "iron" || row.bar.id == "bronze") << row.bar.id;
    EXPECT_EQ(row.texts.levelBadge.has_value(), !row.eligible);
    // Level 70 needs 737,627 XP and level 15 starts at 2,411, which leaves 735,216 whatever the
    // bar.
    EXPECT_EQ(row.plan.neededXp, 735216);
    EXPECT_FALSE(row.selected || row.texts.reselectionBadge);
  }
  const BlastFurnaceRow& gold = plan.rows[0];
  EXPECT_EQ(gold.texts.xpPerBar, "22.5 xp/bar");
  EXPECT_EQ(gold.texts.gauntletsBadge, "no gauntlets");
  EXPECT_EQ(gold.texts.levelBadge, "level 40");
  EXPECT_EQ(gold.texts.selectLabel, "Smelt Gold bar");
  EXPECT_EQ(plan.rows[1].texts.xpPerBar, "13.67 xp/bar");
  // Silver gets no badge at all, not even "no gauntlets", since the gauntlets affect gold alone.
  EXPECT_EQ(plan.rows[1].texts.gauntletsBadge, std::nullopt);

  EXPECT_EQ(plan.currentLevel, 15);
  EXPECT_EQ(plan.targetLevel, 70);
  EXPECT_EQ(plan.foremanGpPerHour, 15000);
  EXPECT_EQ(plan.penaltyLabel, "Ironman penalty: 20% \u00b7 edit");
  EXPECT_EQ(plan.targetReachedBanner, std::nullopt);
  EXPECT_EQ(plan.detail.noPickText, ORE_SHOPPING_LIST_NO_PICK);
  // With nothing picked the panel holds its prompt and none of the parts that describe a bar.
  EXPECT_FALSE(plan.detail.shoppingList || plan.detail.baseLine || plan.detail.lockedWarning);
}

TEST(SmithingBlastFurnace, IronPlanWithWorldsToHop) {
  SmithingSettings settings;
  settings.blastFurnaceBar = "iron";
  const BlastFurnacePagePlan page = calculateBlastFurnacePagePlan(settings);
  const BlastFurnaceRow& iron = rowOf(page, "iron");
  EXPECT_TRUE(iron.selected);
  // 735,216 XP at 12.5 per bar is 58,817.3 bars, rounded up because a part of a bar cannot be
  // smelted.
  EXPECT_EQ(iron.plan.bars, 58818);
  EXPECT_EQ(iron.plan.oreGp, 1470450);
  // Hours are needed XP over XP per hour, not whole bars over bars per hour: 735,216 / 36,262.5 =
  // 20.2748 h, times 72,000 gives 1,459,788. Dividing the rounded-up 58,818 bars by 2,901 would
  // give a slightly higher fee.
  EXPECT_EQ(iron.plan.cofferGp, 1459788);
  EXPECT_EQ(iron.plan.foremanGp, 112236);
  // The foreman is paid only until level 60. That stretch is 273,742 − 2,411 = 271,331 XP, or 7.48
  // h, and at 15,000 gp an hour it costs the 112,236 above.
  EXPECT_NEAR(iron.plan.hoursBelow60, 7.48, 0.005);
  EXPECT_EQ(iron.plan.totalGp, 3042474);

  const BlastFurnaceDetail& detail = page.detail;
  // The line quotes rates before the penalty. Buying takes 6,325 / (6,325 + 8,500) = 43% of the
  // hour, and the split stays the same under a penalty because both rates shrink by the same
  // factor.
  EXPECT_EQ(
      detail.baseLine,
      "base 6,325 bars/h smelt \u00b7 8,500 ores/h buy \u00b7 both \u00d70.80 \u2192 hour split 43% buying / "
      "57% smelting");
  ASSERT_TRUE(detail.shoppingList);
  const BlastFurnaceShoppingList& list = *detail.shoppingList;
  EXPECT_EQ(list.heading, "Iron bar");
  EXPECT_EQ(list.summary, "58,818 bars \u00b7 20.3 h \u2192 level 70");
  ASSERT_EQ(list.ores.size(), 1u);
  // 58,818 ores at 100 per world take 588.18 worlds, so 589 hops.
  EXPECT_EQ((Strings{std::string(list.ores[0].ore.name), list.ores[0].buy, list.ores[0].worldsText,
                     list.ores[0].gp}),
            (Strings{"Iron ore", "58,818", "589", "1,470,450"}));
  EXPECT_EQ(list.stockLine, "Worlds = fresh-stock hops. Ordan stocks 100 of each ore per world.");
  Strings costs;
  // A cost line without a note adds an empty string, which is why "Ore gp" and "Total" are
  // followed by two spaces in the expected texts.
  for (const CostLine& line : list.costLines)
    costs.push_back(line.label + " " + line.note.value_or("") + " " + line.amount);
  EXPECT_EQ(costs, (Strings{"Ore gp  1,470,450 gp", "Coffer gp (20.3 h \u00d7 72,000 gp/h) 1,459,788 gp",
                            "Foreman gp below level 60 112,236 gp", "Total  3,042,474 gp"}));
  EXPECT_TRUE(list.costLines.back().total);
  EXPECT_EQ(list.footer, BLAST_FURNACE_FOOTER);
}

TEST(SmithingBlastFurnace, GoldWithAndWithoutGauntlets) {
  struct Case {
    double penalty;
    bool gauntlets;
    double barsPerHour;
    double xpPerBar;
  };
  // Bars per hour combine buying and smelting time and are then rounded down. With gauntlets gold
  // smelts at 6,100, so 8,500 × 6,100 / 14,600 = 3,551.4 gives 3,551, and 80% of the unrounded
  // rate gives 2,841. Gauntlets thus cost some bars per hour but raise the XP of a bar from 22.5
  // to 56.2.
  const Case cases[] = {
      {0, false, 3626, 22.5}, {0, true, 3551, 56.2}, {20, false, 2901, 22.5}, {20, true, 2841, 56.2}};
  for (const Case& c : cases) {
    const BlastFurnaceRates rates =
        computeBlastFurnaceRates(bar("gold"), {.penaltyPercent = c.penalty, .gauntlets = c.gauntlets});
    EXPECT_EQ(rates.barsPerHour, c.barsPerHour) << c.penalty << " " << c.gauntlets;
    EXPECT_EQ(rates.xpPerBar, c.xpPerBar);
    // The two shares divide one hour, so they must add up to 1 at every penalty.
    EXPECT_DOUBLE_EQ(rates.buyShare + rates.smeltShare, 1);
  }
  // The rates paragraph quotes gold with gauntlets, whichever way the switch is set.
  for (const bool gauntlets : {false, true}) {
    SmithingSettings shown;
    shown.blastFurnaceGauntlets = gauntlets;
    EXPECT_NE(
        calculateBlastFurnacePagePlan(shown).explanatory.sections[1].paragraphs[0].find(
            "Gold, for example, drops from about 3,551 bars per hour at 0% to 2,841 at the default 20%."),
        std::string::npos)
        << gauntlets;
  }

  SmithingSettings settings;
  // Gold needs level 40, so 45 unlocks the pick; at the default level there would be no shopping
  // list to read the footer from.
  settings.currentLevel = 45;
  settings.blastFurnaceGauntlets = true;
  settings.blastFurnaceBar = "gold";
  const BlastFurnacePagePlan page = calculateBlastFurnacePagePlan(settings);
  EXPECT_EQ(rowOf(page, "gold").texts.gauntletsBadge, "gauntlets");
  EXPECT_EQ(rowOf(page, "gold").texts.xpPerBar, "56.2 xp/bar");
  ASSERT_TRUE(page.detail.shoppingList);
  EXPECT_EQ(page.detail.shoppingList->footer,
            std::string(BLAST_FURNACE_FOOTER) + std::string(BLAST_FURNACE_GAUNTLETS_FOOTER));
}

TEST(SmithingBlastFurnace, CoalBagAndGauntletsChangeOnlyTheirBars) {
  // Runs over the whole bar table with one switch on at a time and the penalty at 0, so effective
  // rates can be compared with base rates directly. A switch that leaked into another bar would
  // fail under that bar's id.
  for (const BlastFurnaceBar& entry : BLAST_FURNACE_BARS) {
    const BlastFurnaceRates plain = computeBlastFurnaceRates(entry, {.penaltyPercent = 0});
    const BlastFurnaceRates coal = computeBlastFurnaceRates(entry, {.penaltyPercent = 0, .coalBag = true});
    const BlastFurnaceRates gloves =
        computeBlastFurnaceRates(entry, {.penaltyPercent = 0, .gauntlets = true});
    const double coalRate = entry.id == "steel" ? 5050 : entry.id == "mithril" ? 3425 : entry.smeltRate;
    EXPECT_EQ(coal.effectiveSmeltRate, coalRate) << entry.id;
    EXPECT_EQ(gloves.effectiveSmeltRate, entry.id == "gold" ? 6100 : entry.smeltRate) << entry.id;
    EXPECT_EQ(gloves.xpPerBar, entry.id == "gold" ? 56.2 : plain.xpPerBar) << entry.id;
  }
  // At 50% a mithril bar's 3 ores are bought at 4,250 an hour and it smelts at 1,037.5.
  const BlastFurnaceRates mithril = computeBlastFurnaceRates(bar("mithril"), {.penaltyPercent = 50});
  EXPECT_EQ(mithril.effectiveBuyRate, 4250);
  EXPECT_EQ(mithril.effectiveSmeltRate, 1037.5);
  EXPECT_EQ(mithril.oresPerBar, 3);
  // 1 / (3 / 4,250 + 1 / 1,037.5) is 598.9 bars, rounded down to 598. XP per hour is built on that
  // whole number: 598 × 30 = 17,940.
  EXPECT_EQ(mithril.barsPerHour, 598);
  EXPECT_EQ(mithril.xpPerHour, 17940);
}

TEST(SmithingBlastFurnace, MithrilWithCoalBagAndRing) {
  const BlastFurnaceOptions options{
      .penaltyPercent = 0, .coalBag = true, .charos = true, .currentLevelForForeman = 50};
  // The third argument is an XP amount and the fourth a level. From level 50 to 70 there are
  // 636,294 XP to earn, which at 30 per bar makes 21,210 bars.
  const BlastFurnacePlan plan = computeBlastFurnacePlan(bar("mithril"), options, xpForLevel(50), 70);
  EXPECT_EQ(plan.rates.barsPerHour, 1550);
  EXPECT_EQ(plan.rates.xpPerHour, 46500);
  EXPECT_EQ(plan.bars, 21210);
  ASSERT_EQ(plan.ores.size(), 2u);
  EXPECT_EQ(plan.ores[0].count, 21210);
  EXPECT_EQ(plan.ores[1].oreId, "coal");
  // Two coal go into each mithril bar, so the coal count is twice the bar count.
  EXPECT_EQ(plan.ores[1].count, 42420);
  EXPECT_EQ(plan.ores[1].gp, 42420 * 67);
  // 172,409 XP remain to level 60, which is 3.71 h at 46,500 XP an hour, and the ring halves the
  // fee to 7,500 gp an hour.
  EXPECT_EQ(plan.foremanGp, 27808);
  EXPECT_NEAR(plan.hoursBelow60, 3.71, 0.005);
  EXPECT_EQ(plan.totalGp, plan.oreGp + plan.cofferGp + plan.foremanGp);
}

TEST(SmithingBlastFurnace, ForemanFee) {
  // The fee ends exactly at level 60, so 59 and 60 are tested on both sides of the edge, with and
  // without the ring.
  const std::tuple<int, bool, int> perHour[] = {
      {59, false, 15000}, {59, true, 7500}, {60, false, 0}, {60, true, 0}, {15, false, 15000}};
  for (const auto& [level, charos, fee] : perHour) {
    SmithingSettings settings;
    settings.currentLevel = level;
    settings.blastFurnaceCharos = charos;
    EXPECT_EQ(foremanGpPerHour(settings), fee) << level << " " << charos;
  }

  const BlastFurnaceOptions above{.currentLevelForForeman = 65};
  EXPECT_EQ(computeBlastFurnacePlan(bar("iron"), above, xpForLevel(65), 70).foremanGp, 0);
  const BlastFurnaceOptions below{.currentLevelForForeman = 15};
  const BlastFurnacePlan whole = computeBlastFurnacePlan(bar("iron"), below, xpForLevel(15), 50);
  // A target of 50 lies wholly below 60, so the fee covers all the hours, rounded to the nearest
  // gp.
  EXPECT_EQ(whole.hoursBelow60, whole.hours);
  EXPECT_EQ(whole.foremanGp, std::floor(whole.hours * 15000 + 0.5));

  // The ring halves the fee and the shopping list says so.
  SmithingSettings settings;
  settings.blastFurnaceCharos = true;
  settings.blastFurnaceBar = "iron";
  const BlastFurnacePagePlan page = calculateBlastFurnacePagePlan(settings);
  EXPECT_EQ(rowOf(page, "iron").plan.foremanGp, 56118);
  EXPECT_EQ(page.detail.shoppingList->costLines[2].note,
            "below level 60 \u00b7 halved by ring of charos (a)");
  // 72,525 for ore, 72,000 for the coffer and the halved 7,500 for the foreman.
  EXPECT_EQ(rowOf(page, "iron").texts.totalGpPerHour, "152,025");
}

// Rows that depend on the distance to the target turn to dashes, while hourly figures stay. The
// picked bar still shows its base line, but a text replaces the shopping list because there is
// nothing left to buy.
TEST(SmithingBlastFurnace, TargetReachedKeepsThePerHourColumns) {
  SmithingSettings settings;
  settings.currentLevel = 80;
  settings.targetLevel = 70;
  settings.blastFurnaceBar = "mithril";
  const BlastFurnacePagePlan page = calculateBlastFurnacePagePlan(settings);
  ASSERT_TRUE(page.targetReachedBanner);
  EXPECT_EQ(
      *page.targetReachedBanner,
      "You're already there: level 80 meets a target of 70. The per-hour columns still apply; raise the "
      "target in Settings \u2192 Levels & target to plan a push.");
  for (const BlastFurnaceRow& row : page.rows) {
    EXPECT_TRUE(row.reached);
    EXPECT_EQ(row.texts.hours, DASH);
    EXPECT_EQ(row.texts.totalGp, DASH);
    EXPECT_NE(row.texts.xpPerHour, DASH);
  }
  EXPECT_TRUE(page.detail.baseLine);
  EXPECT_EQ(page.detail.targetReachedText, ORE_SHOPPING_LIST_TARGET_REACHED);
  EXPECT_FALSE(page.detail.shoppingList);
}

TEST(SmithingBlastFurnace, LockedAndUnknownPicks) {
  SmithingSettings settings;
  settings.blastFurnaceBar = "gold";
  const BlastFurnacePagePlan page = calculateBlastFurnacePagePlan(settings);
  const BlastFurnaceRow& gold = rowOf(page, "gold");
  // A saved pick above the current level stays selected and is marked stale, not cleared, so that
  // it becomes valid again once the level is reached.
  EXPECT_TRUE(gold.selected && gold.locked && gold.stale);
  EXPECT_EQ(gold.texts.reselectionBadge, "needs re-selection");
  EXPECT_EQ(
      page.detail.lockedWarning,
      "Your saved pick (Gold bar) needs level 40 Smithing, and you're level 15. The shopping list leaves it "
      "out until you pick another bar (or reach the level; your pick is kept).");
  EXPECT_FALSE(page.detail.shoppingList || page.detail.baseLine || page.detail.noPickText);

  // An id outside the bar table counts as no pick: the prompt returns and no row is selected, with
  // no error raised.
  settings.blastFurnaceBar = "adamant";
  const BlastFurnacePagePlan unknown = calculateBlastFurnacePagePlan(settings);
  EXPECT_EQ(unknown.detail.noPickText, ORE_SHOPPING_LIST_NO_PICK);
  for (const BlastFurnaceRow& row : unknown.rows) EXPECT_FALSE(row.selected);
}

TEST(SmithingBlastFurnace, InputsAreClamped) {
  // The penalty is held between 0 and 50 and cut to a whole number, so 12.9 becomes 12. NaN falls
  // back to the default of 20.
  const std::pair<double, int> penalties[] = {{80, 50}, {-3, 0}, {12.9, 12}, {std::nan(""), 20}};
  for (const auto& [given, used] : penalties) {
    EXPECT_EQ(computeBlastFurnaceRates(bar("iron"), {.penaltyPercent = given}).penaltyPercent, used) << given;
  }
  SmithingSettings settings;
  settings.blastFurnacePenalty = 99;
  EXPECT_EQ(calculateBlastFurnacePagePlan(settings).penaltyLabel, "Ironman penalty: 50% \u00b7 edit");

  // Experience beyond the table and a target past 99 plan nothing and never fail.
  const BlastFurnacePlan past = computeBlastFurnacePlan(bar("bronze"), {}, 5e8, 150);
  EXPECT_EQ(past.neededXp, 0);
  EXPECT_EQ(past.bars, 0);
  EXPECT_EQ(past.totalGp, 0);
}

}  // namespace
}  // namespace quillmere::smithing
