#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quillmere/core/fields.h"
#include "quillmere/core/xp.h"
#include "quillmere/fletching/data.h"
#include "quillmere/fletching/settings.h"

namespace quillmere::fletching {

// Texts of the Fletching settings dialog. "×" is U+00D7.
static_assert(XP_INPUT_MAX == 200000000, "update the XP hint below");
static_assert(TOTEMS_PER_RUN_FULL == 8 && TOTEMS_PER_RUN_PARTIAL == 5 && LOGS_PER_TOTEM == 5,
              "update the log basket hint below");
static_assert(DECORATION_ITEMS_PER_TOTEM == 4, "update the decorations hint below");

inline constexpr std::string_view CURRENT_XP_HINT =
    "0 to 200,000,000; exact XP wins over the level while this mode is on.";

inline constexpr std::string_view LOG_BASKET_HINT =
    "Carries 28 extra logs, so a full run builds all 8 totems (40 logs); without one, inventory space only "
    "covers a partial run of 5 totems (25 logs).";

inline constexpr std::string_view FLETCH_DECORATIONS_BANKED_HINT =
    "Adds 4 \u00d7 shortbow (u) XP per totem. Off matches the wiki's headline banked rates (pre-fletched "
    "decorations withdrawn from the bank).";
inline constexpr std::string_view FLETCH_DECORATIONS_SELF_SUFFICIENT_HINT =
    "Decorations are always included in chop-during mode.";

inline constexpr std::string_view CRYSTAL_AXE_LINE = "Crystal is slightly faster if you own one.";
inline constexpr std::string_view CHOP_DURING_ONLY_LINE = "Used in chop-during mode only.";

// What the dialog's tabs show that depends on the settings.
struct FletchingSettingsDialog {
  // Levels tab, XP mode: the box shows the exact XP, or the current level's
  // XP while none is stored, and "= level 20" beside its label.
  double shownXp = 0;
  std::string shownXpLevelLabel;
  // Vale Totems tab.
  std::string fletchingKnifeHint;
  std::string fletchDecorationsHint;
  bool fletchDecorationsLocked = false;  // chop-during: switch disabled, row dimmed
  bool woodcuttingDimmed = false;        // banked: the group is dimmed but stays editable
  std::optional<std::string> axeFallbackNote;
  std::optional<std::string> chopDuringOnlyLine;

  static constexpr auto fields() {
    using D = FletchingSettingsDialog;
    return fieldList(field("shownXp", &D::shownXp), field("shownXpLevelLabel", &D::shownXpLevelLabel),
                     field("fletchingKnifeHint", &D::fletchingKnifeHint),
                     field("fletchDecorationsHint", &D::fletchDecorationsHint),
                     field("fletchDecorationsLocked", &D::fletchDecorationsLocked),
                     field("woodcuttingDimmed", &D::woodcuttingDimmed),
                     field("axeFallbackNote", &D::axeFallbackNote),
                     field("chopDuringOnlyLine", &D::chopDuringOnlyLine));
  }
};

// "Speeds the fletching actions only: the full run drops 270 s → 250 s. …"
std::string fletchingKnifeHint(bool logBasket);

FletchingSettingsDialog fletchingSettingsDialog(const FletchingSettings& settings);

}  // namespace quillmere::fletching
