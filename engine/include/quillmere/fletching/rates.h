#pragma once

#include <optional>
#include <string>

#include "quillmere/fletching/data.h"

namespace quillmere::fletching {

// A flag counts only when it is true; the level is the player's Woodcutting
// level for the chop-during mode.
struct ValeTotemRateOptions {
  double woodcuttingLevel = woodcutting::WOODCUTTING_LEVEL_DEFAULT;
  std::string axe{woodcutting::AXE_DEFAULT};
  bool logBasket = LOG_BASKET_DEFAULT;
  bool fletchingKnife = FLETCHING_KNIFE_DEFAULT;
  bool bankedDecorations = FLETCH_DECORATIONS_DEFAULT;
};

// One hour with banked logs. Unrounded; the views round when they print.
struct ValeTotemRunRates {
  int totemsPerRun = 0;
  int logsPerRun = 0;
  int runSeconds = 0;
  double cycleSeconds = 0;
  double runsPerHour = 0;
  double xpPerRun = 0;
  double fletchingXpPerHour = 0;
};

// One hour chopping each run's logs in the valley.
struct ValeTotemSelfSufficientRates {
  int totemsPerRun = 0;
  int logsPerRun = 0;
  int runSeconds = 0;
  double cycleSeconds = 0;
  double runsPerHour = 0;
  double xpPerRun = 0;
  double fletchingXpPerHour = 0;
  bool woodcuttingEligible = false;
  double chopRatePerHour = 0;
  double gatherSecondsPerRun = 0;
  double logsChoppedPerHour = 0;
  double woodcuttingXpPerHour = 0;
};

struct ValeTotemRates {
  ValeTotemRunRates banked;
  std::optional<ValeTotemSelfSufficientRates> selfSufficient;  // none where the tree does not grow
};

ValeTotemRates computeValeTotemRates(const ValeTotemLog& log, const ValeTotemRateOptions& options);

}  // namespace quillmere::fletching
