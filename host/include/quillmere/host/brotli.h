#pragma once

#include <optional>
#include <span>
#include <string>

namespace quillmere::host {

// Decompresses one asset through fixed 4,096-byte buffers; nothing when the
// data is not a complete Brotli stream.
std::optional<std::string> decompressBrotli(std::span<const unsigned char> compressed);

}  // namespace quillmere::host
