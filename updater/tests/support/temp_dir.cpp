/*
 * Gives tests a folder that lives as long as its object, whole-file reading and writing that throw
 * on failure, and a Base64 encoder.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test_support {

TempDir::TempDir() {
  // mkdtemp overwrites the six X characters in place with a unique ending, so it needs a writable
  // string, and that string then holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor, which would
  // end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << contents;
  // A failed open also leaves the stream in a failed state, so this one check covers both opening
  // and writing.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string base64(const std::string& bytes) {
  static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  std::size_t i = 0;
  // Adding to i, not subtracting from the size, avoids unsigned wraparound for inputs under two
  // bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts keep bytes above 0x7F from turning negative. "Man" becomes 0x4D616E, whose six-bit
    // groups 19, 22, 5 and 46 give "TWFu".
    const unsigned value = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) text += ALPHABET[(value >> shift) & 63];
  }
  // One or two bytes are left over, and padding fills the group to four characters: "M" gives
  // "TQ==" and "Ma" gives "TWE=".
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    text += ALPHABET[(value >> 18) & 63];
    text += ALPHABET[(value >> 12) & 63];
    text += rest == 2 ? ALPHABET[(value >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

}  // namespace test_support
