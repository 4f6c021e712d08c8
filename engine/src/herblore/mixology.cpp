#include "quillmere/herblore/mixology.h"

#include <algorithm>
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

constexpr std::array<PasteColour, 3> COLOURS = {PasteColour::Mox, PasteColour::Aga, PasteColour::Lye};

double costOf(const Subset& subset, int recipe, int colour) {
  return REWARD_RECIPES[subset.recipes[static_cast<std::size_t>(recipe)]]
      .cost[COLOURS[static_cast<std::size_t>(colour)]];
}

// The elimination replayed on a right-hand side; rhs[i] / divisor[i] is then the solution.
void replay(const System& system, std::array<double, 3>& rhs) {
  for (int s = 0; s < system.stepCount; ++s) {
    const RhsStep& step = system.steps[s];
    if (step.swap) {
      std::swap(rhs[step.row], rhs[step.pivot]);
    } else {
      rhs[step.row] -= step.factor * rhs[step.pivot];
    }
  }
}

// One step of iterative refinement, counts then set to at least 0; false
// when a count is below -tolerances.negative(). Kept apart: ordinary pools
// never need it, and the search's inner loop is faster without it.
[[gnu::noinline]] bool refine(const System& system, const Subset& subset, const std::array<double, 3>& pool,
                              const Tolerances& tolerances, std::array<double, 3>& counts) {
  const int k = subset.size;
  std::array<double, 3> residual{};
  for (int row = 0; row < k; ++row) {
    const int constraint = system.constraint[row];
    if (constraint >= 3) {
      residual[row] = -counts[constraint - 3];
      continue;
    }
    residual[row] = pool[constraint];
    for (int i = 0; i < k; ++i) residual[row] -= costOf(subset, i, constraint) * counts[i];
  }
  replay(system, residual);
  for (int i = 0; i < k; ++i) {
    counts[i] += residual[i] / system.divisor[i];
    if (counts[i] < -tolerances.negative()) return false;
    counts[i] = std::max(counts[i], 0.0);
  }
  return true;
}

// Solves one system for the pool; false when the solution is dropped.
bool solve(const System& system, const Subset& subset, const std::array<double, 3>& pool,
           const Tolerances& tolerances, std::array<double, 3>& counts) {
  const int k = subset.size;
  std::array<double, 3> rhs{};
  for (int row = 0; row < k; ++row)
    rhs[row] = system.constraint[row] < 3 ? pool[system.constraint[row]] : 0.0;
  replay(system, rhs);
  for (int i = 0; i < k; ++i) {
    counts[i] = rhs[i] / system.divisor[i];
    if (counts[i] < -tolerances.negative()) return false;
  }
  // Beyond TOLERANCE_POOL the replayed elimination misses by more than a
  // small colour's tolerance, so each solution is refined once (solved
  // again for its residual), which brings each limit solved for within
  // rounding of its own colour. Its counts are checked as they will be
  // reported: a count just below 0, set to 0, would otherwise use paste that
  // the check did not see, as much as a small colour's whole pool.
  if (tolerances.scale > 1 && !refine(system, subset, pool, tolerances, counts)) return false;
  for (int c = 0; c < 3; ++c) {
    double used = 0;
    for (int i = 0; i < k; ++i) used += costOf(subset, i, c) * counts[i];
    if (used - pool[c] > tolerances.constraint(c)) return false;
  }
  // Up to TOLERANCE_POOL the counts set to 0 here use at most 3 * 30 * 1e-7
  // units per colour that the check did not see; the reported mix is fit to
  // the pool anyway (fitToPool).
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
//   than the improvement tolerance. With the tolerances scaled by s (1 up to
//   TOLERANCE_POOL, largest colour / TOLERANCE_POOL beyond), any solution
//   that survives the checks (made on its counts with small negatives
//   clamped) uses per colour at most pool + 1e-5 s (the constraint
//   tolerance, which is smaller for a colour below the largest) plus the
//   rounding of that sum (below 1e-6 s); the bound allows 1e-4 s and a
//   relative 1e-12 instead. With a price y of the subset (see
//   SystemTable) its value is at most y . paste used <= y . that allowance.
//   A skipped subset could not have replaced the best, so every later
//   comparison sees the same best as the full search.
Mix bestMix(const std::array<double, 3>& pool, std::uint16_t availableMask, const Tolerances& tolerances) {
  Mix best;
  if (pool[0] == 0 && pool[1] == 0 && pool[2] == 0) return best;
  const SystemTable& table = systemTable();
  std::array<double, 3> allowance{};
  for (int c = 0; c < 3; ++c) allowance[c] = pool[c] * (1 + 1e-12) + 1e-4 * tolerances.scale;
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
    if (bound * (1 + 1e-12) <= best.value + tolerances.improvement()) continue;
    double subsetValue = -std::numeric_limits<double>::infinity();
    std::array<double, 3> subsetCounts{};
    std::array<double, 3> counts{};
    for (std::uint32_t s = 0; s < subset.systemCount; ++s) {
      if (!solve(table.systems[subset.firstSystem + s], subset, pool, tolerances, counts)) continue;
      const double value = valueOf(subset, counts);
      if (value > subsetValue + tolerances.improvement()) {
        subsetValue = value;
        subsetCounts = counts;
      }
    }
    if (subsetValue > best.value + tolerances.improvement()) best = {subsetValue, &subset, subsetCounts};
  }
  return best;
}

