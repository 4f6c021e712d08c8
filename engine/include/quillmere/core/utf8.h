#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// The text with every invalid UTF-8 sequence (each maximal subpart of one)
// replaced by U+FFFD; valid text comes back unchanged.
std::string repairUtf8(std::string_view bytes);

}  // namespace quillmere
