#include <gtest/gtest.h>
#include <unistd.h>

#include "quillmere/updater/app_folder.h"
#include "quillmere/updater/error.h"
#include "quillmere/updater/manifest.h"
#include "quillmere/updater/version.h"
#include "update_commands/command_harness.h"

namespace quillmere::host {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The release tooling's output, served as a release endpoint, must update an
// installed app through the same commands the pages call.
class ReleaseScript : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.os = "linux";
    fs::create_directories(fixture_.dir / "build/host");
    test_support::writeFile(fixture_.dir / "build/host/quillmere", "#!/bin/sh\necho 0.2.0\n");
  }

  int release(const std::vector<std::string>& extra, const std::string& script = QUILLMERE_RELEASE_SCRIPT) {
    std::vector<std::string> command = {script,
                                        "--version",
                                        "0.2.0",
                                        "--notes",
                                        "Faster plans",
                                        "--build-dir",
                                        (fixture_.dir / "build").string(),
                                        "--out",
                                        out_.string(),
                                        "--arch",
                                        "x86_64"};
    command.insert(command.end(), extra.begin(), extra.end());
    return updater::runProgram(command);
  }

  test_support::CommandServerFixture fixture_;
  fs::path out_ = fixture_.server.folder() / "downloads";
};

TEST_F(ReleaseScript, PublishesAReleaseTheUpdaterInstalls) {
  fs::permissions(fixture_.dir / "build/host/quillmere", fs::perms(0755));
  ASSERT_EQ(
      release({"--base-url", fixture_.server.url("/downloads"), "--key", fixture_.key.secretKey.string()}),
      0);

  const fs::path archive = out_ / "Quillmere-0.2.0-linux-x86_64.tar.gz";
  const Json manifest = Json::parse(test_support::readFile(out_ / "latest.json"));
  EXPECT_EQ(manifest["version"], "0.2.0");
  EXPECT_EQ(manifest["notes"], "Faster plans");
  const updater::ReleaseManifest decoded = updater::decodeManifest(manifest);
  ASSERT_TRUE(decoded.pubDate);
  ASSERT_TRUE(decoded.platforms && decoded.platforms->contains("linux-x86_64-app")) << manifest;

  fixture_.server.setRoutes(
      {{"/downloads/latest.json", {{"bodyFile", (out_ / "latest.json").string()}}},
       {"/downloads/Quillmere-0.2.0-linux-x86_64.tar.gz", {{"bodyFile", archive.string()}}}});
  auto harness = fixture_.harness({"/downloads/latest.json"});
  const Json metadata = test_support::valueOf(harness->call("plugin:updater|check", Json::object()));
  ASSERT_TRUE(metadata.is_object());
  EXPECT_EQ(metadata["version"], "0.2.0");
  EXPECT_EQ(test_support::valueOf(harness->call("plugin:updater|download_and_install",
                                                {{"rid", metadata["rid"]}, {"onEvent", "__CHANNEL__:1"}})),
            nullptr);
  EXPECT_EQ(test_support::readFile(fixture_.installLocation / "quillmere"), "#!/bin/sh\necho 0.2.0\n");
  EXPECT_EQ(fs::status(fixture_.installLocation / "quillmere").permissions() & fs::perms::all,
            fs::perms(0755));
  // The marker makes the folder the app's own for the next update.
  const updater::AppMarker marker =
      updater::parseAppMarker(test_support::readFile(fixture_.installLocation / updater::APP_MARKER_NAME));
  EXPECT_EQ(marker.app, "Quillmere");
  EXPECT_EQ(marker.files, std::vector<std::string>{"quillmere"});
  EXPECT_TRUE(fixture_.nothingBesideTheApp());
}

TEST_F(ReleaseScript, RefusesPlainHttpAndKeysInTheRepository) {
  fs::permissions(fixture_.dir / "build/host/quillmere", fs::perms(0755));
  EXPECT_NE(
      release({"--base-url", "http://example.test/downloads", "--key", fixture_.key.secretKey.string()}), 0);
  const fs::path repository = fs::path(QUILLMERE_RELEASE_SCRIPT).parent_path().parent_path();
  EXPECT_NE(
      release({"--base-url", "https://example.test/downloads", "--key", (repository / "README.md").string()}),
      0);
  EXPECT_NE(release({"--base-url", "https://example.test/downloads", "--key",
                     (fixture_.dir / "none.key").string()}),
            0);
  EXPECT_FALSE(fs::exists(out_ / "latest.json"));
}

