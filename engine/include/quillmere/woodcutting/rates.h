#pragma once

#include <string>
#include <string_view>

#include "quillmere/core/fields.h"
#include "quillmere/woodcutting/data.h"

namespace quillmere::woodcutting {

// A flag counts only when it is true; the level is the player's base level.
struct WoodcuttingRateOptions {
  double woodcuttingLevel = WOODCUTTING_CURRENT_LEVEL_DEFAULT;
  std::string axe{AXE_DEFAULT};
  bool inGuild = false;
  bool lumberjackOutfit = false;
  bool fellingAxeRations = false;
};

// Unrounded; the views round when they print.
struct WoodcuttingTreeRates {
  bool eligible = false;
  bool guildAvailable = false;
  int effectiveLevel = 1;
  double successProbability = 0;
  double chopRatePerHour = 0;
  double keptLogsPerHour = 0;
  double xpPerChop = 0;
  double xpPerHour = 0;

  static constexpr auto fields() {
    return fieldList(field("eligible", &WoodcuttingTreeRates::eligible),
                     field("guildAvailable", &WoodcuttingTreeRates::guildAvailable),
                     field("effectiveLevel", &WoodcuttingTreeRates::effectiveLevel),
                     field("successProbability", &WoodcuttingTreeRates::successProbability),
                     field("chopRatePerHour", &WoodcuttingTreeRates::chopRatePerHour),
                     field("keptLogsPerHour", &WoodcuttingTreeRates::keptLogsPerHour),
                     field("xpPerChop", &WoodcuttingTreeRates::xpPerChop),
                     field("xpPerHour", &WoodcuttingTreeRates::xpPerHour));
  }
};

struct WoodcuttingLogsToTarget {
  // Successful chops; with rations 0.8 times as many logs are kept.
  double logsToTarget = 0;
  double hoursToTarget = 0;

  static constexpr auto fields() {
    return fieldList(field("logsToTarget", &WoodcuttingLogsToTarget::logsToTarget),
                     field("hoursToTarget", &WoodcuttingLogsToTarget::hoursToTarget));
  }
};

struct WoodcuttingGather {
  double hoursToGather = 0;
  double successfulChops = 0;
  double xpGained = 0;

  static constexpr auto fields() {
    return fieldList(field("hoursToGather", &WoodcuttingGather::hoursToGather),
                     field("successfulChops", &WoodcuttingGather::successfulChops),
                     field("xpGained", &WoodcuttingGather::xpGained));
  }
};

// The best axe the player can wield at `level`, not above the chosen one; an
// unknown id is taken as the dragon axe.
std::string_view resolveEffectiveWoodcuttingAxe(double level, std::string_view axeId);

// The chance that one roll yields a log, at a level that may include the
// guild boost (up to 106). An unknown axe reads the dragon pair; an unknown
// tree has no chance at all.
double woodcuttingSuccessChance(double level, std::string_view axeId, std::string_view treeId);

WoodcuttingTreeRates calculateWoodcuttingTreeRates(const WoodcuttingTree& tree,
                                                   const WoodcuttingRateOptions& options);

WoodcuttingLogsToTarget calculateWoodcuttingLogsToTarget(const WoodcuttingTree& tree,
                                                         double currentExperience, double targetLevel,
                                                         const WoodcuttingRateOptions& options);

// `quantity` counts kept logs.
WoodcuttingGather calculateWoodcuttingHoursToGather(const WoodcuttingTree& tree, double quantity,
                                                    const WoodcuttingRateOptions& options);

}  // namespace quillmere::woodcutting
