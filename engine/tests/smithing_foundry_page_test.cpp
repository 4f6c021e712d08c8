/*
 * Runs the page calculation from settings to finished text: a SmithingSettings value goes into
 * calculateFoundryPagePlan, and the summary, strategy and shopping parts that come back are
 * compared with the wording and figures a player would read. Small helpers flatten the nested
 * views into strings so that one comparison covers a whole card. The strategy and shopping parts
 * are optional, and so are many texts inside them, so presence and absence are tested as results
 * in their own right. Later tests also read the raw rows and totals behind the text, to check
 * ordering and best-net choices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmere/smithing/foundry_labels.h"
#include "quillmere/smithing/foundry_page.h"
#include "quillmere/smithing/foundry_rows.h"
#include "smithing_fixtures.h"

namespace quillmere::smithing {
namespace {

using Strings = std::vector<std::string>;

// Writes a tile as label, value and hint with a space between them. A tile without a hint still
// gets the second space, which is why an expected text such as "Swords 3 " ends in a blank.
Strings tiles(const FoundrySummary& summary) {
  Strings out;
  for (const SummaryTile& tile : summary.tiles)
    out.push_back(tile.label + " " + tile.value + " " + tile.hint.value_or(""));
  return out;
}

// Puts a sentence back together from its three pieces, so the wording can be compared as it reads.
// The result no longer shows where the emphasis begins; a test that cares about that must look at
// the emphasis field itself.
std::string joined(const MarkedText& text) { return text.before + text.emphasis + text.after; }

// "Horvik's Armour Shop (4 visits): Bronze chainbody 10 ×2 600 gp, …"
Strings printed(const std::vector<ShopBlock>& blocks) {
  Strings out;
  for (const ShopBlock& block : blocks) {
    std::string text = block.name + " (" + block.visits + "):";
    for (const ShopLineView& line : block.lines) {
      // The comma follows the last line as well, so expected block texts end in "gp,".
      text += " " + line.item + " " + line.count + " \u00d7" + line.visits + " " + line.gp + " gp,";
    }
    out.push_back(text);
  }
  return out;
}

// Default settings run from level 15 to 70 with nothing picked. The XP needed is 737,627 at level
// 70 less 2,411 at level 15, or 735,216, while the planned XP stays at 0 until a strategy is
// chosen.
TEST(SmithingFoundryPage, FreshSettingsAskForPicks) {
  const FoundryPagePlan page = calculateFoundryPagePlan({});
  EXPECT_FALSE(page.targetReached);
  EXPECT_EQ(page.summary.heading, "Giants' Foundry plan \u00b7 level 15 \u2192 70");
  EXPECT_EQ(page.summary.xp, "0");
  EXPECT_EQ(page.summary.xpLine, "Smithing XP from selected strategies \u00b7 735,216 XP needed");
  ASSERT_TRUE(page.summary.noPickFooter);
  EXPECT_EQ(joined(*page.summary.noPickFooter),
            "Totals appear once you pick a strategy for each level band below; the tool never auto-selects "
            "an alloy.");
  EXPECT_EQ(page.summary.noPickFooter->emphasis, "pick a strategy for each level band");
  EXPECT_FALSE(page.summary.minimumLevelFooter || page.summary.reselectionFooter);

  // ASSERT_TRUE leaves the test on failure, so the optional is not dereferenced when it is empty.
  ASSERT_TRUE(page.strategy);
  Strings prompts;
  for (const StrategyBandView& band : page.strategy->bands) prompts.push_back(band.pickPrompt.value_or(""));
  // The target of 70 falls on a band boundary, so the plan stops after three bands and no band
  // starting at 70 appears.
  EXPECT_EQ(prompts, (Strings{"Pick a strategy for 15 to 30 to build your shopping list.",
                              "Pick a strategy for 30 to 50 to build your shopping list.",
                              "Pick a strategy for 50 to 70 to build your shopping list."}));
  EXPECT_FALSE(page.strategy->degenerateWarning);
  ASSERT_TRUE(page.shopping);
  // With no picks the shopping card is still present and carries its empty text. That differs from
  // a target already reached, where the card itself is missing.
  EXPECT_EQ(page.shopping->emptyText, SHOPPING_LIST_EMPTY);
  EXPECT_TRUE(page.shopping->bands.empty() && page.shopping->totals.empty());
  EXPECT_TRUE(
      page.explanatory.sections[1].paragraphs[1].ends_with(" Play time assumes roughly 14 swords per hour."));
}

// Level 15 to 30 is 13,363 − 2,411 = 10,952 XP. At 4,080 XP a sword that is 2.68, rounded up to 3
// swords, which earn 3 × 4,080 = 12,240 XP.
TEST(SmithingFoundryPage, FifteenToThirtyAsPrinted) {
  const FoundryPagePlan page = calculateFoundryPagePlan(bronzeIronFrom15(30));
  EXPECT_EQ(page.summary.xp, "12,240");
  // Commissions are 3 × 8,160 = 24,480 gp, and less the 7,618 spent that leaves 16,862. The hours
  // are rounded one by one: 3 swords at 16 an hour take 0.1875 h and 6 visits of 30 s take 0.05 h,
  // together 0.2375, so a total of 0.2 stands beside 0.2 + 0.1.
  EXPECT_EQ(tiles(page.summary),
            (Strings{"Swords 3 ", "Hours 0.2 0.2 play + 0.1 shopping",
                     "To spend 7,618 gp \u00b7 after owned bars", "Gp back 24,480 commissions, auto-banked",
                     "Net gp +16,862 ", "Reputation 177 free by-product"}));
  EXPECT_FALSE(page.summary.netNegative);
  EXPECT_FALSE(page.summary.noPickFooter);

  const StrategyBandView& band = page.strategy->bands.at(0);
  EXPECT_EQ(band.pickLabel, "Bronze + Iron 9:19");
  EXPECT_FALSE(band.pickPrompt || band.needsReselection || band.grogBadge);
  const StrategyRowView& row = band.rows.at(0);
  EXPECT_TRUE(row.picked);
  EXPECT_EQ(row.selectLabel, "Use Bronze + Iron 9:19 for levels 15 to 30");
  EXPECT_EQ(row.scoreLine, "score 21");
  EXPECT_EQ(row.narrowLine, " \u00b7 4,080 xp/sword \u00b7 0.2h play + 0.1h shop");
  // Money in a row is per sword: 8,160 − 1,990 = 6,170, and 6,170 / 4,080 = 1.51 gp per XP. Three
  // times 1,990 is 5,970, not the 7,618 of the shopping list, so the row's cost can't stand in for
  // the real purchase total.
  EXPECT_EQ((Strings{row.quality, row.xpPerSword, row.swords, row.hours, row.materialGp, row.commissionGp,
                     row.netGp, row.netGpPerXp}),
            (Strings{"59", "4,080", "3", "0.2", "1,990", "8,160", "+6,170", "+1.51"}));

  ASSERT_TRUE(page.shopping);
  const ShoppingCard& shopping = *page.shopping;
  ASSERT_EQ(shopping.bands.size(), 1u);
  EXPECT_EQ(shopping.bands[0].heading, "Level 15 to 30");
  EXPECT_EQ(shopping.bands[0].pickLine, "Bronze + Iron 9:19 \u00b7 3 swords");
  // A visit serves all the lines of a shop together, so a block shows its largest line count, not
  // the sum: Horvik's lines need 2, 4, 1, 4 and 4 visits, giving 4. The three blocks cost 432,
  // 6,640 and 546 gp, which add up to the 7,618 to spend.
  EXPECT_EQ(printed(shopping.bands[0].shops),
            (Strings{"Zeke's Superior Scimitars (1 visit): Bronze scimitar 3 \u00d71 96 gp, Iron scimitar 3 "
                     "\u00d71 336 gp,",
                     "Horvik's Armour Shop (4 visits): Bronze chainbody 10 \u00d72 600 gp, Iron chainbody 12 "
                     "\u00d74 2,520 "
                     "gp, Bronze platebody 1 \u00d71 160 gp, Iron platebody 4 \u00d74 2,240 gp, Iron "
                     "platelegs 4 \u00d74 "
                     "1,120 gp,",
                     "Brian's Battleaxe Bazaar (1 visit): Iron battleaxe 3 \u00d71 546 gp,"}));
  const ShopBlock& zekes = shopping.bands[0].shops[0];
  EXPECT_EQ(zekes.location, "Al Kharid");
  EXPECT_EQ(
      zekes.bankLine,
      "Bank: Al Kharid bank (adjacent, just north-east of the bank) \u00b7 Amulet of glory \u2192 Al Kharid; "
      "fairy ring to bank; Ring of dueling \u2192 Emir's Arena");
  EXPECT_EQ(zekes.tierCBadge, std::nullopt);
  EXPECT_EQ(zekes.lines[0].restock, "1m");
  // A plan with a single shopping band has no aggregate; the two-band test below has one.
  EXPECT_FALSE(shopping.aggregate);
  EXPECT_FALSE(shopping.leftoverLine);
  Strings totals;
  for (const TotalLine& line : shopping.totals) totals.push_back(line.label + ": " + line.value);
  EXPECT_EQ(totals, (Strings{"Total to spend: 7,618 gp", "Minigame pays back: +24,480 gp", "Net: +16,862 gp",
                             "Shopping time: \u2248 0.1h (at 30s/visit)"}));
  // The visits are the sum over the shop blocks, 1 + 4 + 1 = 6. At 30 s each they make 180 s, or
  // 0.05 h, which the total above prints as 0.1.
  EXPECT_EQ(shopping.visitsNote,
            "6 world visits (one per shop hop, and a visit clears every line at that shop) \u00b7 commission "
            "gp (2\u00d7 "
            "the XP of each sword) is deposited straight into your bank as you hand in.");
  // The about text's rough play rate stays as written whatever alloys are picked (these run at 16).
  EXPECT_TRUE(
      page.explanatory.sections[1].paragraphs[1].ends_with(" Play time assumes roughly 14 swords per hour."));
}

// Raising the target to 50 brings in a second band. The 101 owned steel bars count towards its 18
// swords, and one steel bar is left at the end.
TEST(SmithingFoundryPage, TwoBandsShowTheAggregateAndLeftovers) {
  SmithingSettings settings = bronzeIronFrom15(50);
  settings.ownedBars.steel = 101;
  settings.selections.band30 = "steel-pure";
  const FoundryPagePlan page = calculateFoundryPagePlan(settings);
  ASSERT_TRUE(page.shopping && page.shopping->aggregate);
  EXPECT_EQ(page.shopping->bands[1].pickLine, "Steel (pure) \u00b7 18 swords");
  const std::vector<ShopBlock>& aggregate = *page.shopping->aggregate;
  ASSERT_EQ(aggregate.size(), 3u);
  // This one block takes 41 of the 43 visits checked below, which leaves one each for the other
  // two.
  EXPECT_EQ(aggregate[1].visits, "41 visits");
  EXPECT_EQ(page.shopping->leftoverLine, "Leftover bars (purchase overshoot + unused owned): Steel 1");
  EXPECT_EQ(page.shopping->visitsNote.substr(0, 16), "43 world visits ");
}

// A band can need no purchases for two reasons, and each has its own message: the owned bars are
// enough, or XP carried over from the band before already reaches its end.
TEST(SmithingFoundryPage, BandsCoveredWithoutBuying) {
  SmithingSettings owned = bronzeIronFrom15(30);
  owned.ownedBars.bronze = 1000;
  owned.ownedBars.iron = 1000;
  const FoundryPagePlan ownedPage = calculateFoundryPagePlan(owned);
  EXPECT_EQ(ownedPage.shopping->bands.at(0).nothingToBuy, COVERED_BY_OWNED_BARS);
  // Three swords at 9:19 use 27 bronze and 57 iron bars, so 1,000 of each leaves 973 and 943.
  EXPECT_EQ(ownedPage.shopping->leftoverLine,
            "Leftover bars (purchase overshoot + unused owned): Bronze 973 \u00b7 Iron 943");
  // Tile 2 is the "To spend" tile, as the order in the printed-tiles test shows.
  EXPECT_EQ(ownedPage.summary.tiles[2].value, "0");

  const FoundryPagePlan carriedPage = calculateFoundryPagePlan(carriedPastLevel31());
  ASSERT_EQ(carriedPage.shopping->bands.size(), 2u);
  // The covered band keeps its place and its pick in the list, with 0 swords, instead of being
  // dropped.
  EXPECT_EQ(carriedPage.shopping->bands[1].pickLine, "Iron + Steel 14:14 \u00b7 0 swords");
  EXPECT_EQ(carriedPage.shopping->bands[1].nothingToBuy, COVERED_BY_CARRIED_XP);
  EXPECT_EQ(carriedPage.shopping->bands[0].pickLine, "Bronze + Iron 9:19 \u00b7 1 sword");
}

// Once the current level meets the target there is nothing to plan. Both optional cards are then
// empty, so code that shows the page must test them before reading.
TEST(SmithingFoundryPage, TargetReachedShowsOnlyTheSummary) {
  SmithingSettings settings;
  settings.currentLevel = 80;
  settings.targetLevel = 70;
  const FoundryPagePlan page = calculateFoundryPagePlan(settings);
  EXPECT_TRUE(page.targetReached);
  EXPECT_EQ(page.summary.targetReachedTitle, "You're already there: level 80 meets a target of 70.");
  EXPECT_EQ(page.summary.targetReachedLine, FOUNDRY_TARGET_REACHED_LINE);
  EXPECT_TRUE(page.summary.tiles.empty());
  EXPECT_FALSE(page.strategy || page.shopping);
}

// Starting at 80 cuts the band that begins at 70 down to 80 to 85. With no unlocks its mithril and
// adamant pick can be sourced, while the adamant and rune pick for 85 can't, so just one of the
// two bands is invalid.
TEST(SmithingFoundryPage, UnsourceablePicksAskForReselection) {
  SmithingSettings settings;
  settings.currentLevel = 80;
  settings.targetLevel = 99;
  settings.selections.band70 = "mithril-adamant-14-14";
  settings.selections.band85 = "adamant-rune-14-14";
  const FoundryPagePlan page = calculateFoundryPagePlan(settings);
  EXPECT_EQ(page.invalidSelections, Strings{"85"});
  ASSERT_TRUE(page.summary.reselectionFooter);
  EXPECT_EQ(
      joined(*page.summary.reselectionFooter),
      "A selected strategy needs re-selection because its unlock was removed; totals and the shopping list "
      "exclude this band: 85 to 99.");

  // The plan starts inside the band keyed 70, so index 1 is the band keyed 85.
  const StrategyBandView& band = page.strategy->bands.at(1);
  EXPECT_TRUE(band.needsReselection);
  // The label is withheld for an unusable pick, yet the row loop below still finds that alloy
  // marked as picked, because the saved choice is kept for when the unlock returns.
  EXPECT_FALSE(band.pickLabel);
  EXPECT_EQ(band.reselectionWarning,
            "Your saved pick (Adamant + Rune 14:14) can't be sourced with the current unlocks: unlock 32 "
            "quest points "
            "+ enable tier-C shops. Totals and the shopping list leave this band out until you pick another "
            "strategy "
            "(or restore the unlock; your pick is kept).");
  EXPECT_EQ(band.pickPrompt, "Pick a strategy for 85 to 99 to build your shopping list.");
  for (const StrategyRowView& row : band.rows) {
    // The hint badge must be there exactly when the row can't be supplied, so this catches a
    // missing badge as well as a stray one.
    EXPECT_EQ(row.hintBadge.has_value(), !row.row.supplyOk) << row.label;
    EXPECT_EQ(row.picked, row.row.alloy.id == "adamant-rune-14-14");
  }
  ASSERT_EQ(page.shopping->bands.size(), 1u);
  EXPECT_EQ(page.shopping->bands[0].heading, "Level 80 to 85");

  // A second unusable pick turns the footer to the plural, "these bands", and leaves no band to
  // shop for, so the empty text comes back.
  settings.selections.band70 = "adamant-rune-19-9";
  const FoundryPagePlan both = calculateFoundryPagePlan(settings);
  EXPECT_EQ(both.summary.reselectionFooter->after,
            " because its unlock was removed; totals and the shopping list exclude these bands: 80 to 85, 85 "
            "to 99.");
  EXPECT_EQ(both.shopping->emptyText, SHOPPING_LIST_EMPTY);
}

// A mould score of 0 with 5 mistakes a sword brings quality down to 0 in some rows. The page then
// warns once for the whole strategy card and also flags the rows themselves.
TEST(SmithingFoundryPage, DegenerateAssumptionsWarn) {
  SmithingSettings settings;
  settings.mouldPreset = "custom";
  settings.customMouldScore = 0;
  settings.mistakes = 5;
  const FoundryPagePlan page = calculateFoundryPagePlan(settings);
  EXPECT_EQ(page.mouldScore, 0);
  EXPECT_EQ(
      page.strategy->degenerateWarning,
      "Current assumptions (mould score 0, 5 mistakes/sword) drop some rows to quality 0, ruined swords at "
      "the 30 XP floor. The assumption is degenerate; raise the mould score or lower mistakes.");
  EXPECT_TRUE(page.strategy->bands[0].rows[0].degenerate);

  // One mistake and a mould score of 10 are enough to lift the rows clear of quality 0, and the
  // warning goes away.
  settings.mistakes = 1;
  settings.customMouldScore = 10;
  EXPECT_FALSE(calculateFoundryPagePlan(settings).strategy->degenerateWarning);
}

TEST(SmithingFoundryPage, SortOrders) {
  SmithingSettings settings;
  settings.currentLevel = 85;
  settings.targetLevel = 99;
  settings.unlocks = {"members", "sote", "cots"};
  // Each call changes the sort in the shared settings and plans the page again. The rows are
  // returned by value, so they outlive the temporary plan they come from.
  const auto rowsSortedBy = [&](std::string_view sort) {
    settings.sortBy = std::string(sort);
    return calculateFoundryPagePlan(settings).strategy->bands.at(0).rows;
  };
  const std::vector<StrategyRowView> byNet = rowsSortedBy("netGp");
  const std::vector<StrategyRowView> byXp = rowsSortedBy("xpPerHour");
  const std::vector<StrategyRowView> byCost = rowsSortedBy("totalCost");
  // Every alloy must be offered, and the loop below uses this one size to index all three lists.
  ASSERT_EQ(byNet.size(), ALLOYS.size());
  // Comparing neighbours is enough to prove the order of a whole list. Net and XP per hour fall,
  // while cost rises; the cost compared is for the band, material per sword times swords, not for
  // one sword.
  for (std::size_t i = 1; i < byNet.size(); ++i) {
    EXPECT_GE(byNet[i - 1].row.netGp, byNet[i].row.netGp);
    EXPECT_GE(strategyXpPerHour(byXp[i - 1].row), strategyXpPerHour(byXp[i].row));
    EXPECT_LE(byCost[i - 1].row.materialGp * byCost[i - 1].row.swords,
              byCost[i].row.materialGp * byCost[i].row.swords);
  }
  EXPECT_EQ(byXp.front().row.alloy.id, "adamant-rune-14-14");  // 19,170 XP × 11 swords an hour
}

// 85 to 99 is 13,034,431 − 3,258,594 = 9,775,837 XP. With no unlocks,
// Bronze + Iron nets 8,160 − 1,990 = +6,170 a sword over ⌈9,775,837 / 4,080⌉
// = 2,397 swords; Iron + Steel more a sword, 12,060 − 5,824 = +6,236, but
// over only ⌈9,775,837 / 6,030⌉ = 1,622.
TEST(SmithingFoundryPage, BestNetPicksTheMostOverTheBand) {
  SmithingSettings settings;
  settings.currentLevel = 85;
  settings.targetLevel = 99;
  // The band is copied out, because the plan it belongs to is a temporary that ends with this
  // statement.
  const StrategyBandView band = calculateFoundryPagePlan(settings).strategy->bands.at(0);
  const auto row = [&](std::string_view alloy) {
    for (const StrategyRowView& view : band.rows) {
      if (view.row.alloy.id == alloy) return view;
    }
    // ASSERT macros need a function returning void, so a missing alloy is recorded with
    // ADD_FAILURE and an empty row is returned for the comparisons to fail on.
    ADD_FAILURE() << alloy << " not offered";
    return StrategyRowView{};
  };
  EXPECT_EQ(row("bronze-iron-9-19").netGp, "+6,170");
  // 6,170 × 2,397 = 14,789,490, against 6,236 × 1,622 = 10,114,792 for Iron + Steel. The best net
  // goes by these band totals, not by the per-sword figure.
  EXPECT_EQ(row("bronze-iron-9-19").bandNetGp, "+14,789,490");
  EXPECT_EQ(row("iron-steel-14-14").netGp, "+6,236");
  EXPECT_EQ(row("iron-steel-14-14").bandNetGp, "+10,114,792");
  EXPECT_EQ(band.bestNetAlloyId, "bronze-iron-9-19");
}

// 15 to 99, no unlocks: per band, Bronze + Iron nets +6,170 a sword over
// ⌈band XP / 4,080⌉ swords: 3, 22, 156, 618 and 2,397 (levels 15, 30, 50, 70,
// 85 at 2,411, 13,363, 101,333, 737,627 and 3,258,594 XP; 99 at 13,034,431).
// Picked per sword, bands 30 on would take Iron + Steel instead.
TEST(SmithingFoundryPage, BestNetForEveryBandOfAWholePlan) {
  SmithingSettings settings;
  settings.targetLevel = 99;
  const FoundryPagePlan fresh = calculateFoundryPagePlan(settings);
  ASSERT_EQ(fresh.strategy->bands.size(), BAND_KEYS.size());
  const Strings bandNets = {"+18,510", "+135,740", "+962,520", "+3,813,060", "+14,789,490"};
  SmithingSettings perSword = settings;
  for (std::size_t i = 0; i < BAND_KEYS.size(); ++i) {
    const StrategyBandView& band = fresh.strategy->bands[i];
    EXPECT_EQ(band.bestNetAlloyId, "bronze-iron-9-19") << band.range;
    // Rows are found by alloy id, since their position depends on the sort in use.
    for (const StrategyRowView& row : band.rows) {
      if (row.row.alloy.id == "bronze-iron-9-19") {
        EXPECT_EQ(row.bandNetGp, bandNets[i]) << band.range;
      }
    }
    // Saves the suggested alloy as this band's pick, so the plan calculated after the loop follows
    // the suggestions from start to end.
    if (band.bestNetAlloyId) bandEntry(settings.selections, i) = *band.bestNetAlloyId;
    // The rival plan takes the better alloy per sword: the same pick in the first band, Iron +
    // Steel from the second on.
    bandEntry(perSword.selections, i) = i == 0 ? "bronze-iron-9-19" : "iron-steel-14-14";
  }
  // Chained from 2,411 XP: ⌈(13,034,431 − 2,411) / 4,080⌉ = 3,195 swords and
  // 3,195 × 8,160 gp back; the items cost more than 3,195 × 1,990 where a
  // cheap shop's stock runs short.
  const FoundryTotals totals = calculateFoundryPagePlan(settings).result.totals;
  // Taken apart, the bands need 3 + 22 + 156 + 618 + 2,397 = 3,196 swords. The chained plan needs
  // one fewer, because XP beyond the end of a band counts towards the next.
  EXPECT_EQ(totals.swords, 3195);
  EXPECT_EQ(totals.commissionGp, 26071200);
  EXPECT_GE(totals.materialGp, 3195 * 1990);
  EXPECT_GT(totals.netGp, calculateFoundryPagePlan(perSword).result.totals.netGp + 7e6);
}

// Level 10 lies below the 15 Smithing requirement, so the footer explains it, yet the strategy
// bands are still built.
TEST(SmithingFoundryPage, LowLevelAndGrogTexts) {
  SmithingSettings settings;
  settings.currentLevel = 10;
  settings.grog = true;
  const FoundryPagePlan page = calculateFoundryPagePlan(settings);
  ASSERT_TRUE(page.summary.minimumLevelFooter);
  EXPECT_EQ(
      joined(*page.summary.minimumLevelFooter),
      "Giants' Foundry requires the Sleeping Giants quest (15 Smithing), and the quest itself awards 6,000 "
      "Smithing XP, which takes you past the requirement.");
  // Grog moves the band's end down by 4 levels, from 30 to 26.
  EXPECT_EQ(page.strategy->bands[0].range, "10 to 26");
  EXPECT_EQ(page.strategy->bands[0].grogBadge, "grog: \u22124 lvl");
}

}  // namespace
}  // namespace quillmere::smithing
