/*
 * Holds the inputs and results of the Vale Totems rate calculation. One call takes a log and the
 * player's options and returns the banked figures together with, where the tree grows, the
 * chop-during ones. The options carry no supply mode, so a caller picks or compares modes
 * afterwards. Each result struct pairs its members with string keys in fields(), so a new member
 * stays out of that list until it is added there too.
 */
#pragma once

#include <optional>
#include <string>

#include "quillmere/core/fields.h"
#include "quillmere/fletching/data.h"

namespace quillmere::fletching {

// A flag counts only when it is true; the level is the player's Woodcutting
// level for the chop-during mode.
struct ValeTotemRateOptions {
  // A plain double with no range enforced by this struct; the 1..99 clamp belongs to
  // fletchingWoodcuttingLevel in the settings.
  double woodcuttingLevel = FLETCHING_WOODCUTTING_LEVEL_DEFAULT;
  std::string axe{woodcutting::AXE_DEFAULT};
  bool logBasket = LOG_BASKET_DEFAULT;
  bool fletchingKnife = FLETCHING_KNIFE_DEFAULT;
  // Concerns banked runs only, since chop-during mode includes the decorations regardless.
  // FletchingSettings calls it fletchDecorations and starts from the same default constant.
  bool bankedDecorations = FLETCH_DECORATIONS_DEFAULT;
};

// One hour with banked logs. Unrounded; the views round when they print.
struct ValeTotemRunRates {
  // With the log basket a run builds 8 totems at 5 logs each, 40 logs; without it 5 totems, 25
  // logs.
  int totemsPerRun = 0;
  int logsPerRun = 0;
  int runSeconds = 0;
  double cycleSeconds = 0;
  double runsPerHour = 0;
  double xpPerRun = 0;
  double fletchingXpPerHour = 0;

  static constexpr auto fields() {
    return fieldList(field("totemsPerRun", &ValeTotemRunRates::totemsPerRun),
                     field("logsPerRun", &ValeTotemRunRates::logsPerRun),
                     field("runSeconds", &ValeTotemRunRates::runSeconds),
                     field("cycleSeconds", &ValeTotemRunRates::cycleSeconds),
                     field("runsPerHour", &ValeTotemRunRates::runsPerHour),
                     field("xpPerRun", &ValeTotemRunRates::xpPerRun),
                     field("fletchingXpPerHour", &ValeTotemRunRates::fletchingXpPerHour));
  }
};

// One hour chopping each run's logs in the valley.
struct ValeTotemSelfSufficientRates {
  // The first seven members repeat ValeTotemRunRates with the same names and keys; keep the two in
  // step.
  int totemsPerRun = 0;
  int logsPerRun = 0;
  int runSeconds = 0;
  double cycleSeconds = 0;
  double runsPerHour = 0;
  double xpPerRun = 0;
  double fletchingXpPerHour = 0;
  // False differs from an absent result: the tree does grow in the valley, but the player cannot
  // cut it yet.
  bool woodcuttingEligible = false;
  double chopRatePerHour = 0;
  double gatherSecondsPerRun = 0;
  double logsChoppedPerHour = 0;
  double woodcuttingXpPerHour = 0;

  static constexpr auto fields() {
    using Rates = ValeTotemSelfSufficientRates;
    return fieldList(field("totemsPerRun", &Rates::totemsPerRun), field("logsPerRun", &Rates::logsPerRun),
                     field("runSeconds", &Rates::runSeconds), field("cycleSeconds", &Rates::cycleSeconds),
                     field("runsPerHour", &Rates::runsPerHour), field("xpPerRun", &Rates::xpPerRun),
                     field("fletchingXpPerHour", &Rates::fletchingXpPerHour),
                     field("woodcuttingEligible", &Rates::woodcuttingEligible),
                     field("chopRatePerHour", &Rates::chopRatePerHour),
                     field("gatherSecondsPerRun", &Rates::gatherSecondsPerRun),
                     field("logsChoppedPerHour", &Rates::logsChoppedPerHour),
                     field("woodcuttingXpPerHour", &Rates::woodcuttingXpPerHour));
  }
};

struct ValeTotemRates {
  ValeTotemRunRates banked;
  std::optional<ValeTotemSelfSufficientRates> selfSufficient;  // none where the tree does not grow

  static constexpr auto fields() {
    return fieldList(field("banked", &ValeTotemRates::banked),
                     field("selfSufficient", &ValeTotemRates::selfSufficient));
  }
};

ValeTotemRates computeValeTotemRates(const ValeTotemLog& log, const ValeTotemRateOptions& options);

}  // namespace quillmere::fletching
