#pragma once

// Reading page records field by field and building plain JavaScript objects.
// The readers are total: a missing field or one of the wrong type reads as
// NaN, false, "" or nothing, and the engine's clamping takes it from there,
// so no value a page passes can make a binding throw.

#include <emscripten/val.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere::js {

using emscripten::val;

inline bool isRecord(const val& value) { return !value.isNull() && !value.isUndefined(); }

inline val field(const val& record, const char* name) {
  return isRecord(record) ? record[name] : val::undefined();
}

inline double readNumber(const val& value) { return value.isNumber() ? value.as<double>() : NAN; }

inline double numberField(const val& record, const char* name) { return readNumber(field(record, name)); }

inline std::optional<double> nullableNumberField(const val& record, const char* name) {
  const val value = field(record, name);
  if (!value.isNumber()) return std::nullopt;
  return value.as<double>();
}

// A flag counts only when it is exactly true.
inline bool flagField(const val& record, const char* name) { return field(record, name).isTrue(); }

inline std::string readText(const val& value) {
  return value.isString() ? value.as<std::string>() : std::string();
}

inline std::string textField(const val& record, const char* name) { return readText(field(record, name)); }

// A record or its id: pages may pass either.
inline std::string idOf(const val& recordOrId) {
  return recordOrId.isString() ? recordOrId.as<std::string>() : textField(recordOrId, "id");
}

inline val text(std::string_view value) { return val(std::string(value)); }

template <typename T>
val orNull(const std::optional<T>& value) {
  return value ? val(*value) : val::null();
}

inline val orNull(const std::optional<std::string>& value) { return value ? val(*value) : val::null(); }

inline val texts(const std::vector<std::string>& values) {
  val array = val::array();
  for (std::size_t i = 0; i < values.size(); ++i) array.set(i, values[i]);
  return array;
}

}  // namespace quillmere::js
