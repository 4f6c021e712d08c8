#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "quillmere/updater/config.h"
#include "support/https_server.h"
#include "support/signing.h"

namespace test_support {

// A local release server, a signing key and an installed bundle.
class UpdateServerFixture {
 public:
  UpdateServerFixture();

  // The service configuration for `endpoints` (paths on the server, or whole
  // URLs), with the macOS build facts unless `os` says otherwise.
  quillmere::updater::UpdaterConfig config(const std::vector<std::string>& endpoints,
                                           const std::string& currentVersion = "0.1.5") const;

  // A release archive of `version` for this fixture's platform with
  // `program` as the new executable, and its signature.
  std::string writeSignedArchive(const std::string& name, const std::string& program, bool legacy = false,
                                 const std::string& version = "0.2.0");
  // The trusted comment the release script signs for `version` here.
  std::string releaseComment(const std::string& version) const;
  // Whether the folder that holds the app holds nothing else: no staging
  // folder was left beside it.
  bool nothingBesideTheApp() const;
  // A flat manifest offering `version` at the archive URL path.
  nlohmann::ordered_json flatManifest(const std::string& version, const std::string& archivePath,
                                      const std::string& signature) const;

  TempDir dir;
  LocalHttpsServer server;
  SigningKey key;
  std::string os = "darwin";
  std::string arch = "x86_64";
  // Alone in its parent folder, where the installation stages.
  std::filesystem::path installLocation;
};

}  // namespace test_support
