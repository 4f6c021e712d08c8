#pragma once

// Stable sorts of rows by one figure. Every std::stable_sort of its own row
// type and comparator was a full copy of the algorithm in the WebAssembly;
// these sort (figure, position) pairs with one shared copy and then move the
// rows into that order.

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace quillmere {

enum class SortOrder { Ascending, Descending };

// The positions of `keys` in stable order.
std::vector<std::size_t> stableOrder(std::span<const double> keys, SortOrder order);

template <typename T, typename Key>
void stableSortBy(std::vector<T>& items, SortOrder order, Key key) {
  std::vector<double> keys;
  keys.reserve(items.size());
  for (const T& item : items) keys.push_back(static_cast<double>(key(item)));
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const std::size_t position : stableOrder(keys, order)) sorted.push_back(std::move(items[position]));
  items = std::move(sorted);
}

}  // namespace quillmere
