/*
 * Checks the ranking of monsters by XP per kill, bosses and superiors left out.
 * valueFarmableMonsters values a slice of the monsters, sortFarmRanking orders the gathered
 * entries, and rankFarmableMonsters gives the finished list in one call. The tests hold the two
 * routes to each other and the values to the slower monster model. The cache key is tested on its
 * own: it has to change whenever a setting that affects the ranking does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/ranking.h"

namespace quillmere::herblore {
namespace {

// Every default potion, no pins, level 99 and no gating; tests copy this and change single fields.
AllocationOptions defaultBank() { return {defaultEnabledPotionIds(), {}, 99, false}; }

TEST(HerbloreRanking, DefaultSettingsTopTen) {
  const std::vector<FarmRankEntry> ranking = rankFarmableMonsters(FarmingSetup{}, defaultBank());
  // The 279 rows of the table less 35 bosses and 19 superiors leave 225.
  ASSERT_EQ(ranking.size(), 225u);
  const struct {
    const char* name;
    double xp;
  } expected[] = {{"Aberrant spectre", 229}, {"Nechryael", 210},        {"Deviant spectre", 169},
                  {"Turoth", 165},           {"Cave horror", 135},      {"Twisted Banshee", 133},
                  {"Kurask", 132},           {"Iorwerth Warrior", 129}, {"Dagannoth", 127},
                  {"Tree spirit", 123}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(ranking[i].monster->name, expected[i].name) << i;
    // The table holds whole numbers, so Nechryael's 210.3 is compared as 210.
    EXPECT_EQ(std::round(ranking[i].xpPerKill), expected[i].xp) << expected[i].name;
  }
  for (std::size_t i = 1; i < ranking.size(); ++i) {
    EXPECT_GE(ranking[i - 1].xpPerKill, ranking[i].xpPerKill);
    EXPECT_FALSE(ranking[i].monster->isBoss || ranking[i].monster->isSuperior) << ranking[i].monster->name;
    // Ties keep table order.
    if (ranking[i - 1].xpPerKill == ranking[i].xpPerKill) {
      // Both pointers lead into the same table, so the lower address is the earlier row.
      EXPECT_LT(ranking[i - 1].monster, ranking[i].monster);
    }
  }
}

TEST(HerbloreRanking, ChunksAddUpToTheWholeRanking) {
  AllocationOptions none = defaultBank();
  none.enabledPotionIds.clear();
  std::vector<FarmRankEntry> chunked;
  // Starts of 0, 25 and so on to 225 make ten chunks that reach position 249, past the 225
  // entries, so a request running beyond the end is covered too.
  for (std::size_t begin = 0; begin < 240; begin += 25) {
    const std::vector<FarmRankEntry> chunk = valueFarmableMonsters(FarmingSetup{}, none, begin, 25);
    chunked.insert(chunked.end(), chunk.begin(), chunk.end());
  }
  // Joined chunks aren't ranked across their borders; without this sort the comparison by index
  // would fail.
  sortFarmRanking(chunked);
  const std::vector<FarmRankEntry> whole = rankFarmableMonsters(FarmingSetup{}, none);
  ASSERT_EQ(chunked.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_EQ(chunked[i].monster, whole[i].monster);
    EXPECT_EQ(chunked[i].xpPerKill, whole[i].xpPerKill);
  }
  // With every potion disabled the bank setup is the Mixology value.
  const MonsterYield yield = monsterHerbYield(*whole[0].monster, 1, FarmingSetup{});
  EXPECT_EQ(whole[0].xpPerKill, allAsMixologyXp(yield.herbUnits));
  // A start beyond the list gives an empty result, not an error.
  EXPECT_TRUE(valueFarmableMonsters(FarmingSetup{}, none, 1000, 5).empty());
}

// The ranking's valuation takes shortcuts; its figures must be those of
// monsterHerbYield and bankSetupXp to the last bit.
TEST(HerbloreRanking, ValuesEqualTheMonsterModel) {
  AllocationOptions none = defaultBank();
  none.enabledPotionIds.clear();
  AllocationOptions gated = defaultBank();
  gated.gateByLevel = true;
  gated.herbloreLevel = 70;
  gated.enabledPotionIds.erase("attack-potion");
  AllocationOptions pinned = defaultBank();
  pinned.overrides = {{"cadantine", "super-defence"}, {"ranarr", "defence-potion"}};
  // The cases cover potions all on, all off, locked by level and pinned, each with a farming setup
  // that may change the seed yield.
  const struct {
    FarmingSetup farming;
    AllocationOptions bank;
  } cases[] = {{FarmingSetup{}, defaultBank()},
               {FarmingSetup{}, none},
               {{62, CompostTier::Supercompost, false}, gated},
               {{1, CompostTier::None, true}, pinned}};
  for (const auto& c : cases) {
    // The count of 1000 is larger than the list and is cut to what exists.
    const std::vector<FarmRankEntry> entries = valueFarmableMonsters(c.farming, c.bank, 0, 1000);
    ASSERT_EQ(entries.size(), farmableMonsters().size());
    for (const FarmRankEntry& entry : entries) {
      const MonsterYield yield = monsterHerbYield(*entry.monster, 1, c.farming);
      // Exact equality on doubles means the shortcut has to add in an order that gives the same
      // rounding; a reordered sum could differ in the last bit.
      EXPECT_EQ(entry.xpPerKill, bankSetupXp(yield.herbUnits, c.bank).totalXpPerHour) << entry.monster->name;
      EXPECT_EQ(entry.herbsPerKill, yield.totalDirect + yield.totalHerbsFromSeeds) << entry.monster->name;
      EXPECT_EQ(entry.seedsPerKill, yield.totalSeeds) << entry.monster->name;
    }
  }
}

TEST(HerbloreRanking, CacheKeyIgnoresOrderAndNamesEverySetting) {
  AllocationOptions a = defaultBank();
  // The pins are given with tarromin first, but the key must list cadantine first.
  a.overrides = {{"tarromin", "serum-207"}, {"cadantine", "battlemage-potion"}};
  const std::string key = rankingCacheKey(FarmingSetup{}, a);
  // These 27 characters hold the farming level, compost, farming flag, herblore level and gating
  // as 0, then the first letter of the enabled potions.
  EXPECT_EQ(key.substr(0, 27), "99|ultracompost|true|99|0|a");
  EXPECT_TRUE(key.ends_with("|cadantine=battlemage-potion,tarromin=serum-207")) << key;
  AllocationOptions b = a;
  b.gateByLevel = true;
  EXPECT_NE(rankingCacheKey(FarmingSetup{}, b), key);
  EXPECT_NE(rankingCacheKey(FarmingSetup{50.5, CompostTier::None, false}, a), key);
  // Different levels keep different keys, the non-finite ones included.
  std::set<std::string> keys;
  // Two levels that print alike would share a key and so a cached ranking; the set would then hold
  // fewer than six.
  for (const double level : {1.0, 1e5, 50.5, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    keys.insert(rankingCacheKey(FarmingSetup{level, CompostTier::None, false}, a));
  }
  EXPECT_EQ(keys.size(), 6u);
}

}  // namespace
}  // namespace quillmere::herblore
