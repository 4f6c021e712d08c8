/*
 * Checks potion allocation when the secondaries in the bank are limited. parseBank counts the
 * secondaries, allocate splits herbs among potions within those counts, and computePotionXp turns
 * the split into XP, owned counts and shortfall texts. Herbs that no potion could take are
 * reported as leftovers, which compute values as Mixology. The allocator is held to hand-worked
 * cases and to an exhaustive search, and the closing tests run the whole calculation with the
 * switch on and off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "herblore_example_bank.h"
#include "quillmere/herblore/allocation.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/drops.h"

namespace quillmere::herblore {
namespace {

// The limit has an effect in allocate only when owned counts are passed along with it.
AllocationOptions limited() {
  AllocationOptions options{defaultEnabledPotionIds(), {}, 99, false};
  options.limitBySecondaries = true;
  return options;
}

// A plain copy of an allocation entry, holding the potion's id, so that expected results can be
// written as literals.
struct Made {
  std::string potionId;
  double units;
};

// An absent madeByPotion and an empty one both come back as an empty list; a test that cares about
// the difference has to look at the optional itself.
std::vector<Made> madeOf(const AllocationResult& result) {
  std::vector<Made> made;
  if (!result.madeByPotion) return made;
  for (const PotionUnits& entry : *result.madeByPotion)
    made.push_back({std::string(entry.potion->id), entry.units});
  return made;
}

TEST(HerbloreSecondaries, ParseCountsSecondariesByNameIgnoringCase) {
  const ParseResult result = parseBank(
      "231\tSNAPE GRASS\t5\n"
      "232\tsnape grass\t3\n"  // noted: another id, the same secondary
      "231\tSnape grass\t2\n"
      "221\tEye of newt\t4\n"
      "995\tCoins\t100\n"
      "5295\tRanarr seed\t7\n"
      "1\tSnape grass seed\t9\n");
  ASSERT_EQ(result.secondaries.size(), 2u);
  // The reported name is the table's spelling, although the first row in the bank is in capitals.
  EXPECT_EQ(result.secondaries[0].name, "Snape grass");
  // The three rows add up across ids and spellings: 5 + 3 + 2 = 10. The seed row with 9 must stay
  // out.
  EXPECT_DOUBLE_EQ(result.secondaries[0].qty, 10);
  EXPECT_EQ(result.secondaries[1].name, "Eye of newt");
  EXPECT_DOUBLE_EQ(result.secondaries[1].qty, 4);
  // Secondary rows still count as ignored, as before they were read.
  EXPECT_EQ(result.ignoredCount, 5);
  // Of the seven rows, three snape grass, the newt and the coins make the five ignored. Ranarr
  // seed is the one item, and snape grass seed is in neither group.
  ASSERT_EQ(result.items.size(), 1u);

  // Case is ignored but punctuation is not: without the apostrophe there is no match, which is
  // reported as an empty string.
  EXPECT_EQ(matchSecondary("red SPIDERS' EGGS"), "Red spiders' eggs");
  EXPECT_EQ(matchSecondary("Red spiders eggs"), "");
  EXPECT_EQ(matchSecondary(""), "");
}

// Hand-worked: each case's XP is checked against the alternatives in its note.
TEST(HerbloreSecondaries, AllocationTakesTheSplitWithTheMostXp) {
  // Each case gives herbs and owned secondaries with the expected potions and leftovers. Both
  // results are compared by index, so their order is part of what is tested.
  const struct {
    const char* name;
    HerbUnits herbs;
    SecondaryCounts secondaries;
    std::vector<Made> made;
    HerbUnits leftover;
  } cases[] = {
      // Snape grass serves avantoe's fishing potion (112.5) and ranarr's prayer
      // potion (87.5); avantoe's better potions lack theirs. All 10 avantoe
      // take snape grass, ranarr the other 2 and its 5 white berries: 1,675 XP,
      // where ranarr first would give 10 * 87.5 + 2 * 112.5 + 5 * 75 = 1,475.
      {"shared snape grass",
       {{"ranarr", 10}, {"avantoe", 10}},
       {{"Snape grass", 12}, {"White berries", 5}},
       {{"defence-potion", 5}, {"prayer-potion", 2}, {"fishing-potion", 10}},
       {{"ranarr", 3}}},
      // Aldarium (132 either way) must go 4 to huasca, which has no other
      // potion, so harralander keeps one herb for the one red spiders' egg
      // snapdragon leaves: 4 * 132 + 4 * 132 + 62.5 + 2 * 142.5 = 1,403.5;
      // 5 to harralander would give 1,341.
      {"aldarium and eggs shared",
       {{"huasca", 4}, {"harralander", 5}, {"snapdragon", 2}},
       {{"Aldarium", 8}, {"Red spiders' eggs", 3}},
       {{"restore-potion", 1},
        {"goading-potion", 4},
        {"prayer-regeneration-potion", 4},
        {"super-restore", 2}},
       {}},
      {"no secondaries", {{"ranarr", 10}, {"torstol", 2.5}}, {}, {}, {{"ranarr", 10}, {"torstol", 2.5}}},
      {"more secondaries than herbs",
       {{"torstol", 2.5}},
       {{"Demonic tallow", 40}, {"Jangerberries", 40}},
       {{"surge-potion", 2.5}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Secondaries go in by pointer, so an empty list still means a bank that holds none, as in the
    // third case.
    const AllocationResult result = allocate(c.herbs, limited(), &c.secondaries);
    const std::vector<Made> made = madeOf(result);
    ASSERT_EQ(made.size(), c.made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i].potionId, c.made[i].potionId);
      EXPECT_NEAR(made[i].units, c.made[i].units, 1e-9) << made[i].potionId;
    }
    // A herb that is used up has no leftover entry, so an empty expected list means that
    // everything was brewed.
    ASSERT_EQ(result.leftoverUnitsByHerb.size(), c.leftover.size());
    for (std::size_t i = 0; i < c.leftover.size(); ++i) {
      EXPECT_EQ(result.leftoverUnitsByHerb[i].herbId, c.leftover[i].herbId);
      EXPECT_NEAR(result.leftoverUnitsByHerb[i].units, c.leftover[i].units, 1e-9);
    }
    // The choices stay each herb's best as if secondaries were free.
    ASSERT_EQ(result.choiceByHerb.size(), c.herbs.size());
    for (const HerbChoice& choice : result.choiceByHerb) {
      // chooseBestPotion is given no counts, so this holds the choice to the unlimited best even
      // where the split made something else.
      EXPECT_EQ(choice.potion, chooseBestPotion(choice.herbId, limited()));
    }
  }
}

// Against every way of making up to 3 of each potion that shares these
// secondaries, on small banks from a fixed seed.
TEST(HerbloreSecondaries, AllocationMatchesExhaustiveSearchOnSmallBanks) {
  const char* herbs[] = {"ranarr", "avantoe", "harralander", "huasca", "snapdragon"};
  const char* secondaries[] = {"Snape grass", "White berries", "Aldarium", "Red spiders' eggs",
                               "Kebbit teeth dust"};
  std::vector<const Potion*> potions;
  for (const Potion& potion : POTIONS) {
    const bool herbIn = std::find_if(std::begin(herbs), std::end(herbs),
                                     [&](const char* h) { return potion.herbId == h; }) != std::end(herbs);
    const bool secondaryIn = std::find_if(std::begin(secondaries), std::end(secondaries), [&](const char* n) {
                               return potion.secondary == n;
                             }) != std::end(secondaries);
    // Potions disabled by default are left out because allocate may not use them; with them the
    // search could find more XP than is allowed.
    if (herbIn && secondaryIn && defaultEnabledPotionIds().contains(potion.id)) potions.push_back(&potion);
  }
  // Guards the size of the search: eight potions with 0 to 3 each are 4^8 = 65,536 combinations in
  // each round.
  ASSERT_EQ(potions.size(), 8u);

  std::uint32_t state = 12345;
  const auto next = [&] {
    // A small generator of its own gives the same banks with every standard library, which the
    // distributions in <random> don't promise. The unsigned 32-bit arithmetic wraps by definition.
    state = state * 1664525u + 1013904223u;
    // The top four bits give 0 to 15, and the remainder by 4 maps four of these to each result, so
    // 0 to 3 stay equally likely in that step.
    return static_cast<int>(state >> 28) % 4;  // 0..3
  };
  for (int round = 0; round < 40; ++round) {
    HerbUnits units;
    for (const char* herb : herbs) units.push_back({herb, static_cast<double>(next())});
    SecondaryCounts owned;
    for (const char* name : secondaries) owned.push_back({name, static_cast<double>(next())});

    double best = 0;
    // Used as a counter in base 4 with one digit per potion, the first digit changing fastest.
    // Three is a sufficient top digit, as a herb has at most 3 units and a potion takes one. Whole
    // numbers are enough: each potion links one herb to one secondary, and with whole supplies
    // such a problem has a best split in whole numbers.
    std::vector<int> made(potions.size(), 0);
    for (;;) {
      bool fits = true;
      // Potions of the same herb draw on one supply, so their counts are added before the
      // comparison.
      for (const HerbUnit& unit : units) {
        double used = 0;
        for (std::size_t p = 0; p < potions.size(); ++p)
          used += potions[p]->herbId == unit.herbId ? made[p] : 0;
        fits = fits && used <= unit.units;
      }
      // The same check for secondaries, which is what makes different herbs compete, as ranarr and
      // avantoe do for snape grass.
      for (const SecondaryCount& count : owned) {
        double used = 0;
        for (std::size_t p = 0; p < potions.size(); ++p)
          used += potions[p]->secondary == count.name ? made[p] : 0;
        fits = fits && used <= count.qty;
      }
      if (fits) {
        double xp = 0;
        for (std::size_t p = 0; p < potions.size(); ++p) xp += made[p] * potions[p]->xp;
        // Making nothing always fits, so starting from 0 is right even for a bank where no potion
        // can be made.
        best = std::max(best, xp);
      }
      // Adds one with carry: 3, 3, 1 becomes 0, 0, 2. When every digit was 3, all wrap to 0 and
      // the search is over.
      std::size_t digit = 0;
      while (digit < made.size() && made[digit] == 3) made[digit++] = 0;
      if (digit == made.size()) break;
      ++made[digit];
    }
    const AllocationResult result = allocate(units, limited(), &owned);
    // Compares XP and not the split itself, since different splits can earn the same.
    EXPECT_NEAR(computePotionXp(result, units, owned).subtotal, best, 1e-9) << "round " << round;
  }
}

TEST(HerbloreSecondaries, PinsAndDisabledPotionsLimitTheChoice) {
  AllocationOptions pinned = limited();
  pinned.overrides = {{"ranarr", "defence-potion"}};
  // Pinned to defence potion, ranarr may not use the snape grass it has.
  const SecondaryCounts snapeAndBerries = {{"Snape grass", 12}, {"White berries", 4}};
  const AllocationResult pin = allocate({{"ranarr", 10}}, pinned, &snapeAndBerries);
  ASSERT_EQ(madeOf(pin).size(), 1u);
  EXPECT_EQ(madeOf(pin)[0].potionId, "defence-potion");
  // Four white berries allow four defence potions, and the other 6 of the 10 herbs are left over
  // even though snape grass is in stock.
  EXPECT_DOUBLE_EQ(madeOf(pin)[0].units, 4);
  ASSERT_EQ(pin.leftoverUnitsByHerb.size(), 1u);
  EXPECT_DOUBLE_EQ(pin.leftoverUnitsByHerb[0].units, 6);

  AllocationOptions noFishing = limited();
  // Snape grass is in the bank, but its avantoe potion is now disabled and the others lack their
  // secondaries, so all 3 herbs remain.
  noFishing.enabledPotionIds.erase("fishing-potion");
  const AllocationResult disabled = allocate({{"avantoe", 3}}, noFishing, &snapeAndBerries);
  EXPECT_TRUE(madeOf(disabled).empty());
  ASSERT_EQ(disabled.leftoverUnitsByHerb.size(), 1u);
  EXPECT_DOUBLE_EQ(disabled.leftoverUnitsByHerb[0].units, 3);
}

TEST(HerbloreSecondaries, PotionFiguresGiveOwnedCountsAndShortfalls) {
  const HerbUnits herbs = {{"ranarr", 10}, {"avantoe", 10}};
  const SecondaryCounts owned = {{"Snape grass", 12}, {"White berries", 5}};
  const AllocationResult allocation = allocate(herbs, limited(), &owned);
  const PotionXpResult potions = computePotionXp(allocation, herbs, owned);
  // As in the first hand-worked case: 2 * 87.5 + 5 * 75 + 10 * 112.5 = 1,675.
  EXPECT_DOUBLE_EQ(potions.subtotal, 1675);

  // The shortfall is the herb's units less what was made, not less what is owned. Prayer potion is
  // short 10 - 2 = 8 although the bank holds 12 snape grass, because avantoe took 10 of them.
  const struct {
    const char* potionId;
    bool chosen;
    double units;
    double owned;
    const char* shortText;
  } expected[] = {
      {"prayer-potion", true, 2, 12, "short 8 snape grass"},  // best for ranarr's 10
      {"defence-potion", true, 5, 5, ""},                     // not ranarr's best: no shortfall shown
      {"fishing-potion", true, 10, 12, ""},
      {"hunter-potion", false, 0, 0, "short 10 kebbit teeth dust"},  // avantoe's best
      {"super-energy", false, 0, 0, ""},
      {"attack-potion", false, 0, 0, ""},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.potionId);
    const PotionXpEntry* entry = nullptr;
    for (const PotionXpEntry& candidate : potions.results) {
      if (candidate.potion->id == e.potionId) entry = &candidate;
    }
    // Potions that were not made are expected in the results as well, so a missing entry is an
    // error and must stop the test before it is dereferenced.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->chosen, e.chosen);
    EXPECT_DOUBLE_EQ(entry->units, e.units);
    EXPECT_DOUBLE_EQ(entry->xp, e.units * entry->potion->xp);
    // A count of 0 still has to be present; an empty optional is what results look like with the
    // limit off.
    ASSERT_TRUE(entry->secondaryOwned.has_value());
    EXPECT_DOUBLE_EQ(*entry->secondaryOwned, e.owned);
    EXPECT_EQ(entry->shortText, e.shortText);
  }

  // Fractional herbs from seeds still want a whole secondary each.
  const HerbUnits seeded = {{"torstol", 2.5}};
  const SecondaryCounts none;
  const PotionXpResult fraction = computePotionXp(allocate(seeded, limited(), &none), seeded, none);
  for (const PotionXpEntry& entry : fraction.results) {
    // The missing amount is rounded up, 2.5 to 3, and only torstol's best potion shows it.
    EXPECT_EQ(entry.shortText, entry.potion->id == "surge-potion" ? "short 3 demonic tallow" : "");
  }
}

TEST(HerbloreSecondaries, ComputeWithTheExampleBank) {
  BankSettings settings{FarmingSetup{}, AllocationOptions{defaultEnabledPotionIds(), {}, 99, false}};
  const ComputeResult off = compute(test_data::EXAMPLE_BANK, settings);
  // Off, the owned counts are parsed but nothing reads them.
  ASSERT_EQ(off.parse.secondaries.size(), 1u);
  EXPECT_DOUBLE_EQ(off.parse.secondaries[0].qty, 229);
  // An absent value, not an empty list, marks an allocation that ran without the limit.
  EXPECT_FALSE(off.allocation.madeByPotion.has_value());
  for (const PotionXpEntry& entry : off.potions.results) {
    EXPECT_FALSE(entry.secondaryOwned.has_value());
    EXPECT_EQ(entry.shortText, "");
  }

  settings.allocation.limitBySecondaries = true;
  const ComputeResult on = compute(test_data::EXAMPLE_BANK, settings);
  // Only ranarr has its secondary: 229 prayer potions of its 638.8563 herbs.
  EXPECT_DOUBLE_EQ(on.potionXp, 229 * 87.5);
  // One entry for each herb that could not be fully brewed; ranarr stands first with 638.8563 -
  // 229 = 409.8563.
  ASSERT_EQ(on.allocation.leftoverUnitsByHerb.size(), 5u);
  EXPECT_EQ(on.allocation.leftoverUnitsByHerb[0].herbId, "ranarr");
  EXPECT_NEAR(on.allocation.leftoverUnitsByHerb[0].units, 409.8563, 1e-4);
  for (std::size_t i = 0; i < off.herbUnits.size(); ++i) {
    // Index i names the same herb in both runs, so the limit may change the amounts but not the
    // preferred potion.
    EXPECT_EQ(on.allocation.choiceByHerb[i].potion, off.allocation.choiceByHerb[i].potion);
  }
  for (const PotionXpEntry& entry : on.potions.results) {
    if (entry.potion->id == "prayer-potion") {
      // 409.8563 herbs without snape grass are rounded up to 410.
      EXPECT_EQ(entry.shortText, "short 410 snape grass");
    } else if (entry.potion->id == "super-restore") {
      // The bank has no eggs at all, so the text shows the herb's whole amount, rounded up.
      EXPECT_EQ(entry.shortText, "short 261 red spiders' eggs");
    }
  }
  // The herbs no potion could take go to Mixology, so it earns more than off.
  EXPECT_GT(on.mixologyXp, off.mixologyXp);
  EXPECT_DOUBLE_EQ(on.grandTotal, on.potionXp + on.mixologyXp);
}

TEST(HerbloreSecondaries, WithoutABankTheFlagIsNotRead) {
  // Drops per hour have no bank: the limit must not send their herbs to
  // Mixology while the potions still count them.
  const HerbUnits perHour = {{"ranarr", 3}, {"torstol", 1.5}};
  AllocationOptions plain{defaultEnabledPotionIds(), {}, 99, false};
  const BankSetupXp off = bankSetupXp(perHour, plain);
  // bankSetupXp is given herbs and options but no counts, so the switch set by limited() has
  // nothing to work with.
  const BankSetupXp on = bankSetupXp(perHour, limited());
  // Both herbs go fully to their best potions: 262.5 + 277.5 = 540 XP.
  EXPECT_DOUBLE_EQ(off.potionXpPerHour, 3 * 87.5 + 1.5 * 185);
  EXPECT_DOUBLE_EQ(on.potionXpPerHour, off.potionXpPerHour);
  EXPECT_DOUBLE_EQ(on.mixologyXpPerHour, off.mixologyXpPerHour);
}

}  // namespace
}  // namespace quillmere::herblore
