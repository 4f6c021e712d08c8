#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stop_token>
#include <string>
#include <vector>

#include "quillmere/updater/extract.h"
#include "quillmere/updater/http.h"
#include "quillmere/updater/platform.h"

namespace quillmere::updater {

// Facts fixed in the executable that the check substitutes and compares.
struct BuildFacts {
  std::string currentVersion;  // "0.1.5"
  std::string os;              // "linux"; "darwin" on macOS
  std::string arch;            // "x86_64"
  std::string bundleType;      // "app"
  // The running executable as found at start: after an update replaces the
  // bundle, the system's own record of it points into the removed one.
  std::filesystem::path executablePath;
};

// The facts of this build.
BuildFacts thisBuildFacts(std::string currentVersion, std::filesystem::path executablePath);

struct UpdaterConfig {
  std::vector<std::string> endpoints;
  // Base64 of the minisign public key file that release signatures must match.
  std::string pubkey;
  BuildFacts facts;
  // A certificate-authority file that replaces the system's, for test builds
  // only; certificate and host-name verification stay on regardless.
  std::string caBundle;
  // Larger manifests and archives are refused rather than held in memory.
  std::uint64_t maxManifestBytes = std::uint64_t{4} << 20;
  std::uint64_t maxArchiveBytes = std::uint64_t{1} << 30;
  TransferLimits limits;
  // However slowly a server keeps a transfer alive, the whole check (every
  // endpoint together) and the archive download end by these; a `timeout`
  // the page passes can only shorten them.
  std::chrono::milliseconds checkDeadline = std::chrono::minutes(2);
  std::chrono::milliseconds downloadDeadline = std::chrono::minutes(30);
  ExtractionLimits extraction;
  // Null: systemInstallPlatform().
  std::shared_ptr<InstallPlatform> platform;
  // Requested when the application closes: its transfers end then instead
  // of keeping the process alive without a window.
  std::stop_token stop;
};

// Reads `endpoints` and `pubkey` of the update service's JSON configuration
// into `config`; `windows` has no effect here. Throws UpdaterError.
void readServiceConfig(const nlohmann::ordered_json& json, UpdaterConfig& config);

// Throws UpdaterError unless every endpoint is an https URL.
void requireSecureEndpoints(const std::vector<std::string>& endpoints);

}  // namespace quillmere::updater
