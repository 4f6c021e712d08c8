#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/fletching/data.h"
#include "quillmere/fletching/settings.h"

namespace quillmere::fletching {

// Texts of the Vale Totems table. "·" is U+00B7, "—" U+2014, "→" U+2192,
// "×" U+00D7, "≈" U+2248.

// The figures written out in the texts below; these keep them honest.
static_assert(VALE_TOTEMS_FLETCHING_REQUIREMENT == 20, "update the requirement in the texts below");
static_assert(BANKING_SECONDS_PER_RUN == 50 && RUN_SECONDS_FULL == 270, "update the run figures below");
static_assert(DECORATION_ITEMS_PER_TOTEM == 4, "update the decoration count below");

inline constexpr std::string_view VALE_TOTEMS_CARD_DESCRIPTION =
    "One row per log in fixed oak \u2192 redwood order, with the logs consumed and hours run to reach your "
    "target level. Building totems requires the Vale Totems miniquest and 20 Fletching.";

struct ValeTotemsSupplyModeOption {
  std::string_view id;
  std::string_view label;

  static constexpr auto fields() {
    return fieldList(field("id", &ValeTotemsSupplyModeOption::id),
                     field("label", &ValeTotemsSupplyModeOption::label));
  }
};

inline constexpr std::string_view SUPPLY_MODE_GROUP_LABEL = "Log supply mode";
inline constexpr std::array VALE_TOTEMS_SUPPLY_MODE_OPTIONS = {
    ValeTotemsSupplyModeOption{SUPPLY_MODE_BANKED, "Logs already banked"},
    ValeTotemsSupplyModeOption{SUPPLY_MODE_SELF_SUFFICIENT, "Chop during the activity"},
};

// The table's columns in order; the chop-during columns show in that mode only.
struct ValeTotemsColumn {
  std::string_view id;
  std::string_view label;
  bool selfSufficientOnly = false;

  static constexpr auto fields() {
    return fieldList(field("id", &ValeTotemsColumn::id), field("label", &ValeTotemsColumn::label),
                     field("selfSufficientOnly", &ValeTotemsColumn::selfSufficientOnly));
  }
};

inline constexpr std::array VALE_TOTEMS_COLUMNS = {
    ValeTotemsColumn{"log", "Log"},
    ValeTotemsColumn{"xpPerRun", "XP/run"},
    ValeTotemsColumn{"cycleSeconds", "Cycle"},
    ValeTotemsColumn{"runsPerHour", "Runs/h"},
    ValeTotemsColumn{"gatherSecondsPerRun", "Gather/run", true},
    ValeTotemsColumn{"fletchingXpPerHour", "Fletching XP/h"},
    ValeTotemsColumn{"woodcuttingXpPerHour", "Woodcutting XP/h", true},
    ValeTotemsColumn{"logsToTarget", "Logs"},
    ValeTotemsColumn{"hoursToTarget", "Hours"},
};

inline constexpr std::string_view FLETCHING_KNIFE_BADGE_LABEL = "fletching knife: on";
inline constexpr std::string_view DECORATIONS_BADGE_LABEL = "decorations en route: on";
inline constexpr std::string_view BANKING_BADGE_LABEL = "+50 s banking/run";

// Where the tree does not grow in the valley: wide screens, narrow screens.
inline constexpr std::string_view BANKED_ONLY_BADGE_LABEL =
    "no choppable redwoods in the valley, banked only";
inline constexpr std::string_view BANKED_ONLY_BADGE_NARROW_LABEL = "banked only";

inline constexpr std::string_view SELF_SUFFICIENT_NOTE =
    "the wiki publishes no XP/h for this mode, so it is modeled from wiki chop mechanics at the ideal "
    "continuous rate; real rates lose roughly 5 to 20% to tree falls and respawns (worst for magic)";

inline constexpr std::string_view DOWNTIME_CAVEAT_LINE =
    "Chop rates assume ideal continuous rolling \u2014 real rates lose ~5% (yew) to ~18% (magic) to tree "
    "falls and respawns, and from yew up runs also wait on totem degradation. The valley has 2 oaks \u00b7 "
    "15 "
    "willows \u00b7 many maples \u00b7 2 yews \u00b7 4 magic trees.";

inline constexpr std::string_view BANKING_CALIBRATION_LINE =
    "Banked runs add 50 s of banking per run \u2014 calibrated so the 270 s full run reproduces the wiki's "
    "observed 90 totems/h (its Strategies page elsewhere assumes 115/h \u2014 a wiki inconsistency).";

inline constexpr std::string_view NOT_MODELED_LINE =
    "Not modeled: ent trails (+15% XP), wrong-spirit penalties (assumed zero), and Construction side XP "
    "(\u2248 1 \u00d7 your Construction level per totem).";

inline constexpr std::string_view WIKI_RANGES_LINE =
    "The wiki's XP/h ranges apply to the decorations-off banked default; fletching decorations en route "
    "intentionally exceeds them.";

inline constexpr std::string_view VALE_TOTEMS_DATA_SOURCE_LINE =
    "Totem XP, decoration XP, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live "
    "lookups.";
static_assert(VALE_TOTEMS_DATA_SOURCE_LINE.find(VALE_TOTEMS_DATA_VERIFIED_DATE) != std::string_view::npos);

std::string formatHours(double hours);

// "320 s": whole seconds.
std::string formatSeconds(double seconds);

// "full run: 8 totems · 40 logs" or "partial run: 5 totems · 25 logs"
std::string runShapeChipLabel(bool logBasket);

// "the full run drops 270 s → 250 s" or "the partial run drops 180 s → 160 s"
std::string knifeRunSecondsLabel(bool logBasket);

// "Fletching knife: the full run drops 270 s → 250 s. It speeds …"
std::string fletchingKnifeFootnote(bool logBasket);

// How decoration XP is counted in a supply mode, with decorations on or off.
std::string decorationBasisLine(std::string_view supplyMode, bool decorationsOn);

// "Woodcutting 60 · rune axe (dragon needs 61)", at the settings' own
// Woodcutting level and axe.
std::string effectiveAxeChipLabel(const FletchingSettings& settings);

// "Dragon axe needs Woodcutting 61 — using the rune axe until then.", or
// nothing when the chosen axe is in use or is not an axe at all.
std::optional<std::string> axeFallbackNote(const FletchingSettings& settings);

// "Crystal axe (Woodcutting 71) — needs Song of the Elves + 50 Agility"
std::string woodcuttingAxeOptionLabel(const woodcutting::WoodcuttingAxe& axe);

// An entry of the dialog's axe list: every Woodcutting axe in table order.
struct FletchingAxeOption {
  std::string_view id;
  std::string label;

  static constexpr auto fields() {
    return fieldList(field("id", &FletchingAxeOption::id), field("label", &FletchingAxeOption::label));
  }
};

std::vector<FletchingAxeOption> fletchingAxeOptions();

// "Fletching 20": a log's requirement, under its name and as its badge.
std::string valeTotemLogFletchingLabel(const ValeTotemLog& log);

// "Woodcutting 15": the log's tree requirement.
std::string valeTotemLogWoodcuttingLabel(const ValeTotemLog& log);

// The badges after the run-shape chip: knife, decorations (banked only) and
// banking (banked only), as the settings turn them on.
std::vector<std::string> valeTotemsChipLabels(const FletchingSettings& settings);

// The banners above the table; each is absent while its condition is false.
std::optional<std::string> targetReachedBanner(const FletchingSettings& settings);
std::optional<std::string> fletchingRequirementBanner(const FletchingSettings& settings);

}  // namespace quillmere::fletching
