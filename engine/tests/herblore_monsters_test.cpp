/*
 * Checks the monster drop table and the herb yields worked out from it. Lookups hand back pointers
 * into MONSTERS, so comparing addresses tells exactly which row was found. For yields,
 * monsterHerbYield turns a monster, a kill count and a farming setup into herbUnits, which
 * bankSetupXp then values with the options of defaultBank. The last two tests hold the table to
 * its JSON source and its generator, whose paths arrive as macros; the final one runs node through
 * the shell.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/monsters.h"

namespace quillmere::herblore {
namespace {

// Filled by position: enabled potions, no pinned potions, herblore level 99, level gating off.
// Reordering the struct's fields would change what these values mean.
AllocationOptions defaultBank() { return {defaultEnabledPotionIds(), {}, 99, false}; }

TEST(HerbloreMonsters, TableShape) {
  ASSERT_EQ(MONSTERS.size(), 279u);
  int bosses = 0, superiors = 0, drops = 0, clean = 0;
  for (const Monster& monster : MONSTERS) {
    bosses += monster.isBoss;
    superiors += monster.isSuperior;
    EXPECT_FALSE(monster.isBoss && monster.isSuperior) << monster.name;
    drops += static_cast<int>(monster.drops.size());
    for (const MonsterDrop& drop : monster.drops) {
      clean += drop.kind == DropKind::Clean;
      EXPECT_NE(findHerb(drop.herbId()), nullptr) << monster.name;
    }
    // Comparing addresses also catches a repeated id: the lookup can return just one of the two
    // rows, so the other would fail here.
    EXPECT_EQ(findMonsterById(monster.id), &monster);
    EXPECT_EQ(findMonsterByName(monster.name), &monster);
  }
  EXPECT_EQ(bosses, 35);
  EXPECT_EQ(superiors, 19);
  EXPECT_EQ(drops, 3296);
  EXPECT_EQ(clean, 4);
  // Two rows differ only in case, so an exact spelling has to win before case is ignored;
  // otherwise one of these two would get the other's row.
  EXPECT_EQ(findMonsterByName("Ice troll")->name, "Ice troll");
  EXPECT_EQ(findMonsterByName("Ice Troll")->name, "Ice Troll");
  ASSERT_NE(findMonsterByName("ICE TROLL"), nullptr);  // the first of the two in table order
  EXPECT_EQ(findMonsterByName("ICE TROLL"), findMonsterByName("ice troll"));
  EXPECT_EQ(findMonsterById(-1), nullptr);
}

TEST(HerbloreMonsters, RowsRunByNameIgnoringCaseLowerCaseFirst) {
  const auto folded = [](std::string_view name) {
    std::string text(name);
    // The cast to unsigned char matters because std::tolower has undefined behaviour for negative
    // values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  for (std::size_t i = 1; i < MONSTERS.size(); ++i) {
    EXPECT_LE(folded(MONSTERS[i - 1].name), folded(MONSTERS[i].name)) << MONSTERS[i].name;
  }
  // The only names that differ just in case; ties in the ranking keep this order.
  EXPECT_LT(findMonsterByName("Ice troll"), findMonsterByName("Ice Troll"));
  EXPECT_LT(findMonsterByName("Thrower troll"), findMonsterByName("Thrower Troll"));
}

TEST(HerbloreMonsters, AberrantSpectreAt250Kills) {
  const MonsterYield yield = monsterHerbYield(*findMonsterByName("Aberrant spectre"), 250, FarmingSetup{});
  // Expected figures are rounded to one decimal, so the tolerance is half of the last digit shown.
  EXPECT_NEAR(yield.totalDirect + yield.totalHerbsFromSeeds, 510.7, 0.05);
  EXPECT_NEAR(yield.totalSeeds, 22.5, 0.05);
  // 57252 / 250 kills is about 229 XP per kill, the figure the ranking test expects for this
  // monster.
  EXPECT_NEAR(yield.potionXpPerHour, 57252, 0.5);
  EXPECT_NEAR(allAsMixologyXp(yield.herbUnits), 156222, 0.5);
  const BankSetupXp bank = bankSetupXp(yield.herbUnits, defaultBank());
  // With every default potion available no herb is left over, so the bank setup equals the sum of
  // best potions and Mixology gets nothing.
  EXPECT_NEAR(bank.totalXpPerHour, yield.potionXpPerHour, 1e-6);
  EXPECT_EQ(bank.mixologyXpPerHour, 0);

  ASSERT_GE(yield.rows.size(), 3u);
  EXPECT_EQ(yield.rows[0].herbName, "Guam leaf");
  EXPECT_NEAR(yield.rows[0].herbsPerHour, 75.8, 0.05);
  EXPECT_EQ(yield.rows[0].seedsPerHour, 0);
  EXPECT_EQ(yield.rows[0].bestPotion->name, "Attack potion");
  EXPECT_EQ(yield.rows[1].herbName, "Toadflax");
  EXPECT_NEAR(yield.rows[1].herbsPerHour, 68.0, 0.05);
  EXPECT_NEAR(yield.rows[1].seedsPerHour, 7.4, 0.05);
  // Toadflax never drops as a herb here: its 68.0 herbs all grow from 7.4 seeds, about 9.2 per
  // seed.
  EXPECT_EQ(yield.rows[1].directHerbsPerHour, 0);
  EXPECT_EQ(yield.rows[1].bestPotion->name, "Saradomin brew");
  EXPECT_EQ(yield.rows[2].herbName, "Irit leaf");
  EXPECT_NEAR(yield.rows[2].herbsPerHour, 65.3, 0.05);
  // herbUnits keep the visiting order: the eleven herbs with direct drops,
  // then those with seeds only, toadflax first.
  EXPECT_EQ(yield.herbUnits[0].herbId, "guam");
  EXPECT_EQ(yield.herbUnits[10].herbId, "dwarf-weed");
  EXPECT_EQ(yield.herbUnits[11].herbId, "toadflax");
}

TEST(HerbloreMonsters, SeedsFarmingSetupAndZeroKills) {
  const Monster& nechryael = *findMonsterByName("Nechryael");
  const auto perKill = [&](const FarmingSetup& setup) {
    // One kill per hour makes the hourly total the value of a single kill.
    return bankSetupXp(monsterHerbYield(nechryael, 1, setup).herbUnits, defaultBank()).totalXpPerHour;
  };
  EXPECT_NEAR(perKill(FarmingSetup{}), 210.3, 0.05);
  // Same level without compost: the yield from seeds shrinks while direct drops stay, which takes
  // 210.3 down to 100.3.
  EXPECT_NEAR(perKill({99, CompostTier::None, false}), 100.3, 0.05);

  const Monster& zulrah = *findMonsterByName("Zulrah");
  const MonsterYield zulrahYield = monsterHerbYield(zulrah, 1, FarmingSetup{});
  // At one kill the direct total is the plain sum of the drop rates, about 0.6048; the smallest
  // rate counts twice.
  EXPECT_NEAR(zulrahYield.totalDirect, 0.241935 + 0.201613 + 0.0806452 * 2, 1e-12);

  // NaN is tried because it compares false with everything, so a check such as kills < 0 would let
  // it through. The nine herb rows must remain, with zero amounts.
  for (double kills : {0.0, -5.0, std::nan("")}) {
    const MonsterYield none = monsterHerbYield(nechryael, kills, FarmingSetup{});
    EXPECT_EQ(none.rows.size(), 9u);
    for (const MonsterHerbRow& row : none.rows) EXPECT_EQ(row.herbsPerHour, 0);
    EXPECT_EQ(none.potionXpPerHour, 0);
  }
}

// The packed rates must read back as the doubles the JSON text parses to, bit
// for bit, for every drop of every monster.
TEST(HerbloreMonsters, EveryDropEqualsItsJsonText) {
  std::ifstream file(QUILLMERE_MONSTER_JSON);
  const nlohmann::json monsters = nlohmann::json::parse(file);
  // Rows are paired by index below, so a size mismatch must stop the test before either side is
  // read out of range.
  ASSERT_EQ(monsters.size(), MONSTERS.size());
  for (std::size_t m = 0; m < MONSTERS.size(); ++m) {
    const Monster& monster = MONSTERS[m];
    const nlohmann::json& drops = monsters[m].at("drops");
    ASSERT_EQ(drops.size(), monster.drops.size()) << monster.name;
    for (std::size_t d = 0; d < drops.size(); ++d) {
      const MonsterDrop& drop = monster.drops[d];
      const double expected = drops[d].at("perKill").get<double>();
      const double actual = drop.perKill();
      // Comparing bytes is stricter than ==, which would accept 0.0 for -0.0.
      EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(double)), 0)
          << monster.name << " drop " << d << ": " << actual << " against " << expected;
      EXPECT_EQ(drop.herbId(), drops[d].at("herbId").get<std::string>()) << monster.name;
      EXPECT_EQ(dropKindKey(drop.kind), drops[d].at("kind").get<std::string>()) << monster.name;
    }
  }
}

TEST(HerbloreMonsters, GeneratedTableMatchesTheJson) {
  const std::string command =
      std::string("node '") + QUILLMERE_MONSTER_GENERATOR + "' --check '" + QUILLMERE_MONSTER_TABLE + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << "regenerate with: node engine/data/generate_monsters.mjs";
}

}  // namespace
}  // namespace quillmere::herblore
