/*
 * Prepares the part of the reward-mix search that does not depend on the paste pool. For each set
 * of one to three recipes it stores the solvable constraint systems, with their elimination steps
 * recorded, and the paste prices that bound the set's value. Subsets point into shared vectors by
 * first index and count, so everything for one subset must be appended before the next begins. The
 * table is built once, on first use, and bestMix then reads it for every pool.
 */
#include "mixology_systems.h"

#include <cmath>
#include <utility>

namespace quillmere::herblore::mixology {

namespace {

constexpr std::array<PasteColour, 3> COLOURS = {PasteColour::Mox, PasteColour::Aga, PasteColour::Lye};

// Calls visit(indices) for every choice of k of n indices, lexicographically.
template <typename Visit>
void forEachChoice(int n, int k, Visit visit) {
  std::array<int, 6> index{};
  for (int i = 0; i < k; ++i) index[i] = i;
  while (true) {
    visit(index);
    // Finds the rightmost position that can still rise; position i tops out at n - k + i. For n =
    // 4, k = 2 the choice 0,3 has its last position at the top, so the first rises and the next is
    // reset to follow it, giving 1,2. After 2,3 no position is left and the walk ends.
    int i = k - 1;
    while (i >= 0 && index[i] == n - k + i) --i;
    if (i < 0) return;
    ++index[i];
    for (int j = i + 1; j < k; ++j) index[j] = index[j - 1] + 1;
  }
}

double costOf(int recipe, int colour) {
  return REWARD_RECIPES[static_cast<std::size_t>(recipe)].cost[COLOURS[static_cast<std::size_t>(colour)]];
}

// Must stay the same worth per potion that valueOf in mixology.cpp adds up, or the prices would no
// longer bound the values found there.
double weightOf(int recipe) {
  return REWARD_RECIPES[static_cast<std::size_t>(recipe)].xp + SPEEDUP_XP_PER_POTION;
}

double determinant(const std::array<std::array<double, 3>, 3>& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The dual vertices of a subset: three of its constraints (y . cost_i =
// weight_i, y_c = 0) tight, the rest satisfied.
void addPrices(SystemTable& table, Subset& subset, const std::array<int, 6>& recipes) {
  subset.firstPrice = static_cast<std::uint32_t>(table.subsetPrices.size());
  const int size = subset.size;
  forEachChoice(size + 3, 3, [&](const std::array<int, 6>& chosen) {
    std::array<std::array<double, 3>, 3> m{};
    std::array<double, 3> rhs{};
    for (int row = 0; row < 3; ++row) {
      // Choices below `size` make that recipe's worth equal its cost; the others set the price of
      // colour chosen - size to 0. With two recipes, choice 3 means the second colour is free.
      if (chosen[row] < size) {
        for (int c = 0; c < 3; ++c) m[row][c] = costOf(recipes[chosen[row]], c);
        rhs[row] = weightOf(recipes[chosen[row]]);
      } else {
        m[row][chosen[row] - size] = 1;
      }
    }
    const double det = determinant(m);
    // Dependent constraints meet in no single point, so this choice gives no vertex.
    if (std::fabs(det) < 1e-9) return;
    Price price{};
    for (int c = 0; c < 3; ++c) {
      std::array<std::array<double, 3>, 3> replaced = m;
      for (int row = 0; row < 3; ++row) replaced[row][c] = rhs[row];
      // Cramer's rule. The clamp and the nudge may move the point off the exact vertex, which is
      // why feasibility is tested afterwards on the final price.
      price[c] = std::max(0.0, determinant(replaced) / det * (1 + 1e-9));
    }
    for (int i = 0; i < size; ++i) {
      double worth = 0;
      for (int c = 0; c < 3; ++c) worth += price[c] * costOf(recipes[i], c);
      // A price that undervalues even one recipe would make the bound too low, and bestMix could
      // then skip a winning subset.
      if (!(worth >= weightOf(recipes[i]))) return;
    }
    std::size_t index = 0;
    while (index < table.prices.size() && table.prices[index] != price) ++index;
    // Equal prices share one entry, so bestMix works out each one's value once per pool. Indices
    // are 16 bits wide, which limits how many distinct prices fit.
    if (index == table.prices.size()) table.prices.push_back(price);
    for (std::uint32_t i = subset.firstPrice; i < table.subsetPrices.size(); ++i) {
      if (table.subsetPrices[i] == index) return;
    }
    table.subsetPrices.push_back(static_cast<std::uint16_t>(index));
  });
  subset.priceCount = static_cast<std::uint32_t>(table.subsetPrices.size()) - subset.firstPrice;
}

SystemTable buildTable() {
  SystemTable table;
  // Smaller subsets come first, and the search replaces its best only for a real improvement, so a
  // tie goes to the mix with fewer recipes.
  for (int size = 1; size <= 3; ++size) {
    forEachChoice(static_cast<int>(RECIPE_COUNT), size, [&](const std::array<int, 6>& recipes) {
      Subset subset{
          static_cast<std::uint8_t>(size), {}, 0, static_cast<std::uint32_t>(table.systems.size()), 0, 0, 0};
      for (int i = 0; i < size; ++i) {
        subset.recipes[i] = static_cast<std::uint8_t>(recipes[i]);
        subset.recipeMask |= static_cast<std::uint16_t>(1u << recipes[i]);
      }
      // Constraints 0..2 are the paste limits, 3 + j says recipe j's count is 0.
      forEachChoice(3 + size, size, [&](const std::array<int, 6>& chosen) {
        std::array<std::array<double, 3>, 3> matrix{};
        System system{};
        for (int row = 0; row < size; ++row) {
          const int constraint = chosen[row];
          system.constraint[row] = static_cast<std::uint8_t>(constraint);
          // Only the left-hand side is built here; solve() supplies the pool's amount for a colour
          // row and 0 for a count row.
          if (constraint < 3) {
            for (int j = 0; j < size; ++j) {
              matrix[row][j] = REWARD_RECIPES[static_cast<std::size_t>(recipes[j])].cost[COLOURS[constraint]];
            }
          } else {
            matrix[row][constraint - 3] = 1;
          }
        }
        // A singular choice is dropped without being counted, so the subset's range of systems has
        // no gaps.
        if (eliminate(matrix, size, system)) {
          table.systems.push_back(system);
          ++subset.systemCount;
        }
      });
      addPrices(table, subset, recipes);
      table.subsets.push_back(subset);
    });
  }
  return table;
}

}  // namespace

bool eliminate(std::array<std::array<double, 3>, 3> matrix, int k, System& system) {
  system.stepCount = 0;
  for (int col = 0; col < k; ++col) {
    int pivot = col;
    for (int row = col + 1; row < k; ++row) {
      if (std::fabs(matrix[row][col]) > std::fabs(matrix[pivot][col])) pivot = row;
    }
    // Written as a negation so that a NaN pivot is refused too. `system` is then only partly
    // filled and must be discarded.
    if (!(std::fabs(matrix[pivot][col]) > PIVOT_EPSILON)) return false;
    if (pivot != col) {
      std::swap(matrix[pivot], matrix[col]);
      system.steps[system.stepCount++] = {true, static_cast<std::uint8_t>(col),
                                          static_cast<std::uint8_t>(pivot), 0};
    }
    // Rows above the pivot are cleared as well, leaving a diagonal matrix that needs no back
    // substitution. A column records at most one swap and two subtractions, so nine step slots are
    // enough for k = 3.
    for (int row = 0; row < k; ++row) {
      if (row == col || std::fabs(matrix[row][col]) < PIVOT_EPSILON) continue;
      const double factor = matrix[row][col] / matrix[col][col];
      for (int j = 0; j < k; ++j) matrix[row][j] -= factor * matrix[col][j];
      system.steps[system.stepCount++] = {false, static_cast<std::uint8_t>(row),
                                          static_cast<std::uint8_t>(col), factor};
    }
  }
  // For rows {0, 2} and {5, 1} the steps are a swap and then row 0 minus 0.5 times row 1, leaving
  // divisors 5 and 2.
  for (int i = 0; i < k; ++i) system.divisor[i] = matrix[i][i];
  return true;
}

const SystemTable& systemTable() {
  // The table never changes after this, so the Subset pointers that bestMix returns stay valid.
  static const SystemTable table = buildTable();
  return table;
}

}  // namespace quillmere::herblore::mixology
