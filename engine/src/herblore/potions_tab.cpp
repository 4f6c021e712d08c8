/*
 * Builds the potions tab from the allocation options and the bank text: a toggle chip per
 * secondary category and a block of potion rows per herb. potionsTab runs chipOf and blockOf over
 * the fixed tables and hands the blocks one shared set of owned secondary counts, or null. The
 * options are read and never changed here.
 */
#include "quillmere/herblore/potions_tab.h"

#include "js_text.h"
#include "quillmere/core/format.h"
#include "quillmere/core/sort_by.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/labels.h"

namespace quillmere::herblore {
namespace {

IngredientChip chipOf(std::string_view category, const PotionIdSet& enabled) {
  bool any = false;
  bool all = true;
  for (const Potion& potion : POTIONS) {
    if (potion.secondaryCategory != category) continue;
    const bool on = enabled.contains(potion.id);
    any = any || on;
    all = all && on;
  }
  // Off needs no potion on and On needs no potion off, so one enabled out of three gives Mixed.
  const ChipState state = all ? ChipState::On : any ? ChipState::Mixed : ChipState::Off;
  const std::string_view summary = state == ChipState::On    ? "all enabled"
                                   : state == ChipState::Off ? "all disabled"
                                                             : "some enabled";
  return {category, state, std::string(category) + ": " + std::string(summary) + ". Click to toggle."};
}

HerbPotionsBlock blockOf(const Herb& herb, const AllocationOptions& options, const SecondaryCounts* owned) {
  HerbPotionsBlock block{&herb, std::nullopt, {}};
  const Potion* choice = chooseBestPotion(herb.id, options);
  if (choice != nullptr) block.choiceName = choice->name;
  const auto pin = options.overrides.find(herb.id);
  // A pin counts only if it names the potion that was really chosen. If chooseBestPotion settled
  // on another one, the chosen row offers no Auto button.
  const bool pinned = choice != nullptr && pin != options.overrides.end() && pin->second == choice->id;

  const auto potions = potionsByHerb(herb.id);
  for (const Potion* potion : potions) {
    PotionRow row;
    row.potion = potion;
    row.locked = options.gateByLevel && potion->level > options.herbloreLevel;
    const bool enabled = options.enabledPotionIds.contains(potion->id);
    // A level-locked potion shows as disabled even when its id is in the enabled set.
    row.enabled = enabled && !row.locked;
    row.chosen = potion == choice;
    // A herb with a single potion has nothing to choose between, so its row keeps the default pin
    // state.
    if (row.enabled && potions.size() > 1) {
      row.pin = !row.chosen ? PinButton::Use : pinned ? PinButton::Auto : PinButton::None;
    }
    row.switchLabel = std::string(row.enabled ? "Disable " : "Enable ") + std::string(potion->name);
    row.levelBadge = "lv " + formatInteger(potion->level);
    if (!potion->baseNote.empty()) {
      row.baseTooltip = "Uses a " + std::string(potion->baseNote) + " instead of a vial of water.";
    }
    if (owned != nullptr) row.secondaryOwned = secondaryOwnedLabel(ownedCount(*owned, potion->secondary));
    block.rows.push_back(std::move(row));
  }
  // The sort is stable, so potions with equal xp stay in potionsByHerb order.
  stableSortBy(block.rows, SortOrder::Descending, [](const PotionRow& row) { return row.potion->xp; });
  return block;
}

}  // namespace

std::string_view enumKey(ChipState state) {
  return state == ChipState::On ? "on" : state == ChipState::Off ? "off" : "mixed";
}

std::string_view enumKey(PinButton button) {
  return button == PinButton::Use ? "use" : button == PinButton::Auto ? "auto" : "none";
}

PotionsTab potionsTab(const AllocationOptions& options, std::string_view bankText) {
  std::optional<SecondaryCounts> owned;
  // With the limit off or blank bank text, owned stays empty and the rows carry no owned label,
  // which differs from a label for a count of zero.
  if (options.limitBySecondaries && !js_text::trim(bankText).empty()) owned = parseBank(bankText).secondaries;
  PotionsTab tab;
  for (std::string_view category : SECONDARY_CATEGORIES)
    tab.chips.push_back(chipOf(category, options.enabledPotionIds));
  for (const Herb& herb : HERBS) tab.herbs.push_back(blockOf(herb, options, owned ? &*owned : nullptr));
  return tab;
}

}  // namespace quillmere::herblore
