#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "quillmere/updater/extract.h"
#include "quillmere/updater/platform.h"

namespace quillmere::updater {

// Prefixes of the folders an installation stages beside the app.
inline constexpr const char* BACKUP_FOLDER_PREFIX = ".quillmere-backup-";
inline constexpr const char* EXTRACTION_FOLDER_PREFIX = ".quillmere-update-";

// Replaces the app's folder at `installLocation`, which holds the running
// `executable`, with the one in a verified archive. Refused before anything
// is written unless that folder is the app's own. The archive is extracted
// beside the app first, on the same file system, so a bad archive leaves the
// installed app untouched and the swap is a rename; the swap moves the old
// folder aside and puts it back when the new one cannot be moved in. Throws
// UpdaterError.
void installBundle(std::span<const std::uint8_t> archive, const std::filesystem::path& installLocation,
                   const std::filesystem::path& executable, InstallPlatform& platform,
                   const ExtractionLimits& limits = {});

}  // namespace quillmere::updater
