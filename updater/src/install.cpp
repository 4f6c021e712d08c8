#include "quillmere/updater/install.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "quillmere/updater/error.h"
#include "quillmere/updater/extract.h"

namespace quillmere::updater {
namespace {

namespace fs = std::filesystem;

fs::path makeUniqueFolder(const fs::path& parent, const std::string& prefix) {
  std::string pattern = (parent / (prefix + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    throw UpdaterError("Cannot create a folder in " + parent.string() + ": " +
                       std::generic_category().message(errno));
  }
  return pattern;
}

// The new bundle folder keeps the installed one's mode rather than taking
// one from the archive, still never writable by anyone but its owner.
fs::perms bundleFolderMode(const fs::path& installLocation) {
  std::error_code error;
  const fs::file_status installed = fs::status(installLocation, error);
  const fs::perms mode = !error && fs::is_directory(installed) ? installed.permissions() : fs::perms(0755);
  return mode & fs::perms(0755);
}

void removeQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

// Ends a failed swap. The previous bundle is back at the install location or,
// when it could not be put back, still in the backup folder: then that folder
// stays and the error says where the app is.
[[noreturn]] void failSwap(const std::string& message, const fs::path& backup, const fs::path& aside,
                           const fs::path& extraction) {
  removeQuietly(extraction);
  if (fs::exists(fs::symlink_status(aside))) {
    throw UpdaterError(message + "; the previous app is kept in " + aside.string());
  }
  removeQuietly(backup);
  throw UpdaterError(message);
}

}  // namespace

void installBundle(std::span<const std::uint8_t> archive, const fs::path& installLocation,
                   InstallPlatform& platform, const fs::path& tempRoot) {
  const fs::path root = tempRoot.empty() ? fs::temp_directory_path() : tempRoot;
  const fs::path backup = makeUniqueFolder(root, "quillmere-backup-");
  fs::path extraction;
  try {
    extraction = makeUniqueFolder(root, "quillmere-update-");
    extractBundleArchive(archive, extraction);
    fs::permissions(extraction, bundleFolderMode(installLocation));
  } catch (...) {
    if (!extraction.empty()) removeQuietly(extraction);
    removeQuietly(backup);
    throw;
  }

  const fs::path aside = backup / "current_app";
  const std::error_code movedAside = platform.rename(installLocation, aside);
  if (!movedAside) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(installLocation))) fs::remove_all(installLocation, error);
    if (!error) error = platform.rename(extraction, installLocation);
    if (error) {
      if (!fs::exists(fs::symlink_status(installLocation))) platform.rename(aside, installLocation);
      failSwap("Cannot move the new app into place: " + error.message(), backup, aside, extraction);
    }
  } else if (movedAside == std::errc::permission_denied || movedAside == std::errc::operation_not_permitted) {
    if (!platform.replaceElevated(installLocation, extraction, aside)) {
      failSwap("Failed to move the new app into place", backup, aside, extraction);
    }
  } else {
    failSwap("Cannot move the installed app aside: " + movedAside.message(), backup, aside, extraction);
  }

  platform.touch(installLocation);
  removeQuietly(backup);
  removeQuietly(extraction);
}

}  // namespace quillmere::updater
