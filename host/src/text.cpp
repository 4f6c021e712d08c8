/*
 * Turns arbitrary bytes into valid UTF-8 and undoes percent-encoding. repairUtf8() walks the input
 * with validSequence(), copying what is valid and writing one replacement for each invalid
 * stretch. percentDecode() ends with the same repair, so its result is valid too.
 */
#include "quillmere/host/text.h"

#include <cstdint>

namespace quillmere::host {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Length of the valid sequence at `i`, or 0 with `invalid` set to the
// length of the maximal subpart to replace.
std::size_t validSequence(std::string_view s, std::size_t i, std::size_t& invalid) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t lead = byte(i);
  invalid = 1;
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Only the second byte has a narrower range: after E0 it rules out overlong forms, after ED
    // surrogates. F0 and F4 below do so for overlong forms and values past U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= s.size()) {
      // The bytes before k were fine and count as one stretch: E2 82 at the end of the input gives
      // invalid = 2 and a single replacement.
      invalid = k;
      return 0;
    }
    const std::uint8_t next = byte(i + k);
    const std::uint8_t min = k == 1 ? low : 0x80;
    const std::uint8_t max = k == 1 ? high : 0xBF;
    if (next < min || next > max) {
      // The offending byte is left out of the stretch and examined anew: in C3 41 the 41 survives.
      invalid = k;
      return 0;
    }
  }
  return length;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string repairUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t invalid = 0;
    const std::size_t length = validSequence(bytes, i, invalid);
    if (length > 0) {
      out.append(bytes.substr(i, length));
      i += length;
    } else {
      out.append(REPLACEMENT);
      i += invalid;
    }
  }
  return out;
}

std::string percentDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An incomplete escape stays as text, as in "100%". "%41" gives 4 * 16 + 1 = 65, which is "A".
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      bytes.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      bytes.push_back(text[i]);
    }
  }
  // Repaired only now, since one character may span several escapes: "%C3%A9" is valid as a pair
  // but not byte by byte.
  return repairUtf8(bytes);
}

}  // namespace quillmere::host
