#pragma once

// Values between the pages and the engine, for every area's bindings.
//
// Reading is total and follows one rule: a value of the expected type is
// taken as it is; anything else (missing, null, another type) leaves the
// record's own default. A record is read field by field through its field
// list, so a page may pass part of a record. The engine's clamps do the
// rest, so nothing a page passes can make a binding throw.
//
// Results go out as JSON text that JSON.parse turns into plain objects and
// arrays (nothing for the page to free); see engine/bench/README.md for why.
// A NaN, which JSON cannot carry, crosses as a marker (core/json_writer.h).

#include <emscripten/val.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/core/json_writer.h"

namespace quillmere::js {

using emscripten::val;

// Objects, arrays, Maps and Sets; not null.
inline bool isObject(const val& value) {
  return !value.isNull() && value.typeOf().as<std::string>() == "object";
}

inline val field(const val& record, const char* name) {
  return isObject(record) ? record[name] : val::undefined();
}

inline double numberOr(const val& value, double fallback) {
  return value.isNumber() ? value.as<double>() : fallback;
}

inline bool booleanOr(const val& value, bool fallback) {
  return value.isTrue() ? true : value.isFalse() ? false : fallback;
}

// A long text (a pasted bank) is encoded by the browser's TextEncoder straight
// into the string's buffer; embind's own conversion walks it twice in
// script, about 30 ms per megabyte in Chromium.
std::string longTextOf(const val& text, std::size_t units);

inline std::string textOr(const val& value, std::string fallback = {}) {
  if (!value.isString()) return fallback;
  constexpr std::size_t LONG_TEXT_UNITS = 4096;
  const auto units = value["length"].as<std::size_t>();
  return units > LONG_TEXT_UNITS ? longTextOf(value, units) : value.as<std::string>();
}

// A record or its id: pages may pass either.
inline std::string idOf(const val& recordOrId) {
  return recordOrId.isString() ? recordOrId.as<std::string>() : textOr(field(recordOrId, "id"));
}

// The items of an array, a Set or a Map (as [key, value] pairs), or the
// [key, value] pairs of a plain object; nothing for anything else.
inline std::vector<val> itemsOf(const val& collection) {
  std::vector<val> items;
  if (!isObject(collection)) return items;
  val array = collection;
  if (!collection.isArray()) {
    const bool iterable = collection.instanceof (val::global("Set")) || collection.instanceof
        (val::global("Map"));
    array = iterable ? val::global("Array").call<val>("from", collection)
                     : val::global("Object").call<val>("entries", collection);
  }
  const int length = array["length"].as<int>();
  items.reserve(length);
  for (int i = 0; i < length; ++i) items.push_back(array[i]);
  return items;
}

template <typename T>
inline constexpr bool isVector = false;
template <typename T>
inline constexpr bool isVector<std::vector<T>> = true;

// Arrays and Sets: what a list field takes.
inline bool isList(const val& value) {
  return value.isArray() || (isObject(value) && value.instanceof (val::global("Set")));
}

// Whether `value` has the type `readInto` takes for T.
template <typename T>
bool hasType(const val& value) {
  if constexpr (std::is_same_v<T, bool>) return value.isTrue() || value.isFalse();
  if constexpr (std::is_arithmetic_v<T>) return value.isNumber();
  if constexpr (std::is_same_v<T, std::string>) return value.isString();
  if constexpr (isVector<T>) return isList(value);
  if constexpr (DescribedRecord<T>) return isObject(value);
  return false;
}

// Reads `value` into `into` when it has the type; leaves `into` otherwise.
// Enumerations are read from their keys through the area's `enumFromKey`.
// A list takes the items of an array or a Set that have its item type.
template <typename T>
void readInto(const val& value, T& into) {
  if constexpr (std::is_same_v<T, bool>) {
    into = booleanOr(value, into);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (value.isNumber()) into = static_cast<T>(value.as<double>());
  } else if constexpr (std::is_integral_v<T>) {
    // Only a whole number the field can hold.
    const double number = numberOr(value, NAN);
    if (number == std::floor(number) && number >= static_cast<double>(std::numeric_limits<T>::min()) &&
        number <= static_cast<double>(std::numeric_limits<T>::max())) {
      into = static_cast<T>(number);
    }
  } else if constexpr (std::is_enum_v<T>) {
    if (value.isString()) into = enumFromKey(value.as<std::string>(), into);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.isString()) into = value.as<std::string>();
  } else if constexpr (json_detail::isOptional<T>) {
    if (hasType<typename T::value_type>(value)) {
      typename T::value_type item{};
      readInto(value, item);
      into = std::move(item);
    }
  } else if constexpr (isVector<T>) {
    if (!isList(value)) return;
    T items;
    for (const val& item : itemsOf(value)) {
      if (!hasType<typename T::value_type>(item)) continue;
      readInto(item, items.emplace_back());
    }
    into = std::move(items);
  } else if constexpr (DescribedRecord<T>) {
    if (!isObject(value)) return;
    forEachField<T>([&](const auto& description) {
      if constexpr (std::decay_t<decltype(description)>::isMember) {
        readInto(value[std::string(description.name)], into.*description.access);
      }
    });
  } else {
    static_assert(!sizeof(T), "no reader for this type");
  }
}

template <DescribedRecord Record>
Record read(const val& value, Record defaults = {}) {
  readInto(value, defaults);
  return defaults;
}

// JSON.parse of the text, read by the browser's UTF-8 decoder straight from
// the module's memory; with `revivingNaN`, NaN markers become NaN again.
val parseJson(std::string_view text, bool revivingNaN);

// A result for the pages. The text is written into one reused buffer.
template <typename T>
val toJs(const T& value) {
  static JsonWriter out(NonFiniteNumbers::Overflow);
  out.clear();
  writeJson(out, value);
  return parseJson(out.text(), out.wroteNaN());
}

}  // namespace quillmere::js
