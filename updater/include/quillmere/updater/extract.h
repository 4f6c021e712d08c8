#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace quillmere::updater {

// What one update may write, whatever its archive declares: a release is a
// few megabytes in a handful of files, and an installed app's limits hold
// for every later release, so both leave ample room.
struct ExtractionLimits {
  std::uint64_t maxTotalBytes = std::uint64_t{256} << 20;
  std::uint64_t maxEntries = 10'000;
};

// An entry's path inside the bundle: the first component (the bundle folder's
// own name) dropped. Throws UpdaterError for an absolute path or one with a
// ".." component; returns "" for the bundle folder itself.
std::string pathInsideBundle(std::string_view entryPath);

// Unpacks a gzip-compressed tar archive into `destination`, an existing empty
// folder, keeping permission bits. No entry may land outside it: not by
// "..", not by an absolute path, not through a link an earlier entry made.
// Throws UpdaterError at the first entry that cannot be written, and before
// the entry that would pass a limit.
void extractBundleArchive(std::span<const std::uint8_t> archive, const std::filesystem::path& destination,
                          const ExtractionLimits& limits = {});

}  // namespace quillmere::updater
