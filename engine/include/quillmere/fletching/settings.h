#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quillmere/core/fields.h"
#include "quillmere/fletching/data.h"
#include "quillmere/fletching/rates.h"

namespace quillmere::fletching {

// The shared state of the Fletching pages, as the settings store holds it.
// The Woodcutting level and axe are this tool's own, not the Woodcutting
// pages' settings.
struct FletchingSettings {
  double currentLevel = FLETCHING_LEVEL_DEFAULT;
  std::optional<double> currentXp;  // null until the player types an exact XP
  bool xpMode = false;
  double targetLevel = FLETCHING_TARGET_LEVEL_DEFAULT;
  std::string supplyMode{SUPPLY_MODE_DEFAULT};
  double woodcuttingLevel = FLETCHING_WOODCUTTING_LEVEL_DEFAULT;
  std::string axe{woodcutting::AXE_DEFAULT};
  bool logBasket = LOG_BASKET_DEFAULT;
  bool fletchingKnife = FLETCHING_KNIFE_DEFAULT;
  bool fletchDecorations = FLETCH_DECORATIONS_DEFAULT;

  static constexpr auto fields() {
    using S = FletchingSettings;
    return fieldList(field("currentLevel", &S::currentLevel), field("currentXp", &S::currentXp),
                     field("xpMode", &S::xpMode), field("targetLevel", &S::targetLevel),
                     field("supplyMode", &S::supplyMode), field("woodcuttingLevel", &S::woodcuttingLevel),
                     field("axe", &S::axe), field("logBasket", &S::logBasket),
                     field("fletchingKnife", &S::fletchingKnife),
                     field("fletchDecorations", &S::fletchDecorations));
  }
};

// The XP the exact-XP box shows: the stored XP (floored, clamped to
// 0..XP_INPUT_MAX), or the current level's XP while none is stored.
double fletchingXpBoxValue(const FletchingSettings& settings);

// The exact XP in XP mode when one is stored, else the XP of the current level.
double currentFletchingExperience(const FletchingSettings& settings);

int currentFletchingLevel(const FletchingSettings& settings);

// The target level floored and clamped to 1..99; 90 (the default) when unreadable.
int fletchingTargetLevel(const FletchingSettings& settings);

bool targetReached(const FletchingSettings& settings);

// "banked" or "selfSufficient"; anything else counts as the default "banked".
std::string_view valeTotemsSupplyMode(std::string_view supplyMode);

bool isSelfSufficient(std::string_view supplyMode);

// The Woodcutting level floored and clamped to 1..99; 75 (the default) when unreadable.
int fletchingWoodcuttingLevel(const FletchingSettings& settings);

// The axe in hand for the chop-during mode, at the settings' own Woodcutting level.
std::string_view effectiveFletchingAxeId(const FletchingSettings& settings);

ValeTotemRateOptions valeTotemRateOptions(const FletchingSettings& settings);

}  // namespace quillmere::fletching
