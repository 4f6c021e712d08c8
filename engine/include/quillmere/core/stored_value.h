#pragma once

// The rules by which the pages' stores read a stored entry back
// (web/src/lib/storage/revive.ts), for what they exported: each takes the
// entry's JSON value, or null where there is none, and never fails.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "quillmere/core/json_reader.h"

namespace quillmere {

// A finite number floored and clamped to min..max; anything else the fallback.
int reviveInteger(const JsonValue* stored, int min, int max, int fallback);

bool reviveBoolean(const JsonValue* stored, bool fallback);

// A text equal to one of `allowed`; anything else the fallback.
std::string reviveChoice(const JsonValue* stored, std::span<const std::string_view> allowed,
                         std::string_view fallback);

// A finite number floored and clamped to 0..XP_INPUT_MAX; anything else none.
std::optional<double> reviveNullableXp(const JsonValue* stored);

// The text itself, or null for anything else.
const std::string* storedText(const JsonValue* stored);

}  // namespace quillmere
