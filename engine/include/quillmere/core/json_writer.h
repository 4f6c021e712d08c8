#pragma once

// JSON text of described records (quillmere/core/fields.h) and of the plain
// values they hold. The CLI prints it with --json; the bindings hand it to
// JSON.parse, which builds the pages' objects faster than setting their
// fields one by one from C++ (engine/bench/README.md has the figures).
//
// Numbers are written in the shortest form that reads back as the same
// double, so a figure crosses bit for bit.

#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "quillmere/core/fields.h"

namespace quillmere {

// JSON has no infinities and no NaN. The CLI writes them as null (no figure);
// the bindings write ±1e999, which JSON.parse reads as ±Infinity, and a NaN
// as NAN_MARKER, a string no text of theirs can be: a lone surrogate escape
// (the writer escapes nothing above U+001F, and text decoded from UTF-8 never
// holds a lone surrogate). Their reviver turns it back into NaN.
enum class NonFiniteNumbers { Null, Overflow };

inline constexpr std::string_view NAN_MARKER = "\"\\ud800\"";

class JsonWriter {
 public:
  explicit JsonWriter(NonFiniteNumbers nonFinite = NonFiniteNumbers::Null) : nonFinite_(nonFinite) {}

  void null();
  void boolean(bool value);
  void number(double value);
  void string(std::string_view value);
  void beginObject();
  void key(std::string_view name);
  void endObject();
  void beginArray();
  void endArray();

  // Starts over, keeping the memory of the text written so far.
  void clear() {
    text_.clear();
    needsComma_ = false;
    wroteNaN_ = false;
  }

  bool wroteNaN() const { return wroteNaN_; }
  const std::string& text() const { return text_; }
  std::string take() { return std::move(text_); }

 private:
  void separate();

  std::string text_;
  NonFiniteNumbers nonFinite_;
  bool needsComma_ = false;
  bool wroteNaN_ = false;
};

namespace json_detail {

template <typename T>
inline constexpr bool isOptional = false;
template <typename T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <typename T>
inline constexpr bool isPair = false;
template <typename A, typename B>
inline constexpr bool isPair<std::pair<A, B>> = true;

template <typename T>
inline constexpr bool isOmittable = false;
template <typename T>
inline constexpr bool isOmittable<Omittable<T>> = true;

template <typename T>
inline constexpr bool isKeyed = false;
template <typename T>
inline constexpr bool isKeyed<Keyed<T>> = true;

}  // namespace json_detail

template <typename T>
void writeJson(JsonWriter& out, const T& value);

template <DescribedRecord Record>
void writeRecordJson(JsonWriter& out, const Record& record) {
  if constexpr (isEntryRecord<Record>) {
    out.beginArray();
    forEachField<Record>([&](const auto& field) { writeJson(out, field.of(record)); });
    out.endArray();
  } else {
    out.beginObject();
    forEachField<Record>([&](const auto& field) {
      const auto& value = field.of(record);
      if constexpr (json_detail::isOmittable<std::decay_t<decltype(value)>>) {
        if (!value.value) return;
        out.key(field.name);
        writeJson(out, *value.value);
      } else {
        if constexpr (std::decay_t<decltype(field)>::omitWhenEmpty) {
          if (!value) return;
        }
        out.key(field.name);
        writeJson(out, value);
      }
    });
    out.endObject();
  }
}

// Enumerations are written as their keys: each area gives its enums an
// `enumKey` overload ("mox", "ultracompost", ...).
template <typename T>
void writeJson(JsonWriter& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.boolean(value);
  } else if constexpr (std::is_same_v<T, std::true_type>) {
    out.boolean(true);
  } else if constexpr (std::is_arithmetic_v<T>) {
    out.number(static_cast<double>(value));
  } else if constexpr (std::is_enum_v<T>) {
    out.string(enumKey(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out.string(value);
  } else if constexpr (json_detail::isOptional<T>) {
    if (value) {
      writeJson(out, *value);
    } else {
      out.null();
    }
  } else if constexpr (std::is_pointer_v<T>) {
    if (value != nullptr) {
      writeJson(out, *value);
    } else {
      out.null();
    }
  } else if constexpr (DescribedRecord<T>) {
    writeRecordJson(out, value);
  } else if constexpr (json_detail::isKeyed<T>) {
    out.beginObject();
    for (const auto& [key, item] : value.entries) {
      out.key(key);
      writeJson(out, item);
    }
    out.endObject();
  } else if constexpr (json_detail::isPair<T>) {
    out.beginArray();
    writeJson(out, value.first);
    writeJson(out, value.second);
    out.endArray();
  } else if constexpr (std::ranges::range<T>) {
    // Maps become arrays of [key, value] pairs, in their order.
    out.beginArray();
    for (const auto& item : value) writeJson(out, item);
    out.endArray();
  } else {
    static_assert(!sizeof(T), "no JSON form for this type: describe it with fields()");
  }
}

template <typename T>
std::string toJson(const T& value, NonFiniteNumbers nonFinite = NonFiniteNumbers::Null) {
  JsonWriter out(nonFinite);
  writeJson(out, value);
  return out.take();
}

}  // namespace quillmere
