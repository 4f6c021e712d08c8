#pragma once

#include <cstddef>
#include <string_view>

namespace quillmere::herblore::js_text {

// Length in bytes of the UTF-8 character at `at` when it is white space as
// JavaScript's trim() and \s see it, else 0.
std::size_t whitespaceAt(std::string_view text, std::size_t at);
// Length of the white-space character that ends at `end` (exclusive), else 0.
std::size_t whitespaceBefore(std::string_view text, std::size_t end);
// A character that a regular expression's "." does not match (\r, U+2028, U+2029);
// line feeds never reach here.
bool hasLineTerminator(std::string_view text);

std::string_view trim(std::string_view text);

}  // namespace quillmere::herblore::js_text
