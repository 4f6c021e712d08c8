#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere::updater {

// A semantic version. Unlike the usual precedence rules, build metadata takes
// part in the ordering: none orders before any, then identifier by identifier
// like a pre-release, so that a rebuild "0.1.5+2" counts as newer than 0.1.5.
struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> preRelease;
  std::vector<std::string> build;

  // Strict semantic-version text; throws UpdaterError naming the fault.
  static Version parse(std::string_view text);
  // Drops any number of leading "v" first, as release manifests may write them.
  static Version parseLenient(std::string_view text);

  std::string toString() const;

  friend std::strong_ordering operator<=>(const Version& a, const Version& b);
  friend bool operator==(const Version& a, const Version& b) { return (a <=> b) == 0; }
};

}  // namespace quillmere::updater
