#pragma once

#include <string>
#include <string_view>

#include "quillmere/core/utf8.h"

namespace quillmere::host {

// Every invalid UTF-8 sequence (maximal subpart) replaced with U+FFFD.
using quillmere::repairUtf8;

// Decodes %XX escapes (a "%" without two hex digits stays as it is), then
// repairs the result as UTF-8.
std::string percentDecode(std::string_view text);

}  // namespace quillmere::host
