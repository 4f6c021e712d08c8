// The update service end to end: an installed test build at 0.1.5 finds the
// signed 0.2.0 release on a local HTTPS server, installs it when the prompt's
// action is pressed and restarts into it; a tampered archive changes nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/https_server.h"
#include "support/signing.h"
#include "support/temp_dir.h"

// Drives a built app as a separate process and judges it from outside: by the lines in its report
// file, the requests the server saw, its exit status and the installed bytes. The fixture makes a
// key, runs the release script and copies the old build into a folder of its own. A test then sets
// the server's routes, launches the app and polls for what it expects until a deadline. Routes
// must be set before the launch, because the app asks for the manifest on its own.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using Clock = std::chrono::steady_clock;

// One budget for all report waits of a test: they share the same end time, so a slow start leaves
// less for the later steps.
constexpr auto DEADLINE = std::chrono::seconds(90);

// A file that does not exist yet gives no lines, so callers can poll the report before the app has
// created it.
std::vector<std::string> lines(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The first report line that starts with `prefix`, once the app has written
// it; empty when the deadline passes first.
std::string awaitLine(const fs::path& report, const std::string& prefix, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    for (const std::string& line : lines(report)) {
      if (line.starts_with(prefix)) return line;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

// Looks once without waiting, so a false result means something only after a later event has been
// awaited.
bool hasLine(const fs::path& report, const std::string& prefix) {
  for (const std::string& line : lines(report)) {
    if (line.starts_with(prefix)) return true;
  }
  return false;
}

class UpdateEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    key_ = makeSigningKey(work_.path(), "release");
    // The release, as scripts/release makes it from the 0.2.0 build.
    const fs::path out = server_.folder() / "downloads";
    const std::string command = std::string(QUILLMERE_RELEASE_SCRIPT) + " --version 0.2.0 --base-url '" +
                                server_.url("/downloads") + "' --key '" + key_.secretKey.string() +
                                "' --out '" + out.string() + "' --executable '" + NEW_APP + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const auto& entry : fs::directory_iterator(out)) {
      if (entry.path().string().ends_with(".tar.gz")) archive_ = entry.path();
    }
    ASSERT_FALSE(archive_.empty());

    // The old build sits alone in its folder, without a marker. The updater accepts such a folder
    // as the app's own only while it holds nothing but the executable.
    installed_ = work_.path() / "apps" / "Quillmere" / "quillmere";
    fs::create_directories(installed_.parent_path());
    fs::copy_file(OLD_APP, installed_);
    fs::permissions(installed_, fs::perms::owner_all, fs::perm_options::add);
  }

  // The manifest stays the release's own and the archive keeps its route whichever file is passed,
  // so a test can swap the bytes behind an unchanged manifest.
  void serve(const fs::path& archive) {
    server_.setRoutes({
        {"/downloads/latest.json", {{"bodyFile", (server_.folder() / "downloads" / "latest.json").string()}}},
        {"/downloads/" + archive_.filename().string(), {{"bodyFile", archive.string()}}},
    });
  }

  void launch() {
    const std::vector<std::string> settings = {
        "QUILLMERE_TEST_REPORT=" + report().string(),
        "QUILLMERE_TEST_ENDPOINT=" + server_.url("/downloads/latest.json"),
        "QUILLMERE_TEST_PUBKEY=" + key_.publicKeyBase64(),
        "QUILLMERE_TEST_CA_BUNDLE=" + server_.caBundle().string(),
        "QUILLMERE_TEST_OFFERED_VERSION=0.2.0",
        "XDG_DATA_HOME=" + (work_.path() / "data").string(),
        "XDG_CACHE_HOME=" + (work_.path() / "cache").string(),
    };
    std::vector<std::string> environment(settings);
    // Inherited variables that the settings replace are dropped, since a name given twice would
    // leave it open which value the app reads. The rest is passed on.
    for (char** variable = environ; *variable; ++variable) {
      const std::string entry = *variable;
      if (!entry.starts_with("QUILLMERE_TEST_") && !entry.starts_with("XDG_DATA_HOME=") &&
          !entry.starts_with("XDG_CACHE_HOME=")) {
        environment.push_back(entry);
      }
    }
    // These pointers lead into the strings of `environment`, which must neither grow nor go away
    // before the spawn. The null entry marks the end.
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = installed_.string();
    char* argv[] = {program.data(), nullptr};
    ASSERT_EQ(posix_spawn(&child_, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    launched_ = child_;
  }

  void TearDown() override {
    // The restarted app is no child of ours: it reported its id.
    for (const std::string& line : lines(report())) {
      std::istringstream words(line);
      std::string word, version;
      pid_t pid = 0;
      // Only a line such as "started 0.2.0 4321" parses fully. The launched process is left out,
      // as its id may already be reaped and given to another process.
      if (words >> word >> version >> pid && word == "started" && pid != launched_) kill(pid, SIGTERM);
    }
    if (child_ > 0) {
      kill(child_, SIGTERM);
      waitpid(child_, nullptr, 0);
    }
  }

  fs::path report() const { return work_.path() / "report.txt"; }

  TempDir work_;
  LocalHttpsServer server_;
  SigningKey key_;
  fs::path archive_;
  fs::path installed_;
  pid_t child_ = -1;  // until reaped
  pid_t launched_ = -1;
};

TEST_F(UpdateEndToEnd, InstallsTheSignedReleaseAndRestartsIntoIt) {
  serve(archive_);
  launch();
  const auto deadline = Clock::now() + DEADLINE;
  ASSERT_FALSE(awaitLine(report(), "started 0.1.5", deadline).empty());
  ASSERT_FALSE(awaitLine(report(), "ready", deadline).empty()) << readFile(report());
  ASSERT_FALSE(awaitLine(report(), "started 0.2.0", deadline).empty()) << readFile(report());

  EXPECT_EQ(readFile(installed_), readFile(NEW_APP));
  EXPECT_FALSE(hasLine(report(), "warning")) << readFile(report());
  int status = -1;
  // Waits for the old process to end; the restarted one is separate. The id is then cleared so
  // that TearDown does not signal a reaped process.
  ASSERT_EQ(waitpid(child_, &status, 0), child_);
  child_ = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The release's marker makes the folder the app's own for the next update.
  EXPECT_TRUE(fs::is_regular_file(installed_.parent_path() / ".quillmere-app.json"));
  // Nothing of the swap is left beside the app.
  EXPECT_EQ(
      std::distance(fs::directory_iterator(installed_.parent_path().parent_path()), fs::directory_iterator()),
      1);
}

// A download that hangs must not keep the app alive once its window has
// closed: the transfer would give up only after its 30-second stall limit.
TEST_F(UpdateEndToEnd, ClosingTheWindowDuringADownloadEndsTheApp) {
  const std::string archivePath = "/downloads/" + archive_.filename().string();
  server_.setRoutes({
      {"/downloads/latest.json", {{"bodyFile", (server_.folder() / "downloads" / "latest.json").string()}}},
      {archivePath, {{"bodyFile", archive_.string()}, {"delay", 100.0}}},
  });
  launch();
  const auto deadline = Clock::now() + DEADLINE;
  const auto downloading = [&] {
    for (const auto& request : server_.requests()) {
      if (request["path"] == archivePath) return true;
    }
    return false;
  };
  // The window may close only once the archive request has arrived, or the test would not cover a
  // transfer in progress.
  while (!downloading() && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(downloading()) << readFile(report());

  ASSERT_EQ(kill(child_, SIGUSR1), 0);
  const auto closed = Clock::now();
  int status = -1;
  pid_t ended = 0;
  // waitpid gives 0 while the app runs. The 20 seconds stay below the 30-second stall limit, so an
  // exit in time cannot come from the transfer giving up by itself.
  while ((ended = waitpid(child_, &status, WNOHANG)) == 0 &&
         Clock::now() < closed + std::chrono::seconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_EQ(ended, child_) << "the app outlived its window";
  child_ = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(readFile(installed_), readFile(OLD_APP));
}

TEST_F(UpdateEndToEnd, ATamperedArchiveOnlyWarnsAndLeavesTheAppUntouched) {
  std::string bytes = readFile(archive_);
  // Flips the lowest bit of the middle byte, for example 0x40 to 0x41. The length stays the same,
  // so only a check of the content can notice.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
  const fs::path tampered = work_.path() / "tampered.tar.gz";
  writeFile(tampered, bytes);
  serve(tampered);
  launch();
  const auto deadline = Clock::now() + DEADLINE;
  const std::string warning = awaitLine(report(), "warning ", deadline);
  EXPECT_EQ(warning, "warning Desktop update check failed The signature verification failed")
      << readFile(report());
  EXPECT_FALSE(hasLine(report(), "ready"));
  EXPECT_EQ(readFile(installed_), readFile(OLD_APP));
  // The two lines are the start and the warning: no restart was reported, and no other warning.
  EXPECT_EQ(lines(report()).size(), 2u) << readFile(report());
}

}  // namespace
