#include "quillmere/core/utf8.h"

#include <cstdint>

namespace quillmere {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// The length of the valid sequence at `at`, or 0 with `invalid` set to the
// length of the maximal subpart that one U+FFFD replaces.
std::size_t validSequence(std::string_view text, std::size_t at, std::size_t& invalid) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(at);
  invalid = 1;
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The second byte's range excludes overlong forms, surrogates and code
  // points above U+10FFFF.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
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
    const bool present = at + k < text.size();
    const std::uint8_t next = present ? byte(at + k) : 0;
    if (!present || next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
      invalid = k;
      return 0;
    }
  }
  return length;
}

}  // namespace

std::string repairUtf8(std::string_view bytes) {
  std::string repaired;
  repaired.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t invalid = 0;
    if (const std::size_t length = validSequence(bytes, at, invalid); length > 0) {
      repaired.append(bytes.substr(at, length));
      at += length;
    } else {
      repaired.append(REPLACEMENT);
      at += invalid;
    }
  }
  return repaired;
}

}  // namespace quillmere
