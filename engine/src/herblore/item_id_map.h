#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace quillmere::herblore {

// Item id -> int, open addressing: one allocation for a whole bank export
// instead of a tree node per id. Ids are finite numbers; equal ids have equal
// bits, since they are read from digits and are never -0.
class ItemIdMap {
 public:
  // The value of `id`, added as `value` when missing; true when just added.
  std::pair<int*, bool> tryAdd(double id, int value) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    std::uint64_t key = 0;
    std::memcpy(&key, &id, sizeof key);
    std::size_t at = slotOf(key);
    while (slots_[at].key != EMPTY) {
      if (slots_[at].key == key) return {&slots_[at].value, false};
      at = (at + 1) & (slots_.size() - 1);
    }
    slots_[at] = {key, value};
    ++count_;
    return {&slots_[at].value, true};
  }

 private:
  static constexpr std::uint64_t EMPTY = ~std::uint64_t{0};  // a NaN: never an id
  struct Slot {
    std::uint64_t key = EMPTY;
    int value = 0;
  };

  std::size_t slotOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - std::countr_zero(slots_.size())));
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 256 : old.size() * 2, Slot{});
    for (const Slot& slot : old) {
      if (slot.key == EMPTY) continue;
      std::size_t at = slotOf(slot.key);
      while (slots_[at].key != EMPTY) at = (at + 1) & (slots_.size() - 1);
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace quillmere::herblore
