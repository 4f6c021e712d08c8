#pragma once

#include <string>
#include <string_view>

namespace quillmere::host {

// Replaces every invalid UTF-8 sequence (maximal subpart) with U+FFFD.
std::string repairUtf8(std::string_view bytes);

// Decodes %XX escapes (a "%" without two hex digits stays as it is), then
// repairs the result as UTF-8.
std::string percentDecode(std::string_view text);

}  // namespace quillmere::host
