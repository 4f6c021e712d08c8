#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "quillmere/core/fields.h"

namespace quillmere::smithing {

// The position in `table` of the first entry whose key (the entry itself, or
// the member `key` picks) equals `id`.
template <typename Table, typename Key = std::identity>
constexpr std::optional<std::size_t> positionOf(const Table& table, std::string_view id, Key key = {}) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (std::string_view(std::invoke(key, table[i])) == id) return i;
  }
  return std::nullopt;
}

// An id and the text a list or a control shows for it.
struct IdLabel {
  std::string_view id;
  std::string_view label;

  static constexpr auto fields() {
    return fieldList(field("id", &IdLabel::id), field("label", &IdLabel::label));
  }
};

}  // namespace quillmere::smithing
