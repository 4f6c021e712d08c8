#pragma once

// Built-in tables handed to the pages as embind constants. A constant is
// converted when the module starts, before the bindings of std::string and
// emscripten::val are guaranteed to exist, so tables cannot be built as
// emscripten::val; value_array and value_object types are resolved lazily.

#include <emscripten/bind.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

namespace quillmere::js {

// Registers std::array<Element, N> as a JavaScript array of N elements.
template <typename Element, std::size_t N>
void registerArray(const char* typeName) {
  emscripten::value_array<std::array<Element, N>> array(typeName);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (array.element(emscripten::index<static_cast<int>(I)>()), ...);
  }
  (std::make_index_sequence<N>());
}

// A fixed list of values that reaches the pages as an object keyed by id.
template <typename Value, std::size_t N>
struct KeyedValues {
  std::array<Value, N> values;
};

// `keys` must point at null-terminated literals (the ids of the built-in tables).
template <typename Value, std::size_t N>
void registerKeyedValues(const char* typeName, const std::array<std::string_view, N>& keys) {
  using Map = KeyedValues<Value, N>;
  emscripten::value_object<Map> object(typeName);
  for (std::size_t i = 0; i < N; ++i) {
    object.field(
        keys[i].data(), std::function<Value(const Map&)>([i](const Map& map) { return map.values[i]; }),
        std::function<void(Map&, Value)>([i](Map& map, Value value) { map.values[i] = std::move(value); }));
  }
}

}  // namespace quillmere::js
