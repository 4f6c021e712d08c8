// Request addresses of the private scheme against the real embedded table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "quillmere/host/embedded_assets.h"
#include "quillmere/host/scheme.h"
#include "quillmere/host/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmere::host;
  std::string url(reinterpret_cast<const char*>(data), size);
  // Most inputs are a path of the app's origin; the rest are whole
  // addresses, for the origin check.
  if (!url.starts_with(SCHEME)) url = std::string(ORIGIN) + url;
  const std::string name = assetNameForUrl(url);
  if (repairUtf8(name) != name) __builtin_trap();
  // Another origin is never asked for one of the app's files.
  if (!isPrivateSchemeUrl(url.substr(0, url.find_first_of("?#"))) && name != "index.html") __builtin_trap();
  // The home page is always there to fall back on.
  const SchemeResponse response = answerSchemeRequest(embeddedAssets(), url);
  if (response.status != 200 || response.contentType.empty()) __builtin_trap();
  return 0;
}
