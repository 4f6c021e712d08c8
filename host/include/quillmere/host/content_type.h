#pragma once

#include <string_view>

namespace quillmere::host {

// The type recognised from the first bytes, or empty when none is.
std::string_view sniffContentType(std::string_view bytes);

// By the part of the name after its last "."; "text/html" for anything else.
std::string_view contentTypeForExtension(std::string_view name);

// Sniffs first (except for ".svg" names), then falls back to the name.
std::string_view contentTypeFor(std::string_view bytes, std::string_view name);

}  // namespace quillmere::host
