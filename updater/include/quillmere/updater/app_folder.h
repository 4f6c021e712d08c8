#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere::updater {

// The app's folder carries this file; the release archive packs it.
inline constexpr const char* APP_MARKER_NAME = ".quillmere-app.json";
inline constexpr const char* APP_NAME = "Quillmere";
// The release script writes a few hundred bytes.
inline constexpr std::size_t APP_MARKER_MAX_BYTES = 1 << 20;

// {"app": "Quillmere", "files": ["quillmere", "lib/data.bin"]}: the app the
// folder belongs to and what it installed there, as paths inside the folder.
struct AppMarker {
  std::string app;
  std::vector<std::string> files;
};

// Throws UpdaterError for anything but an object with a text `app` and a
// list of plain relative paths (no "", ".", ".." component) in `files`.
AppMarker parseAppMarker(std::string_view text);

// The first entry of `folder` (a path inside it) that is neither the marker,
// nor listed, nor a folder holding something listed; empty when none is.
std::string firstUnlistedEntry(const std::filesystem::path& folder, const AppMarker& marker);

// An update replaces the whole folder the app is in, so that folder must be
// the app's own: it carries the app's marker and holds nothing the marker
// does not list, or, as releases before the marker left it, holds nothing
// but the executable at `executableInside`. Throws UpdaterError saying why
// not and where to install instead; reads only.
void requireAppsOwnFolder(const std::filesystem::path& folder, const std::filesystem::path& executableInside);

// An unpacked release must be such a folder too, and hold the executable at
// `executableInside`, so that the app runs and can update again. Throws
// UpdaterError naming what is missing or foreign.
void requireReleaseFolder(const std::filesystem::path& folder, const std::filesystem::path& executableInside);

}  // namespace quillmere::updater
