/*
 * Rejects an updater configuration that lists an endpoint without HTTPS, throwing
 * std::runtime_error at the first one. A configuration without endpoints passes, and the insecure
 * transport flag turns the check off.
 */
#include <cctype>
#include <stdexcept>

#include "quillmere/host/services.h"

namespace quillmere::host {

namespace {

bool hasHttpsScheme(const std::string& url) {
  constexpr std::string_view https = "https://";
  if (url.size() < https.size()) return false;
  for (std::size_t i = 0; i < https.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != https[i]) return false;
  }
  return true;
}

}  // namespace

void checkUpdaterConfig(const Json& config) {
  const bool insecureAllowed = config.value("dangerousInsecureTransportProtocol", false);
  if (insecureAllowed || !config.contains("endpoints")) return;
  for (const Json& endpoint : config["endpoints"]) {
    if (!endpoint.is_string() || !hasHttpsScheme(endpoint.get_ref<const std::string&>())) {
      throw std::runtime_error(std::string(INSECURE_ENDPOINT_TEXT));
    }
  }
}

}  // namespace quillmere::host
