#pragma once

#include <cstddef>
#include <string>

namespace quillmere::cli {

// The most an input file or standard input may hold. A bank export is a few
// kilobytes; the bound keeps a wrong path (a device, an endless pipe) from
// filling the memory before anything fails.
inline constexpr std::size_t MAX_INPUT_BYTES = 64 * 1024 * 1024;

// The whole of the file at `path`, or of standard input for "-". Throws
// UsageError when it cannot be read or holds more than MAX_INPUT_BYTES.
std::string readBoundedInput(const std::string& path);

}  // namespace quillmere::cli