PasteAmounts pasteUsedBy(const std::vector<RecipeUse>& uses) {
  PasteAmounts used;
  for (const RecipeUse& use : uses) {
    for (PasteColour colour : COLOURS) used[colour] += use.recipe->cost[colour] * use.count;
  }
  return used;
}

// The search accepts a colour used a little beyond its pool (its tolerance,
// and rounding), but the reported mix must not need paste the pool lacks:
// wherever a colour is over, the recipes that use it are scaled down until
// it fits. Scaling down only frees paste, so the colours already fitted stay
// fitted.
void fitToPool(std::vector<RecipeUse>& uses, const PasteAmounts& pool) {
  for (PasteColour colour : COLOURS) {
    const double used = pasteUsedBy(uses)[colour];
    if (!(used > pool[colour])) continue;
    const std::vector<RecipeUse> unscaled = uses;
    double factor = pool[colour] / used;
    // The scaled sum may still round above the pool; a few steps down settle it.
    for (int step = 0;; ++step) {
      for (std::size_t i = 0; i < uses.size(); ++i) {
        if (uses[i].recipe->cost[colour] > 0) uses[i].count = unscaled[i].count * factor;
      }
      if (!(pasteUsedBy(uses)[colour] > pool[colour])) break;
      factor = step < 8 ? std::nextafter(factor, 0.0) : 0.0;
    }
  }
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
  const std::array<double, 3> pool{result.paste.mox, result.paste.aga, result.paste.lye};
  const Tolerances tolerances = tolerancesFor(pool);
  const Mix mix = bestMix(pool, available, tolerances);
  if (mix.subset != nullptr) {
    for (int i = 0; i < mix.subset->size; ++i) {
      if (mix.counts[i] > tolerances.count())
        result.recipeUsage.push_back({&REWARD_RECIPES[mix.subset->recipes[i]], mix.counts[i]});
    }
  }
  fitToPool(result.recipeUsage, result.paste);
  std::erase_if(result.recipeUsage, [&](const RecipeUse& use) { return !(use.count > tolerances.count()); });
  double potions = 0;
  for (const RecipeUse& use : result.recipeUsage) {
    result.deliveryXp += use.recipe->xp * use.count;
    potions += use.count;
  }
  const PasteAmounts used = pasteUsedBy(result.recipeUsage);
  result.speedupXp = SPEEDUP_XP_PER_POTION * potions;
  result.totalXp = result.refiningXp + result.deliveryXp + result.speedupXp;
  result.leftoverPaste = {result.paste.mox - used.mox, result.paste.aga - used.aga,
                          result.paste.lye - used.lye};
  return result;
}

}  // namespace quillmere::herblore
