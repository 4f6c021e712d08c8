/*
 * Returns the positions of the keys in sorted order and leaves the keys themselves untouched:
 * ascending {3, 1, 2} gives {1, 2, 0}.
 */
#include "quillmere/core/sort_by.h"

#include <algorithm>

namespace quillmere {
namespace {

struct KeyAndPosition {
  double key;
  std::size_t position;
};

}  // namespace

std::vector<std::size_t> stableOrder(std::span<const double> keys, SortOrder order) {
  // Ascending is descending on the negated keys, so one comparator serves.
  const double sign = order == SortOrder::Descending ? 1.0 : -1.0;
  std::vector<KeyAndPosition> keyed;
  keyed.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) keyed.push_back({sign * keys[i], i});
  // Stability keeps equal keys in input order in both directions; reversing an ascending result to
  // get descending would turn ties around.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const KeyAndPosition& a, const KeyAndPosition& b) { return a.key > b.key; });
  std::vector<std::size_t> positions;
  positions.reserve(keys.size());
  for (const KeyAndPosition& item : keyed) positions.push_back(item.position);
  return positions;
}

}  // namespace quillmere
