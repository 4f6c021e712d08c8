/*
 * Checks stableSortBy against std::stable_sort on the same random rows, in both orders. Each row's
 * name is its starting index, so comparing the names shows any tie that changed places, which the
 * figures alone would hide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "quillmere/core/sort_by.h"

namespace quillmere {
namespace {

// The unique_ptr makes the row move-only, so a sort that copied rows would not compile.
struct Row {
  double figure;
  std::unique_ptr<std::string> name;  // rows are moved, never copied
};

std::vector<std::string> namesOf(const std::vector<Row>& rows) {
  std::vector<std::string> names;
  for (const Row& row : rows) names.push_back(*row.name);
  return names;
}

// The same order as std::stable_sort with the one comparison, ties in their
// first order: many equal figures, both signs of zero and the infinities.
TEST(StableSortBy, OrdersAsStableSortDoes) {
  const double inf = std::numeric_limits<double>::infinity();
  // Eight figures over up to 299 rows force many ties. 0.0 and -0.0 compare equal and must keep
  // their first order. NaN is left out because it would break the ordering std::stable_sort
  // requires.
  const std::vector<double> choices = {0.0, -0.0, 1.5, -2.0, 1e300, inf, -inf, 3.0};
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    const auto size = static_cast<std::size_t>(random() % 300);
    std::vector<Row> rows;
    for (std::size_t i = 0; i < size; ++i) {
      rows.push_back({choices[random() % choices.size()], std::make_unique<std::string>(std::to_string(i))});
    }
    for (const SortOrder order : {SortOrder::Ascending, SortOrder::Descending}) {
      std::vector<Row> expected;
      std::vector<Row> actual;
      // Rows cannot be copied, so both lists are rebuilt with their own strings, and rows stays
      // unsorted for the second order.
      for (const Row& row : rows) {
        expected.push_back({row.figure, std::make_unique<std::string>(*row.name)});
        actual.push_back({row.figure, std::make_unique<std::string>(*row.name)});
      }
      std::stable_sort(expected.begin(), expected.end(), [&](const Row& a, const Row& b) {
        return order == SortOrder::Ascending ? a.figure < b.figure : a.figure > b.figure;
      });
      stableSortBy(actual, order, [](const Row& row) { return row.figure; });
      ASSERT_EQ(namesOf(actual), namesOf(expected)) << "size " << size;
    }
  }
}

}  // namespace
}  // namespace quillmere
