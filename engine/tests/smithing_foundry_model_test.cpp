/*
 * Checks the foundry's data tables and the model functions built on them. An alloy's bars are
 * split into demand classes, open shops are matched to those classes, and from that come the
 * material cost per sword and the hint shown when a metal cannot be bought. A sword's XP depends
 * on its quality and the swords per hour on its metal score. UnlockOptions, a list of unlock ids
 * plus a tier-C switch, decides which shops count as open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "quillmere/core/format.h"
#include "quillmere/smithing/foundry_data.h"
#include "quillmere/smithing/foundry_model.h"

namespace quillmere::smithing {
namespace {

using Strings = std::vector<std::string>;

// The id must exist in the alloy table, because the result is dereferenced unchecked.
const Alloy& alloy(std::string_view id) { return *findAlloy(id); }

// Guards the hand-kept tables against entries that break their layout, then spot-checks a few
// shops and one item.
TEST(SmithingFoundryData, TablesHoldTheirShape) {
  EXPECT_EQ(FOUNDRY_ITEMS.size(), 111u);
  EXPECT_EQ(FOUNDRY_SHOPS.size(), 18u);
  std::size_t lastShop = 0;
  for (const FoundryItem& item : FOUNDRY_ITEMS) {
    const auto shop = shopIndex(item.shopId);
    ASSERT_TRUE(shop) << item.id;
    // Shop indexes may never fall from one item to the next, so the items of a shop stand together
    // and the blocks follow the order of the shop table.
    EXPECT_GE(*shop, lastShop) << item.id << " breaks the shop blocks";
    lastShop = *shop;
    // An item gives back one bar less in the foundry than it took to smith.
    EXPECT_EQ(item.smithingBars, item.foundryBars + 1) << item.id;
    // "fortis-mithril-platebody" is named "Mithril platebody".
    const std::string prefix = std::string(item.shopId) + "-" + std::string(item.metal) + "-";
    EXPECT_EQ(item.id.substr(0, prefix.size()), prefix);
    // The name starts with the metal and leaves the shop out, so two shops can carry items of the
    // same name and only the id tells them apart.
    EXPECT_EQ(item.name.substr(0, item.metal.size() + 1), capitalize(item.metal) + " ") << item.id;
  }
  for (const Alloy& entry : ALLOYS) EXPECT_EQ(entry.barsA + entry.barsB, BARS_PER_SWORD) << entry.id;

  // Collects a shop's item ids in the order the lookup yields them, so the comparisons below check
  // order as well as content.
  const auto ids = [](std::string_view shop) {
    Strings out;
    for (const FoundryItem& item : foundryItemsOfShop(shop)) out.emplace_back(item.id);
    return out;
  };
  EXPECT_EQ(ids("cassies"), (Strings{"cassies-bronze-square-shield", "cassies-bronze-kiteshield",
                                     "cassies-iron-square-shield"}));
  const Strings aneirins = ids("aneirins");
  // Must hold before the fixed positions below are read. Positions 3 and 4 pin the change from
  // mithril to adamant.
  ASSERT_EQ(aneirins.size(), 12u);
  EXPECT_EQ(aneirins[3], "aneirins-mithril-full-helm");
  EXPECT_EQ(aneirins[4], "aneirins-adamant-platebody");
  EXPECT_EQ(aneirins[8], "aneirins-rune-chainbody");
  EXPECT_TRUE(ids("nowhere").empty());
  const FoundryItem& helm = *findFoundryItem("peksas-adamant-full-helm");
  EXPECT_EQ(helm.name, "Adamant full helm");
  EXPECT_EQ(helm.stock, 1);
  EXPECT_EQ(helm.restockSeconds, 7200);
  EXPECT_EQ(helm.basePrice, 3520);
}

TEST(SmithingFoundryModel, HandInXpAndSwordRates) {
  // Quality outside the table is clamped: −5 earns the 30 XP of quality 0, and 250 earns the same
  // as 199. The fractional 59.9 earns 4,080, the XP the page prints beside quality 59.
  const std::pair<double, double> handIn[] = {
      {0, 30}, {148, 15690}, {199, 25230}, {250, 25230}, {-5, 30}, {59.9, 4080}, {168, 19170},
  };
  for (const auto& [quality, xp] : handIn) {
    EXPECT_EQ(handInXp(quality), xp) << quality;
    EXPECT_EQ(xpPerSwordForQuality(quality), xp + REFINEMENT_XP);
  }
  EXPECT_EQ(handInXp(std::numeric_limits<double>::quiet_NaN()), 30);

  // Pairs such as 19 and 20, or 59 and 60, sit on both sides of a step, so an edge moved by one is
  // caught.
  const std::pair<double, int> sections[] = {{19, 3}, {20, 4}, {59, 4}, {60, 5}, {89, 5}, {90, 6}, {120, 7}};
  for (const auto& [score, count] : sections) EXPECT_EQ(sectionsForMetalScore(score), count) << score;
  // The rate drops in steps as the score rises, from 16 to 14, 12 and 11 swords an hour.
  const std::pair<double, int> swords[] = {{21, 16}, {30, 16},  {40, 16},  {65, 14}, {89, 14},
                                           {95, 12}, {118, 12}, {122, 11}, {130, 11}};
  for (const auto& [score, perHour] : swords) EXPECT_EQ(swordsPerHourForScore(score), perHour) << score;
}

TEST(SmithingFoundryModel, DemandSplitsAndClasses) {
  struct Case {
    double bars;
    int odd, two, flexible;
  };
  // The parts add back up to the whole bars: odd + 2 × two + flexible, with flexible a multiple of
  // 4. For 19 that is 1 + 2 + 16, and for 9 it is 1 + 0 + 8. The fraction of 7.9 is dropped,
  // giving 1 + 2 + 4, while negative and NaN input demand nothing.
  const Case cases[] = {{28, 0, 0, 28}, {19, 1, 1, 16}, {14, 0, 1, 12}, {9, 1, 0, 8},
                        {10, 0, 1, 8},  {-3, 0, 0, 0},  {7.9, 1, 1, 4}, {std::nan(""), 0, 0, 0}};
  for (const Case& c : cases) {
    const PerSwordSplit split = decomposePerSword(c.bars);
    EXPECT_EQ(split.oddUnits, c.odd) << c.bars;
    EXPECT_EQ(split.mandatoryTwoUnits, c.two) << c.bars;
    EXPECT_EQ(split.flexibleBars, c.flexible) << c.bars;
  }
  // The first argument is the number of bars an item yields. A 4-bar item would overshoot a
  // mandatory two, and a 1-bar item is not accepted for flexible bars.
  EXPECT_TRUE(classServes(1, DemandClass::Odd));
  EXPECT_FALSE(classServes(2, DemandClass::Odd));
  EXPECT_TRUE(classServes(2, DemandClass::MandatoryTwo));
  EXPECT_FALSE(classServes(4, DemandClass::MandatoryTwo));
  EXPECT_TRUE(classServes(4, DemandClass::Flexible));
  EXPECT_FALSE(classServes(1, DemandClass::Flexible));

  const std::vector<DemandEntry> pair = alloyPerSwordDemand(alloy("bronze-iron-9-19"));
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0].metal, "bronze");
  // Iron is the second metal with 19 bars, which leaves one mandatory two after the odd bar and
  // the 16 flexible ones.
  EXPECT_EQ(pair[1].split.mandatoryTwoUnits, 1);
  // A pure alloy makes a single entry, not two entries of the same metal.
  EXPECT_EQ(alloyPerSwordDemand(alloy("steel-pure")).size(), 1u);
}

TEST(SmithingFoundryModel, ShopsOpenByUnlocksAndTier) {
  // Default options mean no unlocks and tier-C shops off.
  const UnlockOptions none;
  const UnlockOptions members{{"members"}, false};
  const UnlockOptions membersTierC{{"members"}, true};
  EXPECT_TRUE(shopUnlocked(*findShop("zekes"), none));
  EXPECT_FALSE(shopUnlocked(*findShop("gaius"), members));  // tier C
  EXPECT_TRUE(shopUnlocked(*findShop("gaius"), membersTierC));
  EXPECT_FALSE(shopUnlocked(*findShop("vigrs"), members));
  // This shop needs both unlocks; the line before shows that members alone does not open it.
  EXPECT_TRUE(shopUnlocked(*findShop("vigrs"), UnlockOptions{{"giantDwarf", "members"}, false}));
}

TEST(SmithingFoundryModel, MaterialCostPerSword) {
  const UnlockOptions none;
  const UnlockOptions everything{{UNLOCK_IDS.begin(), UNLOCK_IDS.end()}, true};
  EXPECT_EQ(materialGpPerSword(alloy("steel-pure"), none), 9100);        // Brian's, 325 per bar
  EXPECT_EQ(materialGpPerSword(alloy("steel-pure"), everything), 8960);  // Cam Torum, 320 per bar
  // Passing no options prices the sword as if every shop were open, so the result equals the one
  // for all unlocks: 28 × 320 = 8,960.
  EXPECT_EQ(materialGpPerSword(alloy("steel-pure"), std::nullopt), 8960);
  // Bronze: 1 scimitar (32) + 8 bars at 26; iron: 1 scimitar (112) + 1 battleaxe (182) + 16 bars at 91.
  EXPECT_EQ(materialGpPerSword(alloy("bronze-iron-9-19"), none), 32 + 8 * 26 + 112 + 182 + 16 * 91);
  // Rune no open shop sells is priced as if every shop were open: a Scavvo's
  // longsword and 8 bars at Oziach's 21,125 per bar; the adamant comes from
  // Peksa's helm, Brian's battleaxe and 16 bars at Brian's 2,080.
  EXPECT_EQ(materialGpPerSword(alloy("adamant-rune-19-9"), none),
            (3520 + 4160 + 16 * 2080) + (32000 + 8 * 21125));
}

// The hint depends on what is already unlocked: with nothing it names quest points and tier-C
// shops together, with members it names Song of the Elves, and with members and quest points it
// offers both routes. In none of these cases can rune be bought yet.
TEST(SmithingFoundryModel, SupplyHintsNameTheFix) {
  struct Case {
    Strings unlocks;
    bool tierC;
    std::string hint;
  };
  const Case cases[] = {
      {{}, false, "unlock 32 quest points + enable tier-C shops"},
      {{"qp32"}, false, "enable tier-C shops (Scavvo's Rune Store)"},
      {{"members"}, false, "unlock Song of the Elves"},
      {{}, true, "unlock 32 quest points"},
      {{"members", "qp32"},
       false,
       "unlock Song of the Elves (or enable tier-C shops for Scavvo's Rune Store)"},
  };
  for (const Case& c : cases) {
    const UnlockOptions options{c.unlocks, c.tierC};
    for (const Alloy& entry : ALLOYS) {
      const AlloySupply supply = alloySupply(entry, options);
      // Rune appears as the second metal of an alloy. The other alloys must be available under
      // every case, even with no unlocks, and carry no hint.
      if (entry.b != "rune") {
        EXPECT_TRUE(supply.supplyOk) << entry.id;
        EXPECT_EQ(supply.missingUnlockHint, std::nullopt);
        continue;
      }
      EXPECT_FALSE(supply.supplyOk) << entry.id;
      EXPECT_EQ(supply.missingUnlockHint, c.hint) << entry.id << " with " << c.unlocks.size() << " unlocks";
    }
  }
  // Either route is enough alone: Song of the Elves with members, or quest points with tier-C
  // shops.
  EXPECT_TRUE(alloySupply(alloy("adamant-rune-14-14"), UnlockOptions{{"members", "sote"}, false}).supplyOk);
  EXPECT_TRUE(alloySupply(alloy("adamant-rune-14-14"), UnlockOptions{{"qp32"}, true}).supplyOk);
  // Odd rune units need a 1-bar item: Oziach's platebody alone cannot serve them.
  EXPECT_FALSE(alloySupply(alloy("adamant-rune-19-9"), UnlockOptions{{"ds1"}, false}).supplyOk);
}

}  // namespace
}  // namespace quillmere::smithing
