#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct ArchiveEntry {
  enum class Kind { File, Folder, Symlink, Hardlink, Fifo, CharDevice };
  std::string path;
  Kind kind = Kind::File;
  std::string contents;  // a file's bytes, or a link's target
  int mode = 0644;
};

// A gzip-compressed tar archive of the entries, in order.
std::vector<std::uint8_t> makeTarGz(const std::vector<ArchiveEntry>& entries);

}  // namespace test_support
