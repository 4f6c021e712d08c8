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

  // A bundle archive with `program` as the new executable, and its signature.
  std::string writeSignedArchive(const std::string& name, const std::string& program, bool legacy = false);
  // A flat manifest offering `version` at the archive URL path.
  nlohmann::ordered_json flatManifest(const std::string& version, const std::string& archivePath,
                                      const std::string& signature) const;

  TempDir dir;
  LocalHttpsServer server;
  SigningKey key;
  std::string os = "darwin";
  std::filesystem::path installLocation;
};

}  // namespace test_support
