/*
 * Prepares an old installation, a signing key and a local server for update tests.
 * writeSignedArchive puts a release in the server's folder and returns the signature that
 * flatManifest then takes, while config points an updater at the server and the installation. `os`
 * and `arch` are read on each call, so change them before calling config or writeSignedArchive.
 */
#include "support/update_server.h"

#include "support/archive_builder.h"

namespace test_support {

namespace fs = std::filesystem;

// The key files are written into `dir`, so `dir` must stay declared before `key`.
UpdateServerFixture::UpdateServerFixture() : key(makeSigningKey(dir.path(), "release")) {
  installLocation = dir / "apps" / "Quillmere";
  fs::create_directories(installLocation);
  writeFile(installLocation / "quillmere", "old program");
}

quillmere::updater::UpdaterConfig UpdateServerFixture::config(const std::vector<std::string>& endpoints,
                                                              const std::string& currentVersion) const {
  quillmere::updater::UpdaterConfig config;
  for (const std::string& endpoint : endpoints) {
    // `/latest.json` becomes a URL on the local server; text without a leading slash passes
    // unchanged.
    config.endpoints.push_back(endpoint.starts_with("/") ? server.url(endpoint) : endpoint);
  }
  config.pubkey = key.publicKeyBase64();
  config.facts = {currentVersion, os, arch, "app", installLocation / "quillmere"};
  config.caBundle = server.caBundle().string();
  return config;
}

std::string UpdateServerFixture::writeSignedArchive(const std::string& name, const std::string& program,
                                                    bool legacy, const std::string& version) {
  const std::vector<std::uint8_t> archive = makeTarGz(releaseEntries(program, "Quillmere.app"));
  const fs::path file = server.folder() / name;
  writeFile(file, std::string(archive.begin(), archive.end()));
  // The signature covers the file's bytes, so signing has to follow the write.
  return signFile(key, file, legacy, releaseComment(version));
}

std::string UpdateServerFixture::releaseComment(const std::string& version) const {
  // With the defaults, version 0.2.0 gives `Quillmere 0.2.0 darwin-x86_64`.
  return "Quillmere " + version + " " + os + "-" + arch;
}

bool UpdateServerFixture::nothingBesideTheApp() const {
  // Looks at direct children only, and also returns true when the app folder itself is gone.
  for (const auto& entry : fs::directory_iterator(installLocation.parent_path())) {
    if (entry.path() != installLocation) return false;
  }
  return true;
}

nlohmann::ordered_json UpdateServerFixture::flatManifest(const std::string& version,
                                                         const std::string& archivePath,
                                                         const std::string& signature) const {
  return {{"version", version}, {"url", server.url(archivePath)}, {"signature", signature}};
}

}  // namespace test_support
