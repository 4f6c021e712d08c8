#pragma once

#include <cstddef>
#include <string_view>

namespace quillmere::herblore::js_text {

inline bool isAsciiWhitespace(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

// Length of a non-ASCII character at `at` (ending at `end`) that is white
// space, else 0; for whitespaceAt and whitespaceBefore.
std::size_t multiByteWhitespaceAt(std::string_view text, std::size_t at);
std::size_t multiByteWhitespaceBefore(std::string_view text, std::size_t end);

// Length in bytes of the UTF-8 character at `at` when it is white space as
// JavaScript's trim() and \s see it, else 0.
inline std::size_t whitespaceAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return isAsciiWhitespace(lead) ? 1 : 0;
  return multiByteWhitespaceAt(text, at);
}

// Length of the white-space character that ends at `end` (exclusive), else 0.
inline std::size_t whitespaceBefore(std::string_view text, std::size_t end) {
  if (end == 0) return 0;
  const auto last = static_cast<unsigned char>(text[end - 1]);
  if (last < 0x80) return isAsciiWhitespace(last) ? 1 : 0;
  return multiByteWhitespaceBefore(text, end);
}

// A character that a regular expression's "." does not match (\r, U+2028, U+2029);
// line feeds never reach here.
bool hasLineTerminator(std::string_view text);

inline std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  while (std::size_t length = whitespaceAt(text, begin)) begin += length;
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t length = whitespaceBefore(text, end);
    if (length == 0) break;
    end -= length;
  }
  return text.substr(begin, end - begin);
}

}  // namespace quillmere::herblore::js_text
