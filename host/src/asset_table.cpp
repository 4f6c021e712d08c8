/*
 * Looks up an asset by key in a hash table with linear probing. The mask needs a power-of-two slot
 * count: with 8 slots, hash 15 starts at slot 7 and goes on at 0. A negative slot ends the search,
 * and the probe count ends it in a full table.
 */
#include "quillmere/host/asset_table.h"

namespace quillmere::host {

const Asset* AssetTable::find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = assetKeyHash(key) & mask, probes = 0; probes < slots_.size();
       slot = (slot + 1) & mask, ++probes) {
    const std::int32_t index = slots_[slot];
    if (index < 0) return nullptr;
    if (assets_[static_cast<std::size_t>(index)].key == key) return &assets_[static_cast<std::size_t>(index)];
  }
  return nullptr;
}

}  // namespace quillmere::host
