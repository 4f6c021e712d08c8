/*
 * Fills in what the updater knows before a check: the build's own facts, with system and
 * architecture fixed at compile time, and the service's endpoints and public key, read from JSON.
 * Endpoints are accepted only when every one uses https.
 */
#include "quillmere/updater/config.h"

#include "quillmere/updater/error.h"
#include "quillmere/updater/url.h"

namespace quillmere::updater {

// The architecture is the one compiled for, not the machine's: an x86_64 build run under emulation
// still reports x86_64.
BuildFacts thisBuildFacts(std::string currentVersion, std::filesystem::path executablePath) {
  BuildFacts facts;
  facts.currentVersion = std::move(currentVersion);
#if defined(__APPLE__)
  facts.os = "darwin";
#elif defined(_WIN32)
  facts.os = "windows";
#else
  facts.os = "linux";
#endif
#if defined(__x86_64__) || defined(_M_X64)
  facts.arch = "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
  facts.arch = "aarch64";
#elif defined(__i386__) || defined(_M_IX86)
  facts.arch = "i686";
#elif defined(__arm__)
  facts.arch = "armv7";
#else
  facts.arch = "unknown";
#endif
  facts.bundleType = "app";
  facts.executablePath = std::move(executablePath);
  return facts;
}

void readServiceConfig(const nlohmann::ordered_json& json, UpdaterConfig& config) {
  if (!json.is_object()) throw UpdaterError("The updater configuration must be an object");
  // Cleared first, so a configuration without `endpoints` leaves none, and checkForUpdate then
  // throws; a missing `pubkey`, by contrast, keeps the value already in config.
  config.endpoints.clear();
  if (const auto endpoints = json.find("endpoints"); endpoints != json.end()) {
    if (!endpoints->is_array()) throw UpdaterError("The updater `endpoints` must be a list of URLs");
    for (const auto& endpoint : *endpoints) {
      if (!endpoint.is_string()) throw UpdaterError("The updater `endpoints` must be a list of URLs");
      config.endpoints.push_back(endpoint.get<std::string>());
    }
  }
  if (const auto pubkey = json.find("pubkey"); pubkey != json.end()) {
    if (!pubkey->is_string()) throw UpdaterError("The updater `pubkey` must be a text");
    config.pubkey = pubkey->get<std::string>();
  }
  requireSecureEndpoints(config.endpoints);
}

void requireSecureEndpoints(const std::vector<std::string>& endpoints) {
  for (const std::string& endpoint : endpoints) {
    if (parseUrlScheme(endpoint) != "https") {
      throw UpdaterError("The configured updater endpoint must use a secure protocol like `https`.");
    }
  }
}

}  // namespace quillmere::updater
