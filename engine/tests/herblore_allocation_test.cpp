/*
 * Checks how each herb is matched with a potion and how much XP the result gives. An
 * AllocationOptions value holds the enabled potions, the pinned choices, the Herblore level and
 * the level gate; chooseBestPotion picks one potion per herb from it, allocate does so for a list
 * of herb units, and computePotionXp turns those choices into XP. The settings actions return
 * changed sets or maps, which the tests assign back.
 */
#include <gtest/gtest.h>

#include <string>

#include "quillmere/herblore/allocation.h"
#include "quillmere/herblore/settings.h"

namespace quillmere::herblore {
namespace {

// No pins, level 99 and no level gate, so only the enabled set limits the choice.
AllocationOptions defaults() { return {defaultEnabledPotionIds(), {}, 99, false}; }

// Turns the null result, which means that no potion qualifies, into text that can be compared.
std::string choice(std::string_view herb, const AllocationOptions& options) {
  const Potion* potion = chooseBestPotion(herb, options);
  return potion == nullptr ? "(none)" : std::string(potion->id);
}

TEST(HerbloreAllocation, DefaultChoicesAndTieBreaks) {
  const AllocationOptions options = defaults();
  EXPECT_EQ(options.enabledPotionIds.size(), 33u);
  EXPECT_FALSE(options.enabledPotionIds.contains("serum-207"));
  EXPECT_FALSE(options.enabledPotionIds.contains("goblin-potion"));
  const char* expected[] = {"attack-potion",      "antipoison",
                            "strength-potion",    "goading-potion",
                            "prayer-potion",      "saradomin-brew",
                            "antidote-plus-plus", "hunter-potion",
                            "weapon-poison",      "prayer-regeneration-potion",
                            "super-restore",      "bastion-potion",
                            "magic-potion",       "menaphite-remedy",
                            "surge-potion"};
  // The expected ids stand in the order of HERBS, so the two lists must be changed together.
  for (std::size_t i = 0; i < HERBS.size(); ++i) EXPECT_EQ(choice(HERBS[i].id, options), expected[i]);

  AllocationOptions withSerum = defaults();
  withSerum.enabledPotionIds.insert("serum-207");
  EXPECT_EQ(choice("tarromin", withSerum), "strength-potion");  // same XP; no quest lock wins
  AllocationOptions onlySerum = {{"serum-207"}, {}, 99, false};
  EXPECT_EQ(choice("tarromin", onlySerum), "serum-207");

  AllocationOptions gated = defaults();
  gated.gateByLevel = true;
  gated.herbloreLevel = 70;
  // Super defence wins for no herb without the gate; it is chosen here because level 70 rules out
  // something better.
  EXPECT_EQ(choice("cadantine", gated), "super-defence");
  gated.herbloreLevel = 1;
  EXPECT_EQ(choice("guam", gated), "(none)");
  AllocationOptions ungatedLow = defaults();
  ungatedLow.herbloreLevel = 1;
  EXPECT_EQ(choice("torstol", ungatedLow), "surge-potion");
  EXPECT_EQ(choice("nettle", defaults()), "(none)");
}

TEST(HerbloreAllocation, PinsCountOnlyForCandidates) {
  AllocationOptions options = defaults();
  options.overrides = setOverride({}, "cadantine", "battlemage-potion");
  EXPECT_EQ(choice("cadantine", options), "battlemage-potion");
  options.overrides = setOverride(options.overrides, "tarromin", "serum-207");
  EXPECT_EQ(choice("tarromin", options), "strength-potion");  // pinned potion is disabled
  options.enabledPotionIds = togglePotion(options.enabledPotionIds, "serum-207");
  // The pin made while the potion was disabled was kept, and takes effect once the potion is
  // enabled.
  EXPECT_EQ(choice("tarromin", options), "serum-207");
  options.gateByLevel = true;
  options.herbloreLevel = 10;
  // The level gate applies to pinned potions as well: a pin does not bypass it.
  EXPECT_EQ(choice("tarromin", options), "(none)");
  options.overrides = clearOverride(options.overrides, "cadantine");
  EXPECT_FALSE(options.overrides.contains("cadantine"));
  EXPECT_TRUE(options.overrides.contains("tarromin"));
}

TEST(HerbloreAllocation, AllocateAndPotionXp) {
  AllocationOptions options = defaults();
  options.enabledPotionIds.erase("attack-potion");
  // Covers a fractional amount, a herb with zero units and an unknown herb.
  const HerbUnits units{{"guam", 10}, {"ranarr", 2.5}, {"torstol", 0}, {"nettle", 4}};
  const AllocationResult allocation = allocate(units, options);
  ASSERT_EQ(allocation.choiceByHerb.size(), 4u);
  EXPECT_EQ(allocation.choiceByHerb[0].potion, nullptr);
  EXPECT_EQ(allocation.choiceByHerb[1].potion->id, "prayer-potion");
  ASSERT_EQ(allocation.leftoverUnitsByHerb.size(), 2u);  // guam and the unknown herb; torstol has a potion
  EXPECT_EQ(allocation.leftoverUnitsByHerb[0].herbId, "guam");
  EXPECT_EQ(allocation.leftoverUnitsByHerb[1].herbId, "nettle");

  const PotionXpResult xp = computePotionXp(allocation.choiceByHerb, units);
  ASSERT_EQ(xp.results.size(), POTIONS.size());
  // Only ranarr adds XP: 2.5 × 87.5 = 218.75. Torstol has a potion but no units.
  EXPECT_DOUBLE_EQ(xp.subtotal, 2.5 * 87.5);
  int chosen = 0;
  for (const PotionXpEntry& entry : xp.results) chosen += entry.chosen;
  EXPECT_EQ(chosen, 2);  // prayer potion and surge potion (0 units)
  // Index 10 is the prayer potion's place in POTIONS, so a potion inserted before it shifts this
  // check.
  EXPECT_EQ(xp.results[10].units, 2.5);
}

TEST(HerbloreSettingsActions, BulkToggleCategory) {
  PotionIdSet enabled = {"attack-potion", "antipoison"};
  enabled = bulkToggleCategory(enabled, "eye of newt");
  // One enabled potion is enough for the toggle to switch the whole category off; it switches
  // everything on only when none is enabled. Antipoison belongs to another category and stays.
  EXPECT_EQ(enabled, (PotionIdSet{"antipoison"}));
  enabled = bulkToggleCategory(enabled, "eye of newt");
  EXPECT_EQ(enabled, (PotionIdSet{"antipoison", "attack-potion", "super-attack"}));
  EXPECT_EQ(bulkToggleCategory(enabled, "no such thing"), enabled);
  EXPECT_EQ(togglePotion(togglePotion(enabled, "x"), "x"), enabled);
}

}  // namespace
}  // namespace quillmere::herblore
