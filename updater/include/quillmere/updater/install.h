#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "quillmere/updater/platform.h"

namespace quillmere::updater {

// Replaces the bundle at `installLocation` with the one in a verified
// archive. The archive is extracted into a fresh folder under `tempRoot`
// first, so a bad archive leaves the installed bundle untouched; the swap
// moves the old bundle aside and puts it back when the new one cannot be
// moved in. Throws UpdaterError.
void installBundle(std::span<const std::uint8_t> archive, const std::filesystem::path& installLocation,
                   InstallPlatform& platform, const std::filesystem::path& tempRoot);

}  // namespace quillmere::updater