TEST_F(ReleaseScript, RefusesABuildThatEmbedsTheTestSite) {
  fs::permissions(fixture_.dir / "build/host/quillmere", fs::perms(0755));
  const std::vector<std::string> arguments = {"--base-url", "https://example.test/downloads", "--key",
                                              fixture_.key.secretKey.string()};
  test_support::writeFile(fixture_.dir / "build/host/embedded-site.txt",
                          "fixture /src/host/tests/fixtures/site\n");
  EXPECT_NE(release(arguments), 0);
  EXPECT_FALSE(fs::exists(out_ / "latest.json"));
  test_support::writeFile(fixture_.dir / "build/host/embedded-site.txt", "site /src/web/dist\n");
  EXPECT_EQ(release(arguments), 0);
}

bool appParses(const std::string& version) {
  try {
    updater::Version::parse(version);
    return true;
  } catch (const updater::UpdaterError&) {
    return false;
  }
}

TEST_F(ReleaseScript, TakesExactlyTheVersionsTheAppParses) {
  fs::permissions(fixture_.dir / "build/host/quillmere", fs::perms(0755));
  const struct {
    std::string version;
    bool accepted;
  } cases[] = {
      {"0.2.0", true},         {"1.0.0-beta.1", true},
      {"0.2.0+2", true},       {"0.2.0-rc.1+build.007", true},
      {"0.2.0-0.a-b", true},   {"18446744073709551615.0.0", true},
      {"0.2.0-..", false},     {"0.2.0-a..b", false},
      {"0.2.0-", false},       {"0.2.0+", false},
      {"0.2.0+a+b", false},    {"0.2.0-01", false},
      {"01.2.0", false},       {"0.2.00", false},
      {"0.2.0-beta_1", false}, {"18446744073709551616.0.0", false},
      {"v0.2.0", false},       {"0.2", false},
      {"0.2.0.1", false},      {" 0.2.0", false},
      {"0.2.0\n", false},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(appParses(c.version), c.accepted) << c.version;
    fs::remove_all(out_);
    const int status = release({"--version", c.version, "--base-url", "https://example.test/downloads",
                                "--key", fixture_.key.secretKey.string()});
    EXPECT_EQ(status == 0, c.accepted) << c.version;
    if (c.accepted && status == 0) {
      EXPECT_EQ(Json::parse(test_support::readFile(out_ / "latest.json"))["version"], c.version);
    } else {
      EXPECT_FALSE(fs::exists(out_ / "latest.json")) << c.version;
    }
  }
}

// A copy of the script in a repository of its own, so that keys can be put
// inside it, and every way of naming one of them from outside.
TEST_F(ReleaseScript, RefusesEveryPathToAKeyInsideTheRepository) {
  fs::permissions(fixture_.dir / "build/host/quillmere", fs::perms(0755));
  const fs::path repository = fixture_.dir / "repository";
  const fs::path outside = fixture_.dir / "outside";
  fs::create_directories(repository / "scripts");
  fs::create_directories(repository / "keys");
  fs::create_directories(outside);
  fs::copy_file(QUILLMERE_RELEASE_SCRIPT, repository / "scripts/release");
  fs::copy_file(fixture_.key.secretKey, repository / "keys/quillmere.key");
  fs::copy_file(fixture_.key.secretKey, outside / "own.key");
  fs::create_directory_symlink(repository, fixture_.dir / "via-link");
  fs::create_hard_link(repository / "keys/quillmere.key", outside / "hard-link.key");
  fs::create_symlink(repository / "keys/quillmere.key", outside / "symlink.key");
  fs::create_directory_symlink(outside, repository / "keys-elsewhere");

  const std::string script = (repository / "scripts/release").string();
  const std::string scriptViaLink = (fixture_.dir / "via-link/scripts/release").string();
  const struct {
    std::string script;
    fs::path key;
    bool accepted;
  } cases[] = {
      {script, repository / "keys/quillmere.key", false},
      {scriptViaLink, repository / "keys/quillmere.key", false},
      {scriptViaLink, fixture_.dir / "via-link/keys/quillmere.key", false},
      {script, fixture_.dir / "via-link/keys/quillmere.key", false},
      {script, outside / "hard-link.key", false},
      {script, outside / "symlink.key", false},
      {script, repository / "keys-elsewhere/hard-link.key", false},
      // Keys that do live elsewhere, however they are reached.
      {script, outside / "own.key", true},
      {scriptViaLink, outside / "own.key", true},
      {script, repository / "keys-elsewhere/own.key", true},
  };
  for (const auto& c : cases) {
    fs::remove_all(out_);
    const int status =
        release({"--base-url", "https://example.test/downloads", "--key", c.key.string()}, c.script);
    EXPECT_EQ(status == 0, c.accepted) << c.script << " with " << c.key;
    EXPECT_EQ(fs::exists(out_ / "latest.json"), c.accepted) << c.script << " with " << c.key;
  }
}

}  // namespace
}  // namespace quillmere::host
