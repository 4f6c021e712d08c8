/*
 * Serves the embedded assets to requests for the private scheme. A URL is reduced to an asset
 * name, up to four keys are tried in turn, and the first that is found and decompresses becomes
 * the response. If none does, the answer is status 500 with a plain text body.
 */
#include "quillmere/host/scheme.h"

#include <array>

#include "quillmere/host/brotli.h"
#include "quillmere/host/content_type.h"
#include "quillmere/host/text.h"

namespace quillmere::host {

bool isPrivateSchemeUrl(std::string_view url) {
  if (!url.starts_with(ORIGIN)) return false;
  const std::string_view rest = url.substr(ORIGIN.size());
  // The origin must end here or be followed by a delimiter; otherwise a longer host that merely
  // begins with it would pass.
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

std::string assetNameForUrl(std::string_view url) {
  // Cut before the trailing slash is looked for, so a path of "/about/?x=1" gives "about".
  url = url.substr(0, url.find_first_of("?#"));
  std::string_view path = isPrivateSchemeUrl(url) ? url.substr(ORIGIN.size()) : std::string_view{};
  if (path.ends_with('/')) path.remove_suffix(1);
  if (path.empty()) return "index.html";
  // The origin check leaves a path that starts with "/": that byte goes
  // before decoding, never a piece of a decoded character.
  return percentDecode(path.substr(1));
}

SchemeResponse answerSchemeRequest(const AssetTable& table, std::string_view url, const DebugLog& log) {
  const std::string name = assetNameForUrl(url);
  // For "about" the keys are "/about", "/about.html", "/about/index.html" and "/index.html"; the
  // last lets an unknown path still get the start page.
  const std::array<std::string, 4> candidates{name, name + ".html", name + "/index.html", "index.html"};

  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::string key = "/" + candidates[i];
    const Asset* asset = table.find(key);
    std::optional<std::string> bytes;
    if (asset != nullptr) bytes = decompressBrotli({asset->data, asset->size});
    if (!bytes) {
      if (log && i + 1 < candidates.size()) {
        log("asset " + key + " not found; falling back to /" + candidates[i + 1]);
      }
      continue;
    }
    SchemeResponse response;
    response.body = key.ends_with(".html") ? repairUtf8(*bytes) : std::move(*bytes);
    // Uses the requested name, not the key that was found, and needs the body filled in first.
    response.contentType = std::string(contentTypeFor(response.body, name));
    response.headers = {{"Content-Type", response.contentType},
                        {"Access-Control-Allow-Origin", std::string(ORIGIN)}};
    return response;
  }

  SchemeResponse missing;
  missing.status = 500;
  missing.contentType = "text/plain";
  missing.headers = {{"Content-Type", "text/plain"}, {"Access-Control-Allow-Origin", std::string(ORIGIN)}};
  missing.body = "asset not found: " + name;
  return missing;
}

}  // namespace quillmere::host
