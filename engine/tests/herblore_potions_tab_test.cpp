/*
 * Checks the view that potionsTab builds from the allocation options and an optional bank text.
 * Its chips sum up the enabled potions that share an ingredient category, and its herb blocks list
 * potion rows with their lock, pin button and switch. Each test edits a copy of the default
 * options, builds the tab again and picks a part of it with chipOf or blockOf. A missing part
 * throws, which fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "quillmere/herblore/potions_tab.h"

namespace quillmere::herblore {
namespace {

AllocationOptions defaults() {
  AllocationOptions options;
  options.enabledPotionIds = defaultEnabledPotionIds();
  return options;
}

// The reference points into tab. Callers that pass a temporary tab must copy the block in the same
// statement, as the tests do, or it would dangle.
const HerbPotionsBlock& blockOf(const PotionsTab& tab, std::string_view herbId) {
  for (const HerbPotionsBlock& block : tab.herbs) {
    if (block.herb->id == herbId) return block;
  }
  throw std::logic_error("no such herb");
}

// The result lives only as long as tab, so a chip taken from a temporary has to be copied or read
// at once.
const IngredientChip& chipOf(const PotionsTab& tab, std::string_view category) {
  for (const IngredientChip& chip : tab.chips) {
    if (chip.category == category) return chip;
  }
  throw std::logic_error("no such category");
}

TEST(HerblorePotionsTab, ChipsFollowTheEnabledPotionsOfTheirCategory) {
  AllocationOptions options = defaults();
  EXPECT_EQ(chipOf(potionsTab(options), "eye of newt").tooltip, "eye of newt: all enabled. Click to toggle.");
  // Removing one of the category's enabled potions leaves the chip mixed; removing attack-potion
  // as well turns it off.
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
  // Level 1 with gating on is the harshest setting, yet the chip has to stay on.
  options.herbloreLevel = 1;
  EXPECT_EQ(chipOf(potionsTab(options), "eye of newt").state, ChipState::On);
}

TEST(HerblorePotionsTab, RowsSortByXpWithLocksPinsAndSwitches) {
  AllocationOptions options = defaults();
  options.overrides.insert_or_assign("cadantine", "battlemage-potion");
  // Disabling Bastion while pinning Battlemage shows that a disabled potion keeps its row and its
  // place but loses its pin button.
  options.enabledPotionIds.erase("bastion-potion");
  options.gateByLevel = true;
  options.herbloreLevel = 80;
  const HerbPotionsBlock cadantine = blockOf(potionsTab(options), "cadantine");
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
  // The pinned row offers the way back to automatic choice, while an available row that isn't
  // chosen offers Use.
  EXPECT_EQ(battlemage.pin, PinButton::Auto);
  EXPECT_EQ(battlemage.switchLabel, "Disable Battlemage potion");

  const PotionRow& superDefence = cadantine.rows[2];
  EXPECT_EQ(superDefence.levelBadge, "lv 66");
  EXPECT_EQ(superDefence.pin, PinButton::Use);

  // Battlemage is open at 80 but locked at 70, so its pin no longer holds and the choice falls to
  // Super defence, which needs 66.
  options.herbloreLevel = 70;
  const HerbPotionsBlock gated = blockOf(potionsTab(options), "cadantine");
  EXPECT_EQ(gated.choiceName, "Super defence");
  EXPECT_TRUE(gated.rows[1].locked);
  // The potion is still in enabledPotionIds; the row reads as not enabled because the level locks
  // it.
  EXPECT_FALSE(gated.rows[1].enabled);
  EXPECT_EQ(gated.rows[1].pin, PinButton::None);
  // The only candidate is chosen without a pin: no button.
  EXPECT_EQ(gated.rows[2].pin, PinButton::None);
}

TEST(HerblorePotionsTab, AHerbWithEveryPotionDisabledGoesToMixology) {
  AllocationOptions options = defaults();
  options.enabledPotionIds.erase("attack-potion");
  const HerbPotionsBlock guam = blockOf(potionsTab(options), "guam");
  // No remaining candidate means no choice name at all, and no row may be marked as chosen.
  EXPECT_FALSE(guam.choiceName);
  for (const PotionRow& row : guam.rows) EXPECT_FALSE(row.chosen);
}

TEST(HerblorePotionsTab, OwnedSecondariesShowOnlyWhenLimitedWithABank) {
  // Two rows with different ids and spellings are one secondary: 229 + 1 = 230.
  const std::string bank = "231\tSnape grass\t229\n232\tSNAPE GRASS\t1\n207\tGrimy ranarr weed\t5\n";
  // Flattens each row to its potion id and owned text, with "-" for no value, so one comparison
  // covers both order and content.
  const auto ownedTexts = [](const PotionsTab& tab, std::string_view herbId) {
    std::vector<std::string> texts;
    for (const PotionRow& row : blockOf(tab, herbId).rows)
      texts.push_back(std::string(row.potion->id) + " " + row.secondaryOwned.value_or("-"));
    return texts;
  };
  AllocationOptions options = defaults();
  options.limitBySecondaries = true;
  // Fishing potion shares snape grass with Prayer potion; absent secondaries read 0.
  EXPECT_EQ(ownedTexts(potionsTab(options, bank), "ranarr"),
            (std::vector<std::string>{"prayer-potion 230 in bank", "defence-potion 0 in bank"}));
  EXPECT_EQ(ownedTexts(potionsTab(options, bank), "avantoe"),
            (std::vector<std::string>{"hunter-potion 0 in bank", "super-energy 0 in bank",
                                      "fishing-potion 230 in bank"}));
  // Without a bank there is nothing to count, and with the limit off nothing is shown.
  for (const std::string_view blank : {std::string_view(), std::string_view(" \n\t ")})
    EXPECT_EQ(ownedTexts(potionsTab(options, blank), "ranarr"),
              (std::vector<std::string>{"prayer-potion -", "defence-potion -"}));
  // The same bank is passed again, so the missing counts can come only from the switch.
  options.limitBySecondaries = false;
  EXPECT_EQ(ownedTexts(potionsTab(options, bank), "ranarr"),
            (std::vector<std::string>{"prayer-potion -", "defence-potion -"}));
}

}  // namespace
}  // namespace quillmere::herblore
