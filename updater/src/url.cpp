/*
 * Fills placeholders into update URLs and checks URLs with libcurl's parser. The current version
 * is percent-encoded before it goes in, while the other values are inserted as they are.
 * parseUrlScheme doubles as a validity check, which is how decodeManifest uses it.
 */
#include "quillmere/updater/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

// The search resumes after the inserted text, so a value that itself contains `from` is not
// expanded again and the loop ends.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string encodeVersionForUrl(std::string_view version) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : version) {
    // A plain char may be negative for bytes above 0x7F, which would break both the range test and
    // the HEX index.
    const auto byte = static_cast<unsigned char>(c);
    // '+' is escaped because form-style query decoding reads it as a space: "1.2.0+5" becomes
    // "1.2.0%2B5".
    if (byte < 0x20 || byte >= 0x7F || c == '+') {
      encoded += '%';
      encoded += HEX[byte >> 4];
      encoded += HEX[byte & 0x0F];
    } else {
      encoded += c;
    }
  }
  return encoded;
}

std::string substitutePlaceholders(std::string url, const PlaceholderValues& values) {
  const std::string version = encodeVersionForUrl(values.currentVersion);
  const std::pair<std::string_view, const std::string*> names[] = {{"current_version", &version},
                                                                   {"target", &values.target},
                                                                   {"arch", &values.arch},
                                                                   {"bundle_type", &values.bundleType}};
  // "%7B%7B" is "{{" after percent-encoding, so placeholders are found whether or not the URL has
  // been encoded already.
  for (const auto& [name, value] : names) {
    replaceAll(url, "%7B%7B" + std::string(name) + "%7D%7D", *value);
  }
  for (const auto& [name, value] : names) {
    replaceAll(url, "{{" + std::string(name) + "}}", *value);
  }
  return url;
}

std::string parseUrlScheme(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  if (!handle) throw UpdaterError("out of memory");
  // The flag admits schemes libcurl cannot transfer, so success here means the URL parses, not
  // that it can be fetched.
  if (const CURLUcode code = curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
      code != CURLUE_OK) {
    throw UpdaterError(std::string(curl_url_strerror(code)) + ": " + url);
  }
  char* scheme = nullptr;
  if (curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
    throw UpdaterError("URL has no scheme: " + url);
  }
  std::string text(scheme);
  curl_free(scheme);
  // Lower case lets callers compare the scheme directly, whatever case the URL used.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace quillmere::updater
