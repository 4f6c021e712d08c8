#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "quillmere/updater/rfc3339.h"
#include "quillmere/updater/version.h"

namespace quillmere::updater {

// An entry of `platforms`; it serves a target only when it has both members.
struct PlatformEntry {
  std::optional<std::string> url;
  std::optional<std::string> signature;
};

struct ReleaseManifest {
  Version version;
  std::optional<std::string> notes;
  std::optional<DateTime> pubDate;
  // Present: the per-target form. Absent: the flat form, whose `url` and
  // `signature` serve every target.
  std::optional<std::map<std::string, PlatformEntry>> platforms;
  std::string url;
  std::string signature;
};

struct ArchiveLocation {
  std::string url;
  std::string signature;
};

// A manifest needs three levels; the limit leaves room for members it ignores.
inline constexpr std::size_t MANIFEST_MAX_DEPTH = 32;

// The response body as JSON. Nesting deeper than MANIFEST_MAX_DEPTH is
// refused while parsing, so nothing that later copies, compares or writes the
// value recurses deeper than that. Throws UpdaterError.
nlohmann::ordered_json parseManifestJson(std::string_view body);

// Throws UpdaterError with the text the page receives.
ReleaseManifest decodeManifest(const nlohmann::ordered_json& json);

// With a `target` option that key alone; otherwise "<os>-<arch>-<bundle>",
// then "<os>-<arch>".
ArchiveLocation chooseArchive(const ReleaseManifest& manifest, const std::optional<std::string>& target,
                              const std::string& os, const std::string& arch, const std::string& bundleType);

}  // namespace quillmere::updater
