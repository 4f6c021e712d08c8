/*
 * Computes the success chance and hourly rates of chopping a tree, and from them the effort to
 * reach a level or gather a number of logs. calculateWoodcuttingTreeRates is the centre: it clamps
 * the level, settles on a usable axe, looks up the chance and scales it into chops, kept logs and
 * XP per hour. The two goal functions call it and divide their goal by its rates. Nothing is
 * stored between calls.
 */
#include "quillmere/woodcutting/rates.h"

#include <algorithm>
#include <cmath>

#include "quillmere/core/clamp.h"
#include "quillmere/core/numbers.h"
#include "quillmere/core/xp.h"

namespace quillmere::woodcutting {
namespace {

// The success formula takes levels above MAX_LEVEL, so that the guild boost still counts for a
// player already at the top level.
constexpr int MAX_EFFECTIVE_LEVEL = MAX_LEVEL + GUILD_INVISIBLE_LEVEL_BOOST;

// The result may be a view of the caller's own text and is then valid only as long as that text.
std::string_view knownAxeOrDefault(std::string_view axeId) {
  return woodcuttingAxeIndex(axeId) ? axeId : AXE_DEFAULT;
}

double xpFactor(const WoodcuttingRateOptions& options) {
  const double outfit = options.lumberjackOutfit ? LUMBERJACK_OUTFIT_XP_FACTOR : 1.0;
  const double rations = options.fellingAxeRations ? FORESTERS_RATIONS_XP_FACTOR : 1.0;
  return outfit * rations;
}

double yieldFactor(const WoodcuttingRateOptions& options) {
  return options.fellingAxeRations ? FORESTERS_RATIONS_YIELD_FACTOR : 1.0;
}

}  // namespace

std::string_view resolveEffectiveWoodcuttingAxe(double level, std::string_view axeId) {
  const int clampedLevel = clampInteger(level, 1, MAX_LEVEL, WOODCUTTING_CURRENT_LEVEL_DEFAULT);
  const std::size_t start = woodcuttingAxeIndex(axeId).value_or(*woodcuttingAxeIndex(AXE_DEFAULT));
  // Walks from the requested axe towards the front of the table and stops at the first one the
  // level allows, so an axe later in the table than the request is not chosen. The decrement
  // inside the condition lets the unsigned index reach 0 without wrapping: start 2 visits 2, 1, 0.
  for (std::size_t i = start + 1; i-- > 0;) {
    if (WOODCUTTING_AXES[i].woodcuttingLevel <= clampedLevel) return WOODCUTTING_AXES[i].id;
  }
  return WOODCUTTING_AXES.front().id;
}

double woodcuttingSuccessChance(double level, std::string_view axeId, std::string_view treeId) {
  const double clampedLevel = clampInteger(level, 1, MAX_EFFECTIVE_LEVEL, WOODCUTTING_CURRENT_LEVEL_DEFAULT);
  const std::size_t axe = *woodcuttingAxeIndex(knownAxeOrDefault(axeId));
  for (std::size_t tree = 0; tree < WOODCUTTING_TREES.size(); ++tree) {
    if (WOODCUTTING_TREES[tree].id != treeId) continue;
    const auto [low, high] = WOODCUTTING_SUCCESS_CHANCES[tree][axe];
    // A straight line from low at level 1 to high at level 99, rounded to the nearest whole
    // number. With low 64 and high 200, level 50 gives 32 + 100 = 132 and a chance of 133/256,
    // about 0.52. Boosted levels above 99 extend the line beyond high, hence the cap at 1.
    const double n = std::floor(low * (99 - clampedLevel) / 98 + high * (clampedLevel - 1) / 98 + 0.5);
    return finiteOrZero(std::min(1.0, (1 + n) / 256));
  }
  // An unknown tree has no chance, which makes the rates built on it zero as well.
  return 0;
}

WoodcuttingTreeRates calculateWoodcuttingTreeRates(const WoodcuttingTree& tree,
                                                   const WoodcuttingRateOptions& options) {
  const int baseLevel =
      clampInteger(options.woodcuttingLevel, 1, MAX_LEVEL, WOODCUTTING_CURRENT_LEVEL_DEFAULT);
  const int effectiveLevel = options.inGuild ? baseLevel + GUILD_INVISIBLE_LEVEL_BOOST : baseLevel;
  // The guild boost never unlocks an axe or a tree: both check the base level.
  const std::string_view axe = resolveEffectiveWoodcuttingAxe(baseLevel, knownAxeOrDefault(options.axe));

  WoodcuttingTreeRates rates;
  // The rates below are filled in even when the level is too low or the tree needs the guild.
  // These flags leave it to the caller to hide them.
  rates.eligible = baseLevel >= tree.woodcuttingLevel;
  rates.guildAvailable = tree.inGuild;
  rates.effectiveLevel = effectiveLevel;
  rates.successProbability = woodcuttingSuccessChance(effectiveLevel, axe, tree.id);
  rates.chopRatePerHour = finiteOrZero(ROLLS_PER_HOUR * rates.successProbability);
  rates.xpPerChop = finiteOrZero(tree.xpPerLog * xpFactor(options));
  rates.keptLogsPerHour = finiteOrZero(rates.chopRatePerHour * yieldFactor(options));
  // XP comes with every successful chop, also the ones rations leave without a log.
  rates.xpPerHour = finiteOrZero(rates.chopRatePerHour * rates.xpPerChop);
  return rates;
}

WoodcuttingLogsToTarget calculateWoodcuttingLogsToTarget(const WoodcuttingTree& tree,
                                                         double currentExperience, double targetLevel,
                                                         const WoodcuttingRateOptions& options) {
  const WoodcuttingTreeRates rates = calculateWoodcuttingTreeRates(tree, options);
  const double experience = clampInteger(currentExperience, 0, XP_INPUT_MAX, 0);
  const double target = clampInteger(targetLevel, 1, MAX_LEVEL, 1);
  // A target already reached leaves nothing to do instead of a negative amount.
  const double remaining = std::max(0.0, static_cast<double>(xpForLevel(target)) - experience);

  WoodcuttingLogsToTarget result;
  // Logs are rounded up while hours use the exact remainder: 100 XP left at 37.5 per chop is 3
  // logs, but the time of only 2.67 chops. The checks against zero avoid a division by zero and
  // leave the field at its initial value.
  if (rates.xpPerChop > 0) result.logsToTarget = finiteOrZero(std::ceil(remaining / rates.xpPerChop));
  if (rates.xpPerHour > 0) result.hoursToTarget = finiteOrZero(remaining / rates.xpPerHour);
  return result;
}

WoodcuttingGather calculateWoodcuttingHoursToGather(const WoodcuttingTree& tree, double quantity,
                                                    const WoodcuttingRateOptions& options) {
  const WoodcuttingTreeRates rates = calculateWoodcuttingTreeRates(tree, options);
  const double kept =
      clampInteger(quantity, GATHER_QUANTITY_MIN, GATHER_QUANTITY_MAX, GATHER_QUANTITY_DEFAULT);

  WoodcuttingGather result;
  result.successfulChops = finiteOrZero(std::ceil(kept / yieldFactor(options)));
  // Time follows the unrounded quantity, whereas XP below follows the whole number of chops.
  if (rates.keptLogsPerHour > 0) result.hoursToGather = finiteOrZero(kept / rates.keptLogsPerHour);
  result.xpGained = finiteOrZero(result.successfulChops * rates.xpPerChop);
  return result;
}

}  // namespace quillmere::woodcutting
