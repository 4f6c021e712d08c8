/*
 * Works out the hourly rates of smelting one kind of bar and what it takes to reach a target level
 * with it. computeBlastFurnaceRates applies one penalty to both buying and smelting and merges
 * them into bars per hour. computeBlastFurnacePlan starts from those rates and derives bars, ores,
 * hours and coin costs.
 */
#include "quillmere/smithing/blast_furnace.h"

#include <algorithm>
#include <cmath>

#include "quillmere/core/clamp.h"
#include "quillmere/core/numbers.h"
#include "quillmere/core/xp.h"

namespace quillmere::smithing {
namespace {

double roundHalfUp(double value) { return std::floor(value + 0.5); }

double baseSmeltRate(const BlastFurnaceBar& bar, const BlastFurnaceOptions& options) {
  // Gauntlets come before the coal bag when a bar has a rate for both. An option without a rate of
  // its own falls through to the next case.
  if (options.gauntlets && bar.smeltRateWithGauntlets) return *bar.smeltRateWithGauntlets;
  if (options.coalBag && bar.smeltRateCoalBag) return *bar.smeltRateCoalBag;
  return bar.smeltRate;
}

}  // namespace

BlastFurnaceRates computeBlastFurnaceRates(const BlastFurnaceBar& bar, const BlastFurnaceOptions& options) {
  BlastFurnaceRates rates;
  rates.penaltyPercent = clampInteger(options.penaltyPercent, PENALTY_MIN, PENALTY_MAX, DEFAULT_PENALTY);
  const double factor = 1 - rates.penaltyPercent / 100.0;
  rates.effectiveBuyRate = finiteOrZero(ORE_BUY_RATE * factor);
  rates.effectiveSmeltRate = finiteOrZero(baseSmeltRate(bar, options) * factor);
  rates.xpPerBar = options.gauntlets && bar.xpWithGauntlets ? *bar.xpWithGauntlets : bar.xpPerBar;
  for (const BlastFurnaceOre& ore : bar.ores) {
    rates.oresPerBar += ore.perBar;
    rates.oreGpPerBar += ore.perBar * ore.price;
  }
  // Buying and smelting take turns, so their hours per bar add up.
  const double buyHours = rates.oresPerBar / rates.effectiveBuyRate;
  const double smeltHours = 1 / rates.effectiveSmeltRate;
  // For example, 2 ores at 8,000 an hour and 1 bar at 4,000 an hour take 0.00025 hours each, which
  // makes 2,000 bars an hour and an even split.
  const double hoursPerBar = buyHours + smeltHours;
  // Rounded down before xp and ore cost are derived, so those match the whole number of bars
  // shown.
  rates.barsPerHour = finiteOrZero(std::floor(1 / hoursPerBar));
  rates.xpPerHour = finiteOrZero(rates.barsPerHour * rates.xpPerBar);
  rates.oreGpPerHour = finiteOrZero(rates.barsPerHour * rates.oreGpPerBar);
  rates.buyShare = finiteOrZero(buyHours / hoursPerBar);
  rates.smeltShare = finiteOrZero(smeltHours / hoursPerBar);
  return rates;
}

BlastFurnacePlan computeBlastFurnacePlan(const BlastFurnaceBar& bar, const BlastFurnaceOptions& options,
                                         double currentExperience, double targetLevel) {
  const double experience = clampInteger(currentExperience, 0, XP_INPUT_MAX, 0);
  const int target = clampInteger(targetLevel, 1, MAX_LEVEL, 1);
  const int foremanLevel = clampInteger(options.currentLevelForForeman, 1, MAX_LEVEL, 1);

  BlastFurnacePlan plan;
  plan.rates = computeBlastFurnaceRates(bar, options);
  const double xpPerHour = plan.rates.xpPerHour;
  // A target already met gives 0 here, and bars, ores, hours and costs then come out as 0 too.
  plan.neededXp = std::max(0.0, static_cast<double>(xpForLevel(target)) - experience);
  if (plan.rates.xpPerBar > 0) plan.bars = finiteOrZero(std::ceil(plan.neededXp / plan.rates.xpPerBar));
  for (const BlastFurnaceOre& ore : bar.ores) {
    const double count = plan.bars * ore.perBar;
    plan.ores.push_back({ore.oreId, ore.name, count, count * ore.price});
    plan.oreGp += count * ore.price;
  }
  // Hours follow the exact xp needed, while bars above are rounded up to whole ones.
  if (xpPerHour > 0) plan.hours = finiteOrZero(plan.neededXp / xpPerHour);
  plan.cofferGp = roundHalfUp(plan.hours * COFFER_GP_PER_HOUR);
  if (foremanLevel < FOREMAN_FREE_LEVEL && xpPerHour > 0) {
    // The foreman is paid only for the stretch up to the free level or the target, whichever is
    // lower. The max below covers experience that is already past that point.
    const double belowFreeLevel =
        static_cast<double>(xpForLevel(std::min(FOREMAN_FREE_LEVEL, target))) - experience;
    plan.hoursBelow60 = finiteOrZero(std::max(0.0, belowFreeLevel) / xpPerHour);
  }
  const int foremanRate = options.charos ? FOREMAN_GP_PER_HOUR_CHAROS : FOREMAN_GP_PER_HOUR;
  plan.foremanGp = roundHalfUp(plan.hoursBelow60 * foremanRate);
  plan.totalGp = finiteOrZero(plan.oreGp + plan.cofferGp + plan.foremanGp);
  return plan;
}

}  // namespace quillmere::smithing
