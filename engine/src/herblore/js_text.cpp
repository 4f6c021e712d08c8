/*
 * Trims and detects whitespace in UTF-8 text by the same character set as JavaScript's trim, which
 * includes the no-break space and the byte order mark. trim walks inwards from both ends, using
 * whitespaceAt forwards and whitespaceBefore backwards; both return the byte length of the
 * character found, or 0 when there is none.
 */
#include "js_text.h"

#include <cstdint>

namespace quillmere::herblore::js_text {

namespace {

bool isWhitespaceCodePoint(std::uint32_t cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000 || cp == 0xFEFF;
}

// Decodes the character starting at `at`; 0 length for a malformed sequence.
std::size_t decode(std::string_view text, std::size_t at, std::uint32_t& cp) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  // A stray continuation byte or a character cut off by the end of the text counts as malformed,
  // so the loop below never reads past the end.
  if (length == 0 || at + length > text.size()) return 0;
  cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  return length;
}

}  // namespace

bool isAsciiWhitespace(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

std::size_t whitespaceAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return isAsciiWhitespace(lead) ? 1 : 0;
  std::uint32_t cp = 0;
  const std::size_t length = decode(text, at, cp);
  return length > 0 && isWhitespaceCodePoint(cp) ? length : 0;
}

std::size_t whitespaceBefore(std::string_view text, std::size_t end) {
  if (end == 0) return 0;
  const auto last = static_cast<unsigned char>(text[end - 1]);
  if (last < 0x80) return isAsciiWhitespace(last) ? 1 : 0;
  // The non-ASCII whitespace characters take two or three bytes, so longer ones need no test. The
  // length must match exactly: for the no-break space, bytes C2 A0, the lone A0 is malformed and
  // two bytes succeed.
  for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
    if (whitespaceAt(text, end - length) == length) return length;
  }
  return 0;
}

// Looks for a carriage return or the Unicode line and paragraph separators; a plain line feed is
// not reported.
bool hasLineTerminator(std::string_view text) {
  return text.find('\r') != std::string_view::npos || text.find("\u2028") != std::string_view::npos ||
         text.find("\u2029") != std::string_view::npos;
}

// Returns a view into the caller's text, which must outlive it. Text made only of whitespace gives
// an empty view, since the backward loop stops at begin.
std::string_view trim(std::string_view text) {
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
