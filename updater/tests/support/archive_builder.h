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

// The app folder's marker listing `files`.
std::string appMarker(const std::vector<std::string>& files, const std::string& app = "Quillmere");

// A release's entries as the release script packs them under `top`: the
// folder, the executable `quillmere` holding `program`, and the marker
// listing it.
std::vector<ArchiveEntry> releaseEntries(const std::string& program, const std::string& top = "Quillmere");

}  // namespace test_support
