/*
 * Runs computeBankPage on an example bank or an empty one and checks the finished texts a page
 * would show, not just the numbers behind them. The bank tests start from defaults() and change
 * one part of the allocation, so a different text can be traced to that option. The goal texts and
 * the seed paragraph have their own inputs and need no bank.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "herblore_example_bank.h"
#include "quillmere/core/format.h"
#include "quillmere/herblore/bank_page.h"
#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/page_texts.h"
#include "quillmere/herblore/yield.h"

namespace quillmere::herblore {
namespace {

// Fills in the default potions explicitly. The set of enabled potions decides which herbs can
// become potions; with it empty, all of them go to Mixology.
BankSettings defaults() {
  BankSettings settings;
  settings.allocation.enabledPotionIds = defaultEnabledPotionIds();
  return settings;
}

TEST(HerbloreBankPage, ExampleBankTextsMatchThePage) {
  const BankPage page = computeBankPage(test_data::EXAMPLE_BANK, defaults());
  const BankPageTexts& texts = page.texts;
  // Each figure is rounded by itself from the unrounded value, so printed parts need not add up:
  // 149,737 and 164,858 make 314,595, one less than the total shown.
  EXPECT_EQ(texts.grandTotal, "314,596");
  EXPECT_EQ(texts.potionXp, "149,737");
  EXPECT_EQ(texts.mixologyXp, "164,858");
  EXPECT_EQ(texts.potionShareLabel, "Potions 48%");
  EXPECT_EQ(texts.mixologyShareLabel, "Mixology 52%");
  EXPECT_EQ(texts.counts.herbItems, "9 herb items");
  EXPECT_EQ(texts.counts.pasteStacks, "2 paste stacks");
  EXPECT_EQ(texts.counts.ignored, "2 non-herb items ignored");
  // With nothing to report these two are unset, so the page can leave the line out; the ignored
  // count above is a plain text.
  EXPECT_FALSE(texts.counts.capped);
  EXPECT_FALSE(texts.counts.unrecognizedLine);
  // Both quantities are above 2,147,483,647, so both rows are counted.
  EXPECT_EQ(bankItemCounts("207\tGrimy ranarr weed\t3000000000\n205\tGrimy harralander\t9999999999").capped,
            "2 quantities above the largest stack counted as 2,147,483,647");

  std::vector<std::string> rows;
  for (const BankBreakdownRow& row : texts.breakdown)
    rows.push_back(row.potionName + " (" + row.herbName + ") " + row.units + " " + row.xp);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "Prayer potion (Ranarr weed) 638.9 55,900", "Super restore (Snapdragon) 260.7 37,156",
                      "Surge potion (Torstol) 141.4 26,154", "Goading potion (Harralander) 154 20,328",
                      "Menaphite remedy (Dwarf weed) 51 10,200"}));
  // Every herb found a potion, so none is left to refine. That is why the refining XP below is 0
  // and the third paste tile has nothing from herbs.
  EXPECT_FALSE(texts.leftoverLine);

  EXPECT_EQ(texts.pasteTiles[1].label, "Aga");
  EXPECT_EQ(texts.pasteTiles[1].amount, "9,276");
  EXPECT_EQ(texts.pasteTiles[2].sources, "0 from herbs \u00b7 6,410 in bank");
  ASSERT_TRUE(texts.mixologyLines);
  EXPECT_EQ(texts.mixologyLines->refiningXp, "0");
  EXPECT_EQ(texts.mixologyLines->totalXp, "164,858");
  ASSERT_EQ(texts.recipeMix.size(), 2u);
  EXPECT_EQ(texts.recipeMix[0].name + " " + texts.recipeMix[0].count, "Aqualux amalgam \u00d7405");
  EXPECT_EQ(texts.recipeMix[1].name + " " + texts.recipeMix[1].count, "Anti-leech lotion \u00d7118");
}

// Three ways to lose a part of the page: no bank, Mixology locked by level, and no potion enabled.
TEST(HerbloreBankPage, EmptyGatedAndAllDisabledBanks) {
  const BankPageTexts empty = computeBankPage("", defaults()).texts;
  EXPECT_EQ(empty.grandTotal, "0");
  // A total of 0 has no shares, so the share is unset and not 0.
  EXPECT_FALSE(empty.potionShare);
  EXPECT_TRUE(empty.breakdown.empty());
  EXPECT_TRUE(empty.pastePoolEmpty);
  EXPECT_FALSE(empty.mixologyLines);
  EXPECT_FALSE(empty.counts.pasteStacks);

  BankSettings gated = defaults();
  gated.allocation.gateByLevel = true;
  // At level 59 with the gate on, Mixology is locked. The paste in the bank still fills the pool,
  // but it earns nothing: no lines, no recipes, and potions make up 100% of the total.
  gated.allocation.herbloreLevel = 59;
  const BankPage locked = computeBankPage(test_data::EXAMPLE_BANK, gated);
  EXPECT_TRUE(locked.result.mixology.locked);
  EXPECT_FALSE(locked.texts.pastePoolEmpty);
  EXPECT_FALSE(locked.texts.mixologyLines);
  EXPECT_TRUE(locked.texts.recipeMix.empty());
  EXPECT_EQ(locked.texts.potionShareLabel, "Potions 100%");

  BankSettings none = defaults();
  none.allocation.enabledPotionIds.clear();
  const BankPageTexts allMixology = computeBankPage(test_data::EXAMPLE_BANK, none).texts;
  EXPECT_TRUE(allMixology.breakdown.empty());
  // Five kinds of herb, named in the order the bank first lists them.
  EXPECT_EQ(allMixology.leftoverLine,
            "5 herbs \u2192 Mixology (Ranarr weed, Snapdragon, Dwarf weed, Harralander\u2026)");
  // Far more than the 164,858 of the default allocation, because the herbs that made potions there
  // are now turned into paste as well.
  EXPECT_EQ(allMixology.mixologyXp, "652,273");
}

TEST(HerbloreBankPage, LimitedBySecondariesListsWhatEachBestPotionIsShort) {
  BankSettings settings = defaults();
  settings.allocation.limitBySecondaries = true;
  const BankPageTexts texts = computeBankPage(test_data::EXAMPLE_BANK, settings).texts;
  std::vector<std::string> rows;
  // shortText is optional; the "-" would make a row without a shortage visible in the comparison.
  for (const BankBreakdownRow& row : texts.breakdown)
    rows.push_back(row.potionName + " " + row.units + " " + row.xp + " " + row.shortText.value_or("-"));
  // 229 snape grass make 229 of the 638.9 ranarr into prayer potions (87.5 XP
  // each); the other herbs' secondaries are not in the bank. Shortages count
  // whole potions: 260.7 snapdragon want 261 eggs.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "Prayer potion 229 20,038 short 410 snape grass",
                      "Goading potion 0 0 short 154 aldarium",
                      "Super restore 0 0 short 261 red spiders' eggs",
                      "Surge potion 0 0 short 142 demonic tallow",
                      "Menaphite remedy 0 0 short 51 lily of the sands",
                  }));
  EXPECT_EQ(texts.potionXp, "20,038");
  // Ranarr is still among the five kinds: 229 of its 638.9 units became potions, and the remaining
  // 409.9 go to Mixology. The same remainder, rounded up, is the 410 snape grass in its row.
  EXPECT_EQ(texts.leftoverLine,
            "5 herbs \u2192 Mixology (Ranarr weed, Snapdragon, Dwarf weed, Harralander\u2026)");

  // Off, nothing is short and the rows are those of the unlimited allocation.
  for (const BankBreakdownRow& row : computeBankPage(test_data::EXAMPLE_BANK, defaults()).texts.breakdown)
    EXPECT_FALSE(row.shortText) << row.potionName;
}

// XP is counted from the start of the current level, so a total of 0 is 0 of 76,818 at level 70.
// Past the target, the progress stops at 100 and the XP toward the goal at its full amount, while
// the level reached goes on to 73.
TEST(HerbloreBankPage, GoalArea) {
  const struct {
    double total, herblore, target;
    bool shown;
    const char* heading;
    const char* remaining;
    double progress;
    const char* summary;
  } cases[] = {
      // 70 → 71 needs 76,818 XP; the example bank's total is far above it.
      {314595.5, 70, 71, true, "Goal: level 70 \u2192 71", "Target reached! \U0001F389", 100,
       "Banked XP takes you to level 73, with 76,818 of 76,818 XP toward the goal."},
      {0, 1, 2, true, "Goal: level 1 \u2192 2", "83 XP to go", 0,
       "Banked XP takes you to level 1, with 0 of 83 XP toward the goal."},
      {41.5, 1, 2, true, "Goal: level 1 \u2192 2", "42 XP to go", 50,
       "Banked XP takes you to level 1, with 42 of 83 XP toward the goal."},
      // Fractional levels count as the whole level below.
      {0, 70.5, 71.9, true, "Goal: level 70 \u2192 71", "76,818 XP to go", 0,
       "Banked XP takes you to level 70, with 0 of 76,818 XP toward the goal."},
  };
  for (const auto& c : cases) {
    const BankGoal goal = bankGoal(c.total, c.herblore, c.target);
    EXPECT_EQ(goal.shown, c.shown);
    EXPECT_EQ(goal.heading, c.heading);
    EXPECT_EQ(goal.remaining, c.remaining);
    // The percentage comes from unrounded XP: 41.5 of 83 is exactly 50, although the texts print
    // 42 both as gained and as still to go.
    EXPECT_DOUBLE_EQ(goal.progressPercent, c.progress);
    EXPECT_EQ(goal.summary, c.summary);
  }

  // Equal to the current level, below it, and 99.9, which counts as 99 and so is no higher either.
  for (const double target : {99.0, 50.0, 99.9}) {
    const BankGoal none = bankGoal(1000, 99, target);
    EXPECT_FALSE(none.shown);
    // The hint comes in three pieces so that the middle one can be emphasized; the brackets make
    // the test check where the pieces meet.
    EXPECT_EQ(none.hintBefore + "[" + none.hintEmphasis + "]" + none.hintAfter,
              "Set a [target level] above your current Herblore level (99) to see XP remaining.");
  }
}

TEST(HerbloreBankPage, TheSeedYieldParagraphStatesTheModelsRanarrYield) {
  // The figure is computed with the default farming setup and formatted as the prose has it, so
  // changing the yield model without the paragraph, or the reverse, fails here.
  const std::string yield = formatNumber(expectedYieldPerSeed(*findHerb("ranarr"), FarmingSetup{}));
  EXPECT_NE(SEED_YIELD_PARAGRAPH.find("averages about " + yield + " herbs."), std::string_view::npos)
      << yield;
}

}  // namespace
}  // namespace quillmere::herblore
