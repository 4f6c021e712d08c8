#pragma once

// The file the pages export their stored settings to ("Your data" → "Export
// settings") and import them from:
//
//   {"format": "quillmere-settings", "version": 1,
//    "exportedAt": "2025-06-01T12:00:00.000Z",
//    "entries": {"woodcutting:v1:level": "70", "theme": "dark", ...}}
//
// `entries` holds each stored key's text exactly as local storage held it:
// JSON for the settings, the bare theme name for "theme".

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "quillmere/core/json_reader.h"

namespace quillmere {

inline constexpr std::string_view SETTINGS_FILE_FORMAT = "quillmere-settings";
inline constexpr int SETTINGS_FILE_VERSION = 1;

// The stored entries of a settings file, each as the JSON value its text
// holds. An entry whose text is not JSON is left out, as the pages' stores
// read such an entry as absent.
class StoredEntries {
 public:
  void add(std::string key, JsonValue value) { values_.insert_or_assign(std::move(key), std::move(value)); }
  void remove(std::string_view key) {
    if (const auto entry = values_.find(key); entry != values_.end()) values_.erase(entry);
  }
  // Null when the file has no readable entry under `key`.
  const JsonValue* find(std::string_view key) const;

 private:
  std::map<std::string, JsonValue, std::less<>> values_;
};

struct SettingsFileReading {
  std::optional<StoredEntries> entries;
  // Why the text is no settings file this version reads, when it is not:
  // "is not JSON", "is not a Quillmere settings file", or that a newer
  // version wrote it.
  std::string problem;
};

// An entry that is not a text is skipped, like a key no store knows.
SettingsFileReading readSettingsFile(std::string_view text);

}  // namespace quillmere
