#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quillmere/core/fields.h"
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/rates.h"

namespace quillmere::woodcutting {

// The shared state of both Woodcutting pages, as the settings store holds it.
struct WoodcuttingSettings {
  double currentLevel = WOODCUTTING_CURRENT_LEVEL_DEFAULT;
  std::optional<double> currentXp;  // null until the player types an exact XP
  bool xpMode = false;
  double targetLevel = 99;
  std::string axe{AXE_DEFAULT};
  bool inGuild = true;
  bool lumberjackOutfit = false;
  bool fellingAxeRations = false;
  double gatherQuantity = GATHER_QUANTITY_DEFAULT;

  static constexpr auto fields() {
    return fieldList(field("currentLevel", &WoodcuttingSettings::currentLevel),
                     field("currentXp", &WoodcuttingSettings::currentXp),
                     field("xpMode", &WoodcuttingSettings::xpMode),
                     field("targetLevel", &WoodcuttingSettings::targetLevel),
                     field("axe", &WoodcuttingSettings::axe), field("inGuild", &WoodcuttingSettings::inGuild),
                     field("lumberjackOutfit", &WoodcuttingSettings::lumberjackOutfit),
                     field("fellingAxeRations", &WoodcuttingSettings::fellingAxeRations),
                     field("gatherQuantity", &WoodcuttingSettings::gatherQuantity));
  }
};

// The exact XP in XP mode when one is stored (floored, clamped to
// 0..XP_INPUT_MAX), else the XP of the current level.
double currentWoodcuttingExperience(const WoodcuttingSettings& settings);

int currentWoodcuttingLevel(const WoodcuttingSettings& settings);

std::string_view effectiveWoodcuttingAxeId(const WoodcuttingSettings& settings);

// The options both pages feed the rate functions.
WoodcuttingRateOptions woodcuttingRateOptions(const WoodcuttingSettings& settings);

// The target level floored and clamped to 1..99; 99 (the default) when unreadable.
int woodcuttingTargetLevel(const WoodcuttingSettings& settings);

bool targetReached(const WoodcuttingSettings& settings);

}  // namespace quillmere::woodcutting
