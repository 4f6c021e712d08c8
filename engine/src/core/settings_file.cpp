/*
 * Turns the text of a settings file into stored entries, or into a message saying why it cannot be
 * used. The outer document is checked first; then each entry, a string that itself holds JSON, is
 * parsed a second time. One unreadable entry is dropped without failing the file.
 */
#include "quillmere/core/settings_file.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

// Points into values_, so the result must not outlive this object. A stored JSON null still gives
// a non-null pointer; only a missing key gives nullptr.
const JsonValue* StoredEntries::find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
}

SettingsFileReading readSettingsFile(std::string_view text) {
  // A file saved with a byte-order mark reads in the pages without it.
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
  const std::optional<JsonValue> document = parseJson(text);
  if (!document) return {std::nullopt, "is not JSON"};

  const JsonValue* format = document->member("format");
  const JsonValue* version = document->member("version");
  const JsonValue* entries = document->member("entries");
  const double* number = version ? version->number() : nullptr;
  // The order matters: each pointer is tested before it is followed, and the number must be finite
  // and whole before the version comparison below.
  const bool knownShape = format && format->text() && *format->text() == SETTINGS_FILE_FORMAT && number &&
                          std::isfinite(*number) && *number >= 1 && *number == std::floor(*number) &&
                          entries && entries->object();
  if (!knownShape) return {std::nullopt, "is not a Quillmere settings file"};
  if (*number > SETTINGS_FILE_VERSION) {
    // The min keeps the cast within long long for huge versions such as 1e300.
    return {std::nullopt, "was written by a newer Quillmere (settings file version " +
                              std::to_string(static_cast<long long>(std::min(*number, 1e15))) +
                              "; this one reads version " + std::to_string(SETTINGS_FILE_VERSION) + ")"};
  }

  StoredEntries stored;
  // A key written twice counts with its last value, readable or not.
  for (const auto& [key, value] : *entries->object()) {
    const std::string* entryText = value.text();
    // The entry "true" in quotes becomes the boolean true; a bare true is not text and counts as
    // unreadable.
    std::optional<JsonValue> parsed = entryText ? parseJson(*entryText) : std::nullopt;
    if (parsed) {
      stored.add(key, std::move(*parsed));
    } else {
      stored.remove(key);
    }
  }
  return {std::move(stored), ""};
}

}  // namespace quillmere
