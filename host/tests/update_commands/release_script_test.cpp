/*
 * Runs the release script as a separate process on a small made-up build and judges what it
 * publishes or refuses. The built app is a shell script that prints a version, which the release
 * script compares with the one it is given. A success means status 0 and a `latest.json` in
 * `out_`; a refusal means another status and no such file. `out_` lies in the server's folder, so
 * one test can go on to check for and install the published release with the update commands.
 * Unlike in the HTTPS tests, each test has its own server and folders.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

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
    // The version matches the `--version 0.2.0` that `command` passes. The file is not made
    // executable here, so tests that do not call `buildApp` set the permissions themselves.
    test_support::writeFile(fixture_.dir / "build/host/quillmere", "#!/bin/sh\necho 0.2.0\n");
  }

  int release(const std::vector<std::string>& extra, const std::string& script = QUILLMERE_RELEASE_SCRIPT) {
    return updater::runProgram(command(extra, script));
  }

  // The status, and in `errors` what the script wrote to standard error.
  int release(const std::vector<std::string>& extra, std::string& errors) {
    // `popen` hands one line to a shell, so each argument is put in single quotes and a quote
    // inside it is written as '\''. For example, it's becomes 'it'\''s'. Spaces and line breaks
    // thus reach the script unchanged.
    std::string line;
    for (const std::string& argument : command(extra, QUILLMERE_RELEASE_SCRIPT)) {
      std::string quoted;
      for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
      line += "'" + quoted + "' ";
    }
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output is thrown away. The other way round, both would be lost.
    FILE* pipe = ::popen((line + "2>&1 >/dev/null").c_str(), "r");
    if (pipe == nullptr) return -1;
    errors.clear();
    char buffer[512];
    // Reads until the script closes its end. Waiting for it without reading could hang once the
    // pipe is full.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      errors.append(buffer, read);
    const int status = ::pclose(pipe);
    // `pclose` returns a wait status, not an exit code. A script ended by a signal gives -1, which
    // cannot be confused with an exit code from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<std::string> command(const std::vector<std::string>& extra, const std::string& script) {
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
    // The extra arguments come last, so a second `--version` among them overrides the 0.2.0 above.
    command.insert(command.end(), extra.begin(), extra.end());
    return command;
  }

  // The app the script packs: a shell script that runs `body`.
  void buildApp(const std::string& body) {
    test_support::writeFile(fixture_.dir / "build/host/quillmere", "#!/bin/sh\n" + body + "\n");
    fs::permissions(fixture_.dir / "build/host/quillmere", fs::perms(0755));
  }

  test_support::CommandServerFixture fixture_;
  // Built from `fixture_`, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  fs::path out_ = fixture_.server.folder() / "downloads";
};

TEST_F(ReleaseScript, PublishesAReleaseTheUpdaterInstalls) {
  fs::permissions(fixture_.dir / "build/host/quillmere", fs::perms(0755));
  // The key is the fixture's own, the one whose signatures the harness accepts. The base URL
  // becomes part of the archive address in the manifest, so it has to agree with the routes set
  // below.
  ASSERT_EQ(
      release({"--base-url", fixture_.server.url("/downloads"), "--key", fixture_.key.secretKey.string()}),
      0);

  const fs::path archive = out_ / "Quillmere-0.2.0-linux-x86_64.tar.gz";
  const Json manifest = Json::parse(test_support::readFile(out_ / "latest.json"));
  EXPECT_EQ(manifest["version"], "0.2.0");
  EXPECT_EQ(manifest["notes"], "Faster plans");
  // Uses the app's own decoder, so a manifest that merely looks right as JSON is not enough.
  const updater::ReleaseManifest decoded = updater::decodeManifest(manifest);
  ASSERT_TRUE(decoded.pubDate);
  ASSERT_TRUE(decoded.platforms && decoded.platforms->contains("linux-x86_64-app")) << manifest;

  // The archive is served under the name the script gave it, made up of version, system and
  // architecture. The updater finds it only through the URL in the manifest.
  fixture_.server.setRoutes(
      {{"/downloads/latest.json", {{"bodyFile", (out_ / "latest.json").string()}}},
       {"/downloads/Quillmere-0.2.0-linux-x86_64.tar.gz", {{"bodyFile", archive.string()}}}});
  auto harness = fixture_.harness({"/downloads/latest.json"});
  const Json metadata = test_support::valueOf(harness->call("plugin:updater|check", Json::object()));
  ASSERT_TRUE(metadata.is_object());
  EXPECT_EQ(metadata["version"], "0.2.0");
  // The messages sent to channel 1 are not looked at; the outcome is judged by the installed
  // files.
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
  // The marker lists the program but not itself.
  EXPECT_EQ(marker.files, std::vector<std::string>{"quillmere"});
  EXPECT_TRUE(fixture_.nothingBesideTheApp());
}

TEST_F(ReleaseScript, RefusesPlainHttpAndKeysInTheRepository) {
  fs::permissions(fixture_.dir / "build/host/quillmere", fs::perms(0755));
  EXPECT_NE(
      release({"--base-url", "http://example.test/downloads", "--key", fixture_.key.secretKey.string()}), 0);
  // The script lies in a folder directly below the repository's root, so two steps up lead to the
  // root.
  const fs::path repository = fs::path(QUILLMERE_RELEASE_SCRIPT).parent_path().parent_path();
  // The file need not be a key: its place in the repository is enough for a refusal. The next case
  // names a key file that does not exist.
  EXPECT_NE(
      release({"--base-url", "https://example.test/downloads", "--key", (repository / "README.md").string()}),
      0);
  EXPECT_NE(release({"--base-url", "https://example.test/downloads", "--key",
                     (fixture_.dir / "none.key").string()}),
            0);
  // Checked once for the three runs above, as none of them may leave a manifest behind.
  EXPECT_FALSE(fs::exists(out_ / "latest.json"));
}

TEST_F(ReleaseScript, RefusesABuildThatEmbedsTheTestSite) {
  fs::permissions(fixture_.dir / "build/host/quillmere", fs::perms(0755));
  const std::vector<std::string> arguments = {"--base-url", "https://example.test/downloads", "--key",
                                              fixture_.key.secretKey.string()};
  // This file in the build folder says which site was built into the app. A line that starts with
  // `fixture` marks the test site.
  test_support::writeFile(fixture_.dir / "build/host/embedded-site.txt",
                          "fixture /src/host/tests/fixtures/site\n");
  EXPECT_NE(release(arguments), 0);
  EXPECT_FALSE(fs::exists(out_ / "latest.json"));
  test_support::writeFile(fixture_.dir / "build/host/embedded-site.txt", "site /src/web/dist\n");
  // Only the site file has changed since the refusal, so it alone decided the outcome.
  EXPECT_EQ(release(arguments), 0);
}

TEST_F(ReleaseScript, RefusesAVersionOtherThanTheBuiltApps) {
  const std::vector<std::string> arguments = {"--base-url", "https://example.test/downloads", "--key",
                                              fixture_.key.secretKey.string()};
  // The whole version has to match, including the parts after `-` and `+`: an app that reports
  // 0.2.0-beta.1 or 0.2.0+2 cannot be released as 0.2.0. An app that prints nothing is refused
  // even if it exits with 0.
  const struct {
    std::string script;  // the built app's
    std::string version;
    std::string refusal;  // empty: released
  } cases[] = {
      {"echo 'Quillmere 0.2.0'", "0.2.0", ""},
      {"echo 'Quillmere 0.2.0'", "0.2.1", "--version 0.2.1 is not the version of the built app, 0.2.0"},
      {"echo 'Quillmere 0.2.0-beta.1'", "0.2.0",
       "--version 0.2.0 is not the version of the built app, 0.2.0-beta.1"},
      {"echo 'Quillmere 0.2.0+2'", "0.2.0", "--version 0.2.0 is not the version of the built app, 0.2.0+2"},
      // An app too old to answer starts instead, and fails without a display.
      {"echo 'cannot open the display' >&2; exit 101", "0.2.0", "the built app did not report its version"},
      {"exit 0", "0.2.0", "the built app did not report its version"},
  };
  for (const auto& c : cases) {
    buildApp(c.script);
    // A manifest left by the previous case would otherwise count as this one's.
    fs::remove_all(out_);
    // Repeats `--version` after the default, and the later value is the one that counts.
    std::vector<std::string> extra = {"--version", c.version};
    extra.insert(extra.end(), arguments.begin(), arguments.end());
    std::string errors;
    const int status = release(extra, errors);
    EXPECT_EQ(status == 0, c.refusal.empty()) << c.script << " for " << c.version << ": " << errors;
    EXPECT_EQ(fs::exists(out_ / "latest.json"), c.refusal.empty()) << c.script << " for " << c.version;
    if (!c.refusal.empty()) {
      // The status alone could hide a refusal for some other reason, so the message has to name
      // the expected one.
      EXPECT_NE(errors.find(c.refusal), std::string::npos)
          << c.script << " for " << c.version << ": " << errors;
    }
  }
}

// Only an `UpdaterError` counts as "does not parse"; any other exception leaves the function and
// fails the test.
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
  // The largest number accepted is 18446744073709551615, which is 2^64 - 1; one more overflows. A
  // leading zero is refused in the three main numbers and in a numeric pre-release part such as
  // `-01`, but allowed in build metadata such as `+build.007`. A leading `v` is refused here,
  // although the check tolerates it in a manifest.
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
    // Holds the table against the app's parser first. The script is then held against the same
    // table, so the two cannot drift apart unnoticed.
    ASSERT_EQ(appParses(c.version), c.accepted) << c.version;
    // The app reports the very version being released, so an accepted version cannot fail for a
    // mismatch.
    buildApp("echo '" + c.version + "'");
    fs::remove_all(out_);
    const int status = release({"--version", c.version, "--base-url", "https://example.test/downloads",
                                "--key", fixture_.key.secretKey.string()});
    EXPECT_EQ(status == 0, c.accepted) << c.version;
    // The status is asked as well, because a failed run leaves no manifest to parse.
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
  // The script takes the repository to be the one it lies in, so the copy guards this folder and
  // not the real one.
  fs::copy_file(QUILLMERE_RELEASE_SCRIPT, repository / "scripts/release");
  fs::copy_file(fixture_.key.secretKey, repository / "keys/quillmere.key");
  // Has the same content as the key inside. It must be accepted, so a key is judged by where its
  // file is, not by what it holds.
  fs::copy_file(fixture_.key.secretKey, outside / "own.key");
  fs::create_directory_symlink(repository, fixture_.dir / "via-link");
  // A hard link is a second name for the same file and has no target to follow, so its path looks
  // like any other outside the repository. It can only be recognised by comparing the file itself
  // with those inside.
  fs::create_hard_link(repository / "keys/quillmere.key", outside / "hard-link.key");
  fs::create_symlink(repository / "keys/quillmere.key", outside / "symlink.key");
  // The reverse case: a path that begins in the repository but leads out of it.
  fs::create_directory_symlink(outside, repository / "keys-elsewhere");

  const std::string script = (repository / "scripts/release").string();
  const std::string scriptViaLink = (fixture_.dir / "via-link/scripts/release").string();
  // The script and the key are each named directly or through a link.
  // `keys-elsewhere/hard-link.key` leads outside and still ends at the file in `keys`, so it is
  // refused; `keys-elsewhere/own.key` starts inside but ends at a file that lives elsewhere, so it
  // is accepted.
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
    // Clears the output, so that the manifest found below can only come from this case.
    fs::remove_all(out_);
    const int status =
        release({"--base-url", "https://example.test/downloads", "--key", c.key.string()}, c.script);
    EXPECT_EQ(status == 0, c.accepted) << c.script << " with " << c.key;
    EXPECT_EQ(fs::exists(out_ / "latest.json"), c.accepted) << c.script << " with " << c.key;
  }
}

}  // namespace
}  // namespace quillmere::host
