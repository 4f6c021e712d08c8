/*
 * Reads a named file or standard input whole into one string, in chunks of 64 KiB, and stops
 * reading as soon as a chunk would pass the limit.
 */
#include "bounded_input.h"

#include <cstdio>

#include "options.h"

namespace quillmere::cli {

std::string readBoundedInput(const std::string& path) {
  const bool standardInput = path == "-";
  const std::string name = standardInput ? "standard input" : "'" + path + "'";
  std::FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw UsageError("cannot read " + name);
  std::string text;
  char buffer[65536];
  bool tooLarge = false;
  while (!tooLarge) {
    const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
    if (read == 0) break;
    // Tested before the append, so the text itself stays within the bound; an input of exactly
    // MAX_INPUT_BYTES still passes.
    tooLarge = text.size() + read > MAX_INPUT_BYTES;
    if (!tooLarge) text.append(buffer, read);
  }
  // Asked before fclose, since the stream must not be used after it.
  const bool failed = std::ferror(file) != 0;
  if (!standardInput) std::fclose(file);
  if (tooLarge)
    throw UsageError(name + " is larger than " + std::to_string(MAX_INPUT_BYTES >> 20) +
                     " MiB, the most an input may be");
  if (failed) throw UsageError("cannot read " + name);
  return text;
}

}  // namespace quillmere::cli
