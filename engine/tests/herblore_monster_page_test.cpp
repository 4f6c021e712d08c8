/*
 * Checks the texts and figures behind the monster page: what a monster yields per hour at a given
 * kill rate, how the ranking is cut into pages, and which monsters can be picked. monsterXpResult
 * takes a monster, a rate, and the farming and bank settings, and returns numbers with their
 * printed texts beside them, so the tests compare both. No state passes between the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "quillmere/herblore/labels.h"
#include "quillmere/herblore/monster_page.h"

namespace quillmere::herblore {
namespace {

// With the gate off, the level rules out no potion, so the figures rest on the default potion set.
AllocationOptions defaultBank() { return {defaultEnabledPotionIds(), {}, 99, false}; }

TEST(HerbloreMonsterPage, AberrantSpectreAt250KillsPrintsThePageFigures) {
  const MonsterXpResult result =
      monsterXpResult(*findMonsterByName("Aberrant spectre"), 250, FarmingSetup{}, defaultBank());
  const MonsterXpTexts& texts = result.texts;
  EXPECT_EQ(texts.title, "Aberrant spectre");
  EXPECT_EQ(texts.description,
            "At 250 kills/hour. \u201cYour Bank setup\u201d makes the potions you enabled in Settings \u2192 "
            "Potions and sends every other herb to Mixology.");
  EXPECT_EQ(texts.herbsPerHour, "510.7");
  EXPECT_EQ(texts.seedsPerHour, "22.5");
  EXPECT_EQ(texts.allAsPotions, "57,252");
  EXPECT_EQ(texts.allAsMixology, "156,222");
  // Equal to the all-as-potions figure because nothing is left for Mixology: 57,252 + 0.
  EXPECT_EQ(texts.bankSetup, "57,252");
  EXPECT_EQ(texts.bankSetupHint, "57,252 from potions + 0 from Mixology");
  ASSERT_EQ(texts.rows.size(), result.rows.size());
  const struct {
    const char* herb;
    const char* note;
    const char* seeds;
    const char* herbs;
  } first[] = {{"Guam leaf", "\u2192 Attack potion", "\u2014", "75.8"},
               {"Toadflax", "\u2192 Saradomin brew", "7.4", "68"},
               {"Irit leaf", nullptr, nullptr, "65.3"}};
  for (std::size_t i = 0; i < std::size(first); ++i) {
    EXPECT_EQ(texts.rows[i].herbName, first[i].herb);
    // A null in the table leaves that text unchecked, as for Irit leaf, where only the name and
    // the herbs are compared.
    if (first[i].note) {
      EXPECT_EQ(texts.rows[i].potionNote, first[i].note);
    }
    if (first[i].seeds) {
      EXPECT_EQ(texts.rows[i].seedsPerHour, first[i].seeds);
    }
    EXPECT_EQ(texts.rows[i].herbsPerHour, first[i].herbs);
  }
}

TEST(HerbloreMonsterPage, NoKillsGiveZeroFiguresAndNegativeOrOddRatesCountAsZero) {
  const Monster& spectre = *findMonsterByName("Aberrant spectre");
  for (double kills : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    const MonsterXpResult result = monsterXpResult(spectre, kills, FarmingSetup{}, defaultBank());
    // NaN equals nothing, itself included, so this also fails if an odd rate slips through
    // unchanged.
    EXPECT_EQ(result.killsPerHour, 0);
    EXPECT_EQ(result.texts.herbsPerHour, "0");
    EXPECT_EQ(result.texts.bankSetupHint, "0 from potions + 0 from Mixology");
    EXPECT_EQ(result.texts.rows[0].seedsPerHour, "\u2014");
    EXPECT_EQ(result.configured.totalXpPerHour, 0);
  }
}

TEST(HerbloreMonsterPage, RankingPagesClampTheIndexToThePagesThereAre) {
  const struct {
    double count;
    double index;
    int page, pages, begin, end;
    const char* label;
  } cases[] = {
      {225, 0, 0, 23, 0, 10, "1 / 23"},
      {225, 22, 22, 23, 220, 225, "23 / 23"},
      {225, 40, 22, 23, 220, 225, "23 / 23"},
      {225, -2, 0, 23, 0, 10, "1 / 23"},
      {0, 3, 0, 1, 0, 0, "1 / 1"},
      {225, std::numeric_limits<double>::infinity(), 0, 23, 0, 10, "1 / 23"},
  };
  for (const auto& c : cases) {
    // Ten rows to a page: 225 rows make 23 pages, and the last runs from 220 to 225, end
    // exclusive. Index 40 falls back to 22, while infinity goes to the first page, not the last.
    // No rows still give one page, 0 to 0, which is first and last at once.
    const FarmRankingPage page = farmRankingPage(c.count, c.index);
    EXPECT_EQ(page.pageIndex, c.page) << c.index;
    EXPECT_EQ(page.pageCount, c.pages);
    EXPECT_EQ(page.begin, c.begin);
    EXPECT_EQ(page.end, c.end);
    EXPECT_EQ(page.pageLabel, c.label);
    EXPECT_EQ(page.isFirst, c.page == 0);
    EXPECT_EQ(page.isLast, c.page == c.pages - 1);
  }
  EXPECT_EQ(farmRankingPage(225, 0).countLine, "225 farmable monsters");
}

TEST(HerbloreMonsterPage, OptionsListEveryMonsterWithItsCombatHint) {
  const std::vector<MonsterOption> options = monsterOptions();
  ASSERT_EQ(options.size(), MONSTERS.size());
  EXPECT_EQ(options[0].monster->name, "Aberrant spectre");
  EXPECT_EQ(options[0].combatHint, "cb 96");
  EXPECT_NE(monsterDropSourceParagraph().find(" for 279 monsters that drop"), std::string::npos);
}

}  // namespace
}  // namespace quillmere::herblore
