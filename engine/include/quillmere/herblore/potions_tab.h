#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/allocation.h"

namespace quillmere::herblore {

// The Potions tab of the herblore settings dialog: the ingredient chips and
// one block per herb, as the tab shows them for the current settings.

enum class ChipState { On, Off, Mixed };
std::string_view enumKey(ChipState state);  // "on", "off", "mixed"

struct IngredientChip {
  std::string_view category;
  ChipState state = ChipState::On;
  std::string tooltip;  // "eye of newt: all enabled. Click to toggle."

  static constexpr auto fields() {
    using R = IngredientChip;
    return fieldList(field("category", &R::category), field("state", &R::state),
                     field("tooltip", &R::tooltip));
  }
};

enum class PinButton { None, Use, Auto };
std::string_view enumKey(PinButton button);  // "none", "use", "auto"

struct PotionRow {
  const Potion* potion = nullptr;
  bool enabled = false;  // the switch is on: enabled and not locked
  bool locked = false;   // gating is on and the potion is above the Herblore level
  bool chosen = false;
  PinButton pin = PinButton::None;
  std::string switchLabel;                    // "Disable Attack potion" or "Enable Attack potion"
  std::string levelBadge;                     // "lv 3"
  std::optional<std::string> baseTooltip;     // "Uses a … instead of a vial of water."
  std::optional<std::string> secondaryOwned;  // "229 in bank": limited by secondaries, with a bank

  static constexpr auto fields() {
    using R = PotionRow;
    return fieldList(field<R>("potionId", [](const R& r) { return r.potion->id; }),
                     field<R>("name", [](const R& r) { return r.potion->name; }),
                     field<R>("secondary", [](const R& r) { return r.potion->secondary; }),
                     field<R>("questLocked", [](const R& r) { return !r.potion->questLocked.empty(); }),
                     field("enabled", &R::enabled), field("locked", &R::locked), field("chosen", &R::chosen),
                     field("pin", &R::pin), field("switchLabel", &R::switchLabel),
                     field("levelBadge", &R::levelBadge), field("baseTooltip", &R::baseTooltip),
                     field("secondaryOwned", &R::secondaryOwned));
  }
};

struct HerbPotionsBlock {
  const Herb* herb = nullptr;
  std::optional<std::string_view> choiceName;  // null: the herb goes to Mixology
  std::vector<PotionRow> rows;                 // most XP first, ties in table order

  static constexpr auto fields() {
    using R = HerbPotionsBlock;
    return fieldList(field<R>("herbId", [](const R& r) { return r.herb->id; }),
                     field<R>("herbName", [](const R& r) { return r.herb->name; }),
                     field("choiceName", &R::choiceName), field("rows", &R::rows));
  }
};

struct PotionsTab {
  std::vector<IngredientChip> chips;    // SECONDARY_CATEGORIES order
  std::vector<HerbPotionsBlock> herbs;  // HERBS order

  static constexpr auto fields() {
    return fieldList(field("chips", &PotionsTab::chips), field("herbs", &PotionsTab::herbs));
  }
};

// With the limit by secondaries on and a bank pasted (not blank), each row
// shows the bank's count of its secondary.
PotionsTab potionsTab(const AllocationOptions& options, std::string_view bankText = {});

}  // namespace quillmere::herblore
