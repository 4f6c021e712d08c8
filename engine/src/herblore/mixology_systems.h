#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "quillmere/herblore/data.h"

namespace quillmere::herblore::mixology {

inline constexpr double PIVOT_EPSILON = 1e-7;
inline constexpr double NEGATIVE_TOLERANCE = 1e-7;
inline constexpr double CONSTRAINT_TOLERANCE = 1e-5;
inline constexpr double IMPROVEMENT = 1e-9;
// Counts not above this are left out of the reported mix.
inline constexpr double COUNT_EPSILON = 1e-7;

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
  std::array<std::int8_t, 3> rhsColour;  // per row: paste colour of a paste limit, -1 for "count = 0"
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
