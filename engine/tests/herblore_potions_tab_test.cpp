#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "quillmere/herblore/potions_tab.h"

namespace quillmere::herblore {
namespace {

AllocationOptions defaults() {
  AllocationOptions options;
  options.enabledPotionIds = defaultEnabledPotionIds();
  return options;
}

const HerbPotionsBlock& blockOf(const PotionsTab& tab, std::string_view herbId) {
  for (const HerbPotionsBlock& block : tab.herbs) {
    if (block.herb->id == herbId) return block;
  }
  throw std::logic_error("no such herb");
}

const IngredientChip& chipOf(const PotionsTab& tab, std::string_view category) {
  for (const IngredientChip& chip : tab.chips) {
    if (chip.category == category) return chip;
  }
  throw std::logic_error("no such category");
}

TEST(HerblorePotionsTab, ChipsFollowTheEnabledPotionsOfTheirCategory) {
  AllocationOptions options = defaults();
  EXPECT_EQ(chipOf(potionsTab(options), "eye of newt").tooltip, "eye of newt: all enabled. Click to toggle.");
  options.enabledPotionIds.erase("super-attack");
  const IngredientChip mixed = chipOf(potionsTab(options), "eye of newt");
  EXPECT_EQ(mixed.state, ChipState::Mixed);
  EXPECT_EQ(mixed.tooltip, "eye of newt: some enabled. Click to toggle.");
  options.enabledPotionIds.erase("attack-potion");
  const IngredientChip off = chipOf(potionsTab(options), "eye of newt");
  EXPECT_EQ(off.state, ChipState::Off);
  EXPECT_EQ(off.tooltip, "eye of newt: all disabled. Click to toggle.");
  // Gating plays no part in a chip's state.
  options = defaults();
  options.gateByLevel = true;
  options.herbloreLevel = 1;
  EXPECT_EQ(chipOf(potionsTab(options), "eye of newt").state, ChipState::On);
}

TEST(HerblorePotionsTab, RowsSortByXpWithLocksPinsAndSwitches) {
  AllocationOptions options = defaults();
  options.overrides.insert_or_assign("cadantine", "battlemage-potion");
  options.enabledPotionIds.erase("bastion-potion");
  options.gateByLevel = true;
  options.herbloreLevel = 80;
  const HerbPotionsBlock& cadantine = blockOf(potionsTab(options), "cadantine");
  EXPECT_EQ(cadantine.choiceName, "Battlemage potion");
  ASSERT_EQ(cadantine.rows.size(), 3u);

  // Bastion and Battlemage share the top XP and keep table order.
  const PotionRow& bastion = cadantine.rows[0];
  EXPECT_EQ(bastion.potion->id, "bastion-potion");
  EXPECT_FALSE(bastion.enabled);
  EXPECT_EQ(bastion.pin, PinButton::None);
  EXPECT_EQ(bastion.switchLabel, "Enable Bastion potion");

  const PotionRow& battlemage = cadantine.rows[1];
  EXPECT_TRUE(battlemage.chosen);
  EXPECT_EQ(battlemage.pin, PinButton::Auto);
  EXPECT_EQ(battlemage.switchLabel, "Disable Battlemage potion");

  const PotionRow& superDefence = cadantine.rows[2];
  EXPECT_EQ(superDefence.levelBadge, "lv 66");
  EXPECT_EQ(superDefence.pin, PinButton::Use);

  options.herbloreLevel = 70;
  const HerbPotionsBlock& gated = blockOf(potionsTab(options), "cadantine");
  EXPECT_EQ(gated.choiceName, "Super defence");
  EXPECT_TRUE(gated.rows[1].locked);
  EXPECT_FALSE(gated.rows[1].enabled);
  EXPECT_EQ(gated.rows[1].pin, PinButton::None);
  // The only candidate is chosen without a pin: no button.
  EXPECT_EQ(gated.rows[2].pin, PinButton::None);
}

TEST(HerblorePotionsTab, AHerbWithEveryPotionDisabledGoesToMixology) {
  AllocationOptions options = defaults();
  options.enabledPotionIds.erase("attack-potion");
  const HerbPotionsBlock& guam = blockOf(potionsTab(options), "guam");
  EXPECT_FALSE(guam.choiceName);
  for (const PotionRow& row : guam.rows) EXPECT_FALSE(row.chosen);
}

}  // namespace
}  // namespace quillmere::herblore
