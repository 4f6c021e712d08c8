#pragma once

#include <string>
#include <string_view>

namespace quillmere::updater {

struct PlaceholderValues {
  std::string currentVersion;  // as text, not yet encoded
  std::string target;
  std::string arch;
  std::string bundleType;
};

// Percent-encodes control characters, bytes beyond ASCII and "+", so build
// metadata survives a query string.
std::string encodeVersionForUrl(std::string_view version);

// Replaces the percent-encoded placeholders ("%7B%7Btarget%7D%7D"), then the
// plain ones ("{{target}}"): a stored URL may hold either form.
std::string substitutePlaceholders(std::string url, const PlaceholderValues& values);

// The URL's scheme in lower case; throws UpdaterError with the parser's text
// when the URL does not parse.
std::string parseUrlScheme(const std::string& url);

}  // namespace quillmere::updater
