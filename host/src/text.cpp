/*
 * Decodes percent escapes and repairs the result to valid UTF-8.
 */
#include "quillmere/host/text.h"

#include <cstdint>

namespace quillmere::host {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An incomplete or non-hex escape stays as written, as in "100%". Decoding happens once:
    // "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      bytes.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      bytes.push_back(text[i]);
    }
  }
  // Repaired only at the end, because one character may span several escapes, such as %C3%A9.
  return repairUtf8(bytes);
}

}  // namespace quillmere::host
