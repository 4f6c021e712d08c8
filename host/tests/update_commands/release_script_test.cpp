#include <gtest/gtest.h>

#include "quillmere/updater/app_folder.h"
#include "quillmere/updater/manifest.h"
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

  int release(const std::vector<std::string>& extra) {
    std::vector<std::string> command = {QUILLMERE_RELEASE_SCRIPT,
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

}  // namespace
}  // namespace quillmere::host
