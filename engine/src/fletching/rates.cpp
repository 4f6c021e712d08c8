/*
 * Computes hourly Vale Totems rates for one log, once with supplies from the bank and, where the
 * log grows in the valley, once with the logs chopped during the run. Both start from the same run
 * shape and differ in what they add to its time: a fixed banking stop or an estimated gathering
 * time. Runs per hour follow from that cycle, and XP per hour from the runs. Results that are not
 * finite are stored as 0.
 */
#include "quillmere/fletching/rates.h"

#include <cmath>

#include "quillmere/core/clamp.h"
#include "quillmere/core/numbers.h"
#include "quillmere/core/xp.h"
#include "quillmere/woodcutting/rates.h"

namespace quillmere::fletching {
namespace {

constexpr double SECONDS_PER_HOUR = 3600;

// The part of a run that both supply modes share; seconds excludes banking and gathering.
struct RunShape {
  int totems;
  int logs;
  int seconds;
};

// The basket sets the totem count and, together with the knife, the run time. The knife changes
// only the time, never the number of totems or logs.
RunShape runShape(const ValeTotemRateOptions& options) {
  const bool full = options.logBasket;
  const int totems = full ? TOTEMS_PER_RUN_FULL : TOTEMS_PER_RUN_PARTIAL;
  const int seconds = full ? (options.fletchingKnife ? RUN_SECONDS_FULL_WITH_KNIFE : RUN_SECONDS_FULL)
                           : (options.fletchingKnife ? RUN_SECONDS_PARTIAL_WITH_KNIFE : RUN_SECONDS_PARTIAL);
  return {totems, totems * LOGS_PER_TOTEM, seconds};
}

// Totem and decoration XP are whole tenths; summing tenths keeps the run's XP
// the nearest double to its exact value.
double xpPerRun(const ValeTotemLog& log, int totems, bool withDecorations) {
  // The division by 10 comes last, after whole numbers have been multiplied. For 12.3 XP per
  // totem, 5 totems and no decorations: 123 * 5 / 10 = 61.5.
  const double totemTenths = std::round(log.xpPerTotem * 10);
  const double decorationTenths =
      withDecorations ? DECORATION_ITEMS_PER_TOTEM * std::round(log.decorationItemXp * 10) : 0;
  return totems * (totemTenths + decorationTenths) / 10;
}

ValeTotemRunRates bankedRates(const ValeTotemLog& log, const RunShape& run, bool decorations) {
  ValeTotemRunRates rates;
  rates.totemsPerRun = run.totems;
  rates.logsPerRun = run.logs;
  rates.runSeconds = run.seconds;
  // Banking is paid once per run, whatever its size. A cycle of 120 s would give 30 runs per hour.
  rates.cycleSeconds = run.seconds + BANKING_SECONDS_PER_RUN;
  rates.runsPerHour = finiteOrZero(SECONDS_PER_HOUR / rates.cycleSeconds);
  rates.xpPerRun = finiteOrZero(xpPerRun(log, run.totems, decorations));
  rates.fletchingXpPerHour = finiteOrZero(rates.runsPerHour * rates.xpPerRun);
  return rates;
}

ValeTotemSelfSufficientRates selfSufficientRates(const ValeTotemLog& log, const RunShape& run,
                                                 const ValeTotemRateOptions& options) {
  const int level = clampInteger(options.woodcuttingLevel, 1, MAX_LEVEL, FLETCHING_WOODCUTTING_LEVEL_DEFAULT);
  // An unknown id is replaced by the default before the level check, so the resolver receives an
  // axe from the table.
  const std::string_view chosen =
      woodcutting::findWoodcuttingAxe(options.axe) ? std::string_view(options.axe) : woodcutting::AXE_DEFAULT;
  const std::string_view axe = woodcutting::resolveEffectiveWoodcuttingAxe(level, chosen);
  // The plain level: no guild boost, outfit or rations in the valley.
  const double chance = woodcutting::woodcuttingSuccessChance(level, axe, log.id);

  // Kept unfiltered until the end, so that a chop rate of 0 gives no runs
  // rather than a run with no gathering.
  const double chopRate = woodcutting::ROLLS_PER_HOUR * chance;
  // At 400 logs per hour, 40 logs take 360 s. A chop rate of 0 makes this infinite, which makes
  // runsPerHour 0.
  const double gatherSeconds = SECONDS_PER_HOUR * run.logs / chopRate;
  const double cycleSeconds = run.seconds + gatherSeconds;
  const double runsPerHour = SECONDS_PER_HOUR / cycleSeconds;

  ValeTotemSelfSufficientRates rates;
  rates.totemsPerRun = run.totems;
  rates.logsPerRun = run.logs;
  rates.runSeconds = run.seconds;
  // With an infinite gathering time this stores 0, so a cycle of 0 seconds here means no runs, not
  // instant ones.
  rates.cycleSeconds = finiteOrZero(cycleSeconds);
  rates.runsPerHour = finiteOrZero(runsPerHour);
  // Decorations are always carved while chopping: there is no bank to hold them.
  rates.xpPerRun = finiteOrZero(xpPerRun(log, run.totems, true));
  rates.fletchingXpPerHour = finiteOrZero(rates.runsPerHour * rates.xpPerRun);
  // A flag beside the rates, not a gate: the other fields are filled in even when the level is too
  // low for this log.
  rates.woodcuttingEligible = level >= log.woodcuttingLevel;
  rates.chopRatePerHour = finiteOrZero(chopRate);
  rates.gatherSecondsPerRun = finiteOrZero(gatherSeconds);
  // The average over the whole cycle, running included, so it is lower than chopRatePerHour, which
  // holds while chopping.
  rates.logsChoppedPerHour = finiteOrZero(rates.runsPerHour * run.logs);
  rates.woodcuttingXpPerHour = finiteOrZero(rates.logsChoppedPerHour * log.woodcuttingXpPerLog);
  return rates;
}

}  // namespace

ValeTotemRates computeValeTotemRates(const ValeTotemLog& log, const ValeTotemRateOptions& options) {
  const RunShape run = runShape(options);
  ValeTotemRates rates;
  rates.banked = bankedRates(log, run, options.bankedDecorations);
  if (log.choppableInValley) rates.selfSufficient = selfSufficientRates(log, run, options);
  return rates;
}

}  // namespace quillmere::fletching
