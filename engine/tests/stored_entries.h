#pragma once

#include <string>
#include <utility>
#include <vector>

#include "quillmere/core/settings_file.h"

namespace quillmere::test_support {

// Entries as a settings file holds them: key and stored text.
inline StoredEntries storedEntries(const std::vector<std::pair<std::string, std::string>>& texts) {
  StoredEntries entries;
  for (const auto& [key, text] : texts) {
    if (auto value = parseJson(text)) entries.add(key, std::move(*value));
  }
  return entries;
}

}  // namespace quillmere::test_support
