#include "quillmere/herblore/mixology.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "mixology_systems.h"

namespace quillmere::herblore {

namespace {

using namespace mixology;

struct Mix {
  double value = 0;
  const Subset* subset = nullptr;  // nullptr: the empty mix
  std::array<double, 3> counts{};
};

double sanitised(double amount) { return std::isfinite(amount) && amount > 0 ? amount : 0.0; }

// Solves one system for the pool; false when the solution is dropped.
bool solve(const System& system, const Subset& subset, const std::array<double, 3>& pool,
           std::array<double, 3>& counts) {
  const int k = subset.size;
  std::array<double, 3> rhs{};
  for (int row = 0; row < k; ++row) rhs[row] = system.rhsColour[row] < 0 ? 0.0 : pool[system.rhsColour[row]];
  for (int s = 0; s < system.stepCount; ++s) {
    const RhsStep& step = system.steps[s];
    if (step.swap) {
      std::swap(rhs[step.row], rhs[step.pivot]);
    } else {
      rhs[step.row] -= step.factor * rhs[step.pivot];
    }
  }
  for (int i = 0; i < k; ++i) {
    counts[i] = rhs[i] / system.divisor[i];
    if (counts[i] < -NEGATIVE_TOLERANCE) return false;
  }
  static constexpr std::array<PasteColour, 3> COLOURS = {PasteColour::Mox, PasteColour::Aga,
                                                         PasteColour::Lye};
  for (int c = 0; c < 3; ++c) {
    double used = 0;
    for (int i = 0; i < k; ++i) used += REWARD_RECIPES[subset.recipes[i]].cost[COLOURS[c]] * counts[i];
    if (used - pool[c] > CONSTRAINT_TOLERANCE) return false;
  }
  // The "count is not negative" limits cannot be exceeded by more than the
  // tolerance once counts below -NEGATIVE_TOLERANCE are dropped.
  for (int i = 0; i < k; ++i) counts[i] = std::max(counts[i], 0.0);
  return true;
}

double valueOf(const Subset& subset, const std::array<double, 3>& counts) {
  double value = 0;
  for (int i = 0; i < subset.size; ++i) {
    value += (REWARD_RECIPES[subset.recipes[i]].xp + SPEEDUP_XP_PER_POTION) * counts[i];
  }
  return value;
}

// Exhaustive search over subsets of one to three recipes and every choice of
// binding constraints, keeping the earlier solution on ties.
//
// Two shortcuts leave the answer unchanged:
// - An empty pool makes every right-hand side 0, so every solution is exactly
//   0 and none beats the empty mix.
// - A subset is skipped when its bound cannot beat the best so far by more
//   than IMPROVEMENT. Any solution that survives the checks, once its small
//   negative counts are clamped, uses per colour at most pool + 1e-5 (the
//   tolerance) + 3 * 30 * 1e-7 (the clamped counts) plus rounding; the bound
//   allows 1e-4 and a relative 1e-12 instead. With a price y of the subset
//   (see SystemTable) its value is at most y . paste used <= y . that
//   allowance. A skipped subset could not have replaced the best, so every
//   later comparison sees the same best as the full search.
Mix bestMix(const std::array<double, 3>& pool, std::uint16_t availableMask) {
  Mix best;
  if (pool[0] == 0 && pool[1] == 0 && pool[2] == 0) return best;
  const SystemTable& table = systemTable();
  std::array<double, 3> allowance{};
  for (int c = 0; c < 3; ++c) allowance[c] = pool[c] * (1 + 1e-12) + 1e-4;
  std::vector<double> priceValues(table.prices.size());
  for (std::size_t i = 0; i < table.prices.size(); ++i) {
    const Price& price = table.prices[i];
    priceValues[i] = price[0] * allowance[0] + price[1] * allowance[1] + price[2] * allowance[2];
  }
  for (const Subset& subset : table.subsets) {
    if ((subset.recipeMask & availableMask) != subset.recipeMask) continue;
    double bound = std::numeric_limits<double>::infinity();
    for (std::uint32_t i = 0; i < subset.priceCount; ++i) {
      bound = std::min(bound, priceValues[table.subsetPrices[subset.firstPrice + i]]);
    }
    if (bound * (1 + 1e-12) <= best.value + IMPROVEMENT) continue;
    double subsetValue = -std::numeric_limits<double>::infinity();
    std::array<double, 3> subsetCounts{};
    std::array<double, 3> counts{};
    for (std::uint32_t s = 0; s < subset.systemCount; ++s) {
      if (!solve(table.systems[subset.firstSystem + s], subset, pool, counts)) continue;
      const double value = valueOf(subset, counts);
      if (value > subsetValue + IMPROVEMENT) {
        subsetValue = value;
        subsetCounts = counts;
      }
    }
    if (subsetValue > best.value + IMPROVEMENT) best = {subsetValue, &subset, subsetCounts};
  }
  return best;
}

}  // namespace

MixologyResult computeMixology(const HerbUnits& leftoverUnitsByHerb, const PasteAmounts& pasteOnHand,
                               const MixologyOptions& options) {
  MixologyResult result;
  for (const HerbUnit& entry : leftoverUnitsByHerb) {
    const Herb* herb = findHerb(entry.herbId);
    if (herb == nullptr || !(entry.units > 0)) continue;
    result.pasteFromHerbs[herb->paste] += entry.units * herb->pastePerHerb;
    result.leftoverHerbUnits += entry.units;
  }
  result.pasteOnHand = {sanitised(pasteOnHand.mox), sanitised(pasteOnHand.aga), sanitised(pasteOnHand.lye)};
  result.paste = {result.pasteFromHerbs.mox + result.pasteOnHand.mox,
                  result.pasteFromHerbs.aga + result.pasteOnHand.aga,
                  result.pasteFromHerbs.lye + result.pasteOnHand.lye};
  result.leftoverPaste = result.paste;
  if (options.gateByLevel && options.herbloreLevel < MIXOLOGY_MIN_LEVEL) {
    result.locked = true;
    return result;
  }
  result.refiningXp = REFINING_XP_PER_HERB * result.leftoverHerbUnits;

  std::uint16_t available = 0;
  for (std::size_t i = 0; i < REWARD_RECIPES.size(); ++i) {
    if (!options.gateByLevel || !(REWARD_RECIPES[i].level > options.herbloreLevel)) available |= 1u << i;
  }
  const Mix mix = bestMix({result.paste.mox, result.paste.aga, result.paste.lye}, available);
  double potions = 0;
  PasteAmounts used;
  if (mix.subset != nullptr) {
    for (int i = 0; i < mix.subset->size; ++i) {
      if (!(mix.counts[i] > COUNT_EPSILON)) continue;
      const RewardRecipe& recipe = REWARD_RECIPES[mix.subset->recipes[i]];
      result.recipeUsage.push_back({&recipe, mix.counts[i]});
      result.deliveryXp += recipe.xp * mix.counts[i];
      potions += mix.counts[i];
      used.mox += recipe.cost.mox * mix.counts[i];
      used.aga += recipe.cost.aga * mix.counts[i];
      used.lye += recipe.cost.lye * mix.counts[i];
    }
  }
  result.speedupXp = SPEEDUP_XP_PER_POTION * potions;
  result.totalXp = result.refiningXp + result.deliveryXp + result.speedupXp;
  result.leftoverPaste = {result.paste.mox - used.mox, result.paste.aga - used.aga,
                          result.paste.lye - used.lye};
  return result;
}

}  // namespace quillmere::herblore
