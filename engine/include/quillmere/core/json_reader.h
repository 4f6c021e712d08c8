#pragma once

// A JSON value read by the grammar of the pages' JSON.parse, so that a text
// the pages stored means the same to the engine: the same texts are refused,
// numbers round to the same doubles (and overflow to infinity), and a member
// written twice counts with its last value.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quillmere {

class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  // Members in the order they were written.
  using Object = std::vector<std::pair<std::string, JsonValue>>;

  JsonValue() = default;  // null
  explicit JsonValue(bool value) : value_(value) {}
  explicit JsonValue(double value) : value_(value) {}
  explicit JsonValue(std::string value) : value_(std::move(value)) {}
  explicit JsonValue(Array value) : value_(std::move(value)) {}
  explicit JsonValue(Object value) : value_(std::move(value)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  // Each is null when the value is of another kind.
  const bool* boolean() const { return std::get_if<bool>(&value_); }
  const double* number() const { return std::get_if<double>(&value_); }
  const std::string* text() const { return std::get_if<std::string>(&value_); }
  const Array* array() const { return std::get_if<Array>(&value_); }
  const Object* object() const { return std::get_if<Object>(&value_); }

  // The last member of that name; null when there is none or this is not an object.
  const JsonValue* member(std::string_view name) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

// Nothing when `text` is not one JSON value (surrounded by white space at
// most). Nesting deeper than MAX_JSON_DEPTH counts as unreadable.
inline constexpr int MAX_JSON_DEPTH = 512;
std::optional<JsonValue> parseJson(std::string_view text);

}  // namespace quillmere
