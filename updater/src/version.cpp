/*
 * Parses, prints and orders semantic versions. Parsing cuts the text from the back, build metadata
 * first, then the pre-release, then the three numbers, and throws an UpdaterError at the first
 * fault. Pre-release and build identifiers stay as text, so toString can write them back unchanged
 * and long numeric ones cannot overflow. The ordering goes further than semver precedence: build
 * metadata breaks the last tie.
 */
#include "quillmere/updater/version.h"

#include <algorithm>
#include <charconv>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

// False for empty text, which is how parseNumber comes to reject the gap in "1..2".
bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isIdentifierChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

std::uint64_t parseNumber(std::string_view part, std::string_view what) {
  if (!isDigits(part)) throw UpdaterError("unexpected character in " + std::string(what) + " version number");
  if (part.size() > 1 && part[0] == '0') {
    throw UpdaterError("invalid leading zero in " + std::string(what) + " version number");
  }
  std::uint64_t value = 0;
  // The text is known to be all digits by now, so overflow is the one failure left and the message
  // can name it.
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size()) {
    throw UpdaterError("value of " + std::string(what) + " version number exceeds u64::MAX");
  }
  return value;
}

// Never returns an empty list: the nothing after the dash in "1.0.0-" is an empty segment and
// throws. So an empty preRelease or build in a parsed Version means that part was absent.
std::vector<std::string> parseIdentifiers(std::string_view text, bool preRelease) {
  const std::string what = preRelease ? "pre-release identifier" : "build metadata";
  std::vector<std::string> identifiers;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (part.empty()) throw UpdaterError("empty identifier segment in " + what);
    if (!std::all_of(part.begin(), part.end(), isIdentifierChar)) {
      throw UpdaterError("unexpected character in " + what);
    }
    // Only numeric pre-release identifiers are held to this: "007" is fine as build metadata, and
    // "0a1" is fine in either place.
    if (preRelease && isDigits(part) && part.size() > 1 && part[0] == '0') {
      throw UpdaterError("invalid leading zero in pre-release identifier");
    }
    identifiers.emplace_back(part);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return identifiers;
}

// Numeric identifiers order before alphanumeric ones and by value; build
// metadata may carry leading zeros, so equal values fall back to the text.
std::strong_ordering compareIdentifier(const std::string& a, const std::string& b) {
  const bool numericA = isDigits(a);
  const bool numericB = isDigits(b);
  if (numericA && numericB) {
    // For all zeros the search gives npos, which min turns into the size. The view is then empty,
    // so "0" sorts before "1".
    const std::string_view trimmedA =
        std::string_view(a).substr(std::min(a.find_first_not_of('0'), a.size()));
    const std::string_view trimmedB =
        std::string_view(b).substr(std::min(b.find_first_not_of('0'), b.size()));
    // With leading zeros gone, the longer number is the larger one, and equal lengths compare as
    // text. This orders "9" before "10" without converting, whatever their length.
    if (const auto order = trimmedA.size() <=> trimmedB.size(); order != 0) return order;
    if (const auto order = trimmedA.compare(trimmedB) <=> 0; order != 0) return order;
    // The values are equal here, so the text with fewer leading zeros comes first: "1" before
    // "01".
    return a.size() <=> b.size();
  }
  if (numericA != numericB) return numericA ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

std::strong_ordering compareIdentifiers(const std::vector<std::string>& a,
                                        const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (const auto order = compareIdentifier(a[i], b[i]); order != 0) return order;
  }
  // When one list is a prefix of the other, the shorter sorts first: "alpha" before "alpha.1".
  return a.size() <=> b.size();
}

std::string join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += '.';
    text += part;
  }
  return text;
}

}  // namespace

Version Version::parse(std::string_view text) {
  if (text.empty()) throw UpdaterError("empty string, expected a semver version");
  Version version;
  std::string_view core = text;
  // The '+' must be split off before looking for '-', because build metadata may contain dashes:
  // "1.0.0+a-b" has no pre-release.
  const std::size_t plus = core.find('+');
  if (plus != std::string_view::npos) {
    version.build = parseIdentifiers(core.substr(plus + 1), false);
    core = core.substr(0, plus);
  }
  // Only the first dash separates, so "1.0.0-rc-1" has the single identifier "rc-1".
  const std::size_t dash = core.find('-');
  if (dash != std::string_view::npos) {
    version.preRelease = parseIdentifiers(core.substr(dash + 1), true);
    core = core.substr(0, dash);
  }
  const std::size_t first = core.find('.');
  if (first == std::string_view::npos)
    throw UpdaterError("unexpected end of input while parsing minor version number");
  const std::size_t second = core.find('.', first + 1);
  if (second == std::string_view::npos)
    throw UpdaterError("unexpected end of input while parsing patch version number");
  version.major = parseNumber(core.substr(0, first), "major");
  version.minor = parseNumber(core.substr(first + 1, second - first - 1), "minor");
  version.patch = parseNumber(core.substr(second + 1), "patch");
  return version;
}

// Every leading lower-case 'v' is dropped, so "v1.2.0" parses; the rest must still be a strict
// version.
Version Version::parseLenient(std::string_view text) {
  while (text.starts_with('v')) text.remove_prefix(1);
  return parse(text);
}

std::string Version::toString() const {
  std::string text = std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
  if (!preRelease.empty()) text += '-' + join(preRelease);
  if (!build.empty()) text += '+' + join(build);
  return text;
}

std::strong_ordering operator<=>(const Version& a, const Version& b) {
  if (const auto order = a.major <=> b.major; order != 0) return order;
  if (const auto order = a.minor <=> b.minor; order != 0) return order;
  if (const auto order = a.patch <=> b.patch; order != 0) return order;
  // A version with a pre-release comes before the same version without one: 1.0.0-rc.1 is older
  // than 1.0.0.
  if (a.preRelease.empty() != b.preRelease.empty()) {
    return a.preRelease.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  if (const auto order = compareIdentifiers(a.preRelease, b.preRelease); order != 0) return order;
  // No build metadata sorts before some, so 1.0.0 comes before 1.0.0+1.
  return compareIdentifiers(a.build, b.build);
}

}  // namespace quillmere::updater
