/*
 * Converts stored JSON values into typed settings, replacing a missing value or one of the wrong
 * type with the caller's fallback, or with nullopt for the XP.
 */
#include "quillmere/core/stored_value.h"

#include <algorithm>
#include <cmath>

#include "quillmere/core/clamp.h"
#include "quillmere/core/xp.h"

namespace quillmere {

namespace {

// Infinity has to be refused here because the JSON reader produces it for numbers such as 1e999.
const double* finiteNumber(const JsonValue* stored) {
  const double* number = stored ? stored->number() : nullptr;
  return number && std::isfinite(*number) ? number : nullptr;
}

}  // namespace

int reviveInteger(const JsonValue* stored, int min, int max, int fallback) {
  const double* number = finiteNumber(stored);
  return number ? clampInteger(*number, min, max, fallback) : fallback;
}

// Nothing is converted: a stored 1 or "true" gives the fallback.
bool reviveBoolean(const JsonValue* stored, bool fallback) {
  const bool* value = stored ? stored->boolean() : nullptr;
  return value ? *value : fallback;
}

std::string reviveChoice(const JsonValue* stored, std::span<const std::string_view> allowed,
                         std::string_view fallback) {
  const std::string* text = storedText(stored);
  if (text && std::find(allowed.begin(), allowed.end(), *text) != allowed.end()) return *text;
  return std::string(fallback);
}

// Keeps "no XP stored" apart from a stored 0, which comes back as a value.
std::optional<double> reviveNullableXp(const JsonValue* stored) {
  const double* number = finiteNumber(stored);
  if (!number) return std::nullopt;
  return clampInteger(*number, 0, XP_INPUT_MAX, 0);
}

const std::string* storedText(const JsonValue* stored) { return stored ? stored->text() : nullptr; }

}  // namespace quillmere
