#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "quillmere/herblore/data.h"

namespace quillmere::herblore::mixology {

inline constexpr double PIVOT_EPSILON = 1e-7;

// The search's tolerances: fixed up to TOLERANCE_POOL paste units, growing
// in proportion beyond. Solving a system misses its limits by a few units in
// the last place of the largest colour (up to about 1.5e-15 of it), so a
// fixed 1e-5 rejects every mix from some 1e10 units on, which a bank can
// hold. Up to TOLERANCE_POOL the miss stays below 2e-7.
//
// Counts and the improvement go by the largest colour; a colour's own limit
// goes by that colour alone. Measured by the largest, a limit of 0 next to
// 9e15 units of another colour let a mix use 840 units the pool did not
// hold. Beyond TOLERANCE_POOL each solution is refined once (solve() in
// mixology.cpp), which brings the limits it solved for within a few units in
// the last place of their own colour.
inline constexpr double TOLERANCE_POOL = 1e8;

inline double toleranceScale(double amount) { return std::max(1.0, amount / TOLERANCE_POOL); }

struct Tolerances {
  double scale = 1;                            // by the largest colour
  std::array<double, 3> colourScale{1, 1, 1};  // mox, aga, lye, each by itself
  // A count below -negative() or a colour used beyond its pool +
  // constraint(colour) drops a solution; a later solution wins only when
  // better by more than improvement(); counts not above count() are left
  // out of the reported mix.
  double negative() const { return 1e-7 * scale; }
  double constraint(int colour) const { return 1e-5 * colourScale[static_cast<std::size_t>(colour)]; }
  double improvement() const { return 1e-9 * scale; }
  double count() const { return 1e-7 * scale; }
};

inline Tolerances tolerancesFor(const std::array<double, 3>& pool) {
  return {toleranceScale(std::max({pool[0], pool[1], pool[2]})),
          {toleranceScale(pool[0]), toleranceScale(pool[1]), toleranceScale(pool[2])}};
}

// One step of Gauss-Jordan elimination as it acts on the right-hand side:
// swap two rows, or subtract `factor` times the pivot row from a row.
struct RhsStep {
  bool swap;
  std::uint8_t row;
  std::uint8_t pivot;
  double factor;
};

// A choice of k constraints of a k-recipe subset, solved as equalities. The
// pivots, swaps and factors depend on the matrix alone, so they are worked
// out once; solving for a pool replays them on the right-hand side.
struct System {
  // Per row: 0 to 2, the limit of that paste colour; 3 + j, "recipe j's count is 0".
  std::array<std::uint8_t, 3> constraint;
  std::uint8_t stepCount;
  std::array<RhsStep, 9> steps;
  std::array<double, 3> divisor;
};

struct Subset {
  std::uint8_t size;
  std::array<std::uint8_t, 3> recipes;  // positions in REWARD_RECIPES, ascending
  std::uint16_t recipeMask;
  std::uint32_t firstSystem;
  std::uint32_t systemCount;  // the singular choices are left out
  std::uint32_t firstPrice;
  std::uint32_t priceCount;
};

// Paste prices y >= 0 under which every recipe of a subset is worth at most
// its cost (y . cost >= xp + bonus): the vertices of the subset's dual
// region, nudged up so that rounding cannot make one infeasible. For any mix
// of the subset's recipes, value <= y . paste used, so min over its prices of
// y . pool bounds what the subset can reach (linear programming duality).
using Price = std::array<double, 3>;

struct SystemTable {
  std::vector<Subset> subsets;              // by size, then lexicographic
  std::vector<System> systems;              // per subset, choices in lexicographic order
  std::vector<Price> prices;                // distinct
  std::vector<std::uint16_t> subsetPrices;  // indices into prices, per subset
};

const SystemTable& systemTable();

// Gauss-Jordan with partial pivoting on a k x k matrix; false when a pivot
// column's largest absolute entry is not above PIVOT_EPSILON.
bool eliminate(std::array<std::array<double, 3>, 3> matrix, int k, System& system);

}  // namespace quillmere::herblore::mixology
