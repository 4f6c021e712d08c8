#include "quillmere/updater/install.h"

#include <string>

#include "quillmere/updater/app_folder.h"
#include "quillmere/updater/error.h"
#include "quillmere/updater/extract.h"

namespace quillmere::updater {
namespace {

namespace fs = std::filesystem;

bool isDenied(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

struct Staging {
  fs::path backup;
  fs::path extraction;
  // Staged in the system's temporary folder because the app's own parent
  // folder is closed to this user: only the elevated replacement, which
  // may copy across file systems, can swap from there.
  bool elevatedOnly = false;
};

fs::path makeFolder(InstallPlatform& platform, const fs::path& parent, const std::string& prefix) {
  fs::path made;
  if (const std::error_code error = platform.makeUniqueFolder(parent, prefix, made)) {
    throw UpdaterError("Cannot create a folder in " + parent.string() + ": " + error.message());
  }
  return made;
}

// Beside the app, on its file system, so the swap is two renames there and a
// temporary folder elsewhere (a separate /tmp) does not matter.
Staging makeStaging(InstallPlatform& platform, const fs::path& installLocation) {
  Staging staging;
  fs::path root = installLocation.parent_path();
  if (const std::error_code error = platform.makeUniqueFolder(root, BACKUP_FOLDER_PREFIX, staging.backup)) {
    if (!isDenied(error)) {
      throw UpdaterError("Cannot create a folder in " + root.string() + ": " + error.message());
    }
    staging.elevatedOnly = true;
    root = fs::temp_directory_path();
    staging.backup = makeFolder(platform, root, BACKUP_FOLDER_PREFIX);
  }
  try {
    staging.extraction = makeFolder(platform, root, EXTRACTION_FOLDER_PREFIX);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(staging.backup, ignored);
    throw;
  }
  return staging;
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
                   const fs::path& executable, InstallPlatform& platform, const ExtractionLimits& limits) {
  const fs::path executableInside = executable.lexically_relative(installLocation);
  if (executableInside.empty() || *executableInside.begin() == ".." || *executableInside.begin() == ".") {
    throw UpdaterError("The running executable " + executable.string() + " is not inside " +
                       installLocation.string());
  }
  requireAppsOwnFolder(installLocation, executableInside);

  const Staging staging = makeStaging(platform, installLocation);
  const fs::path& backup = staging.backup;
  const fs::path& extraction = staging.extraction;
  try {
    extractBundleArchive(archive, extraction, limits);
    requireReleaseFolder(extraction, executableInside);
    fs::permissions(extraction, bundleFolderMode(installLocation));
  } catch (...) {
    removeQuietly(extraction);
    removeQuietly(backup);
    throw;
  }

  const fs::path aside = backup / "current_app";
  const auto replaceElevated = [&] {
    if (!platform.replaceElevated(installLocation, extraction, aside)) {
      failSwap("Failed to move the new app into place", backup, aside, extraction);
    }
  };
  if (staging.elevatedOnly) {
    replaceElevated();
  } else if (const std::error_code movedAside = platform.rename(installLocation, aside); !movedAside) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(installLocation))) fs::remove_all(installLocation, error);
    if (!error) error = platform.rename(extraction, installLocation);
    if (error) {
      if (!fs::exists(fs::symlink_status(installLocation))) platform.rename(aside, installLocation);
      failSwap("Cannot move the new app into place: " + error.message(), backup, aside, extraction);
    }
  } else if (isDenied(movedAside)) {
    replaceElevated();
  } else {
    failSwap("Cannot move the installed app aside: " + movedAside.message(), backup, aside, extraction);
  }

  platform.touch(installLocation);
  removeQuietly(backup);
  removeQuietly(extraction);
}

}  // namespace quillmere::updater
