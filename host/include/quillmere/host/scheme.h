#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmere/host/asset_table.h"

namespace quillmere::host {

inline constexpr std::string_view SCHEME = "quillmere";
inline constexpr std::string_view ORIGIN = "quillmere://localhost";
// The window's first page: the bare root, so the pages see the path "/".
inline constexpr std::string_view ROOT_URL = "quillmere://localhost/";

struct SchemeResponse {
  int status = 200;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

// The app's own origin exactly: followed by nothing, "/", "?" or "#", so
// "quillmere://localhostX/" is another origin.
bool isPrivateSchemeUrl(std::string_view url);

// The wanted asset name of a request URL: "index.html" for the root or
// another origin, otherwise the decoded path without its leading "/". Always
// valid UTF-8.
std::string assetNameForUrl(std::string_view url);

using DebugLog = std::function<void(const std::string&)>;

// Answers one request of the private scheme from the table. Safe to call
// from any thread: the table is read-only.
SchemeResponse answerSchemeRequest(const AssetTable& table, std::string_view url, const DebugLog& log = {});

}  // namespace quillmere::host
