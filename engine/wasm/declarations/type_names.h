#pragma once

// Names the compiler knows and the language does not hand out: a type's
// qualified name and the enumerators of an enumeration, read from the
// signature GCC and Clang print for a function template.

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmere::declarations {

namespace type_names_detail {

// "... [with T = quillmere::woodcutting::WoodcuttingTree; ...]" (GCC) or
// "... [T = quillmere::woodcutting::WoodcuttingTree]" (Clang).
constexpr std::string_view argumentOf(std::string_view signature, std::string_view parameter) {
  const std::size_t start = signature.find(parameter) + parameter.size();
  int depth = 0;
  for (std::size_t i = start; i < signature.size(); ++i) {
    const char c = signature[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && (c == ';' || c == ']')) return signature.substr(start, i - start);
  }
  return signature.substr(start);
}

template <typename T>
constexpr std::string_view signatureOf() {
  return __PRETTY_FUNCTION__;
}

template <auto Value>
constexpr std::string_view signatureOfValue() {
  return __PRETTY_FUNCTION__;
}

}  // namespace type_names_detail

// "quillmere::woodcutting::WoodcuttingTree", "quillmere::smithing::ByMetal<double>".
template <typename T>
constexpr std::string_view qualifiedTypeName() {
  return type_names_detail::argumentOf(type_names_detail::signatureOf<T>(), "T = ");
}

namespace type_names_detail {

// An enumerator prints as its name; a value that names none as a cast, "(E)5".
template <auto Value>
constexpr bool namesEnumerator() {
  return argumentOf(signatureOfValue<Value>(), "Value = ").front() != '(';
}

template <typename Enum, std::size_t... Values>
std::vector<Enum> enumeratorsAmong(std::index_sequence<Values...>) {
  std::vector<Enum> found;
  ((namesEnumerator<static_cast<Enum>(Values)>() ? found.push_back(static_cast<Enum>(Values)) : void()), ...);
  return found;
}

}  // namespace type_names_detail

// The enumerators of Enum whose values lie in 0..63, in value order: every
// enumeration of the engine counts up from 0.
template <typename Enum>
std::vector<Enum> enumerators() {
  return type_names_detail::enumeratorsAmong<Enum>(std::make_index_sequence<64>());
}

}  // namespace quillmere::declarations
