/*
 * Sets the stage for an update test: an installed old program, a running release server and a
 * signing key. A test has writeSignedArchive put an archive in the server's folder, passes the
 * returned signature to flatManifest, publishes both through the server's routes, and gives the
 * updater the result of config.
 */
#include "support/update_server.h"

#include "support/archive_builder.h"

namespace test_support {

namespace fs = std::filesystem;
using Kind = ArchiveEntry::Kind;

// Members are built in declaration order, so dir already exists when the key files are written
// into it.
UpdateServerFixture::UpdateServerFixture() : key(makeSigningKey(dir.path(), "release")) {
  installLocation = dir / "Quillmere";
  fs::create_directories(installLocation);
  writeFile(installLocation / "quillmere", "old program");
  fs::create_directories(dir / "tmp");
}

quillmere::updater::UpdaterConfig UpdateServerFixture::config(const std::vector<std::string>& endpoints,
                                                              const std::string& currentVersion) const {
  quillmere::updater::UpdaterConfig config;
  for (const std::string& endpoint : endpoints) {
    // "/latest.json" gets the server's address and port in front, while anything not starting with
    // a slash is passed on unchanged.
    config.endpoints.push_back(endpoint.starts_with("/") ? server.url(endpoint) : endpoint);
  }
  config.pubkey = key.publicKeyBase64();
  // os is read at each call, so a test can change it before asking for a configuration. The
  // architecture and bundle type are fixed.
  config.facts = {currentVersion, os, "x86_64", "app", installLocation / "quillmere"};
  config.caBundle = server.caBundle().string();
  config.tempRoot = dir / "tmp";
  return config;
}

std::string UpdateServerFixture::writeSignedArchive(const std::string& name, const std::string& program,
                                                    bool legacy) {
  const std::vector<std::uint8_t> archive = makeTarGz(
      {{"Quillmere.app/", Kind::Folder, "", 0755}, {"Quillmere.app/quillmere", Kind::File, program, 0755}});
  // The archive goes into the server's own folder, not dir. It must be on disk before signing,
  // because the tool reads the file and puts its signature beside it.
  const fs::path file = server.folder() / name;
  writeFile(file, std::string(archive.begin(), archive.end()));
  return signFile(key, file, legacy);
}

// The signature is copied in unchecked, so a test can pair an archive with a signature that
// doesn't match.
nlohmann::ordered_json UpdateServerFixture::flatManifest(const std::string& version,
                                                         const std::string& archivePath,
                                                         const std::string& signature) const {
  return {{"version", version}, {"url", server.url(archivePath)}, {"signature", signature}};
}

}  // namespace test_support
