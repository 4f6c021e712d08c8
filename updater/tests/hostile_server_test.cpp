#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stop_token>
#include <thread>

#include "quillmere/updater/check.h"
#include "quillmere/updater/download.h"
#include "quillmere/updater/error.h"
#include "support/archive_builder.h"
#include "support/update_server.h"

namespace quillmere::updater {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// What a release server under someone else's control can answer: the check
// and the download must end with an error, never hang, crash or take it.
class HostileServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shared_ = std::make_unique<test_support::UpdateServerFixture>(); }
  static void TearDownTestSuite() { shared_.reset(); }

  // Far shorter than the server's silence, long enough for a loaded machine.
  UpdaterConfig quickToGiveUp(const std::vector<std::string>& endpoints) const {
    UpdaterConfig config = fixture_.config(endpoints);
    config.limits.connectTimeout = std::chrono::seconds(5);
    config.limits.lowSpeedTime = std::chrono::seconds(5);
    return config;
  }

  std::string checkError(const std::vector<std::string>& endpoints) const {
    return checkErrorWith(fixture_.config(endpoints));
  }

  static std::string checkErrorWith(const UpdaterConfig& config) {
    try {
      const std::optional<UpdateRecord> record = checkForUpdate(config, {});
      return record ? "an update to " + record->version : "no update";
    } catch (const UpdaterError& error) {
      return error.what();
    }
  }

  Json offer(const std::string& version) const {
    return {{"body", fixture_.flatManifest(version, "/archive", "c2ln").dump()}};
  }

  static inline std::unique_ptr<test_support::UpdateServerFixture> shared_;
  test_support::UpdateServerFixture& fixture_ = *shared_;
};

TEST_F(HostileServer, DeeplyNestedManifestIsRefused) {
  // An extra member of a newer release, 100,000 levels deep: about 200 KB.
  Json manifest = fixture_.flatManifest("0.2.0", "/archive", "c2ln");
  std::string body = manifest.dump();
  body.pop_back();
  body += ", \"extra\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  fixture_.server.setRoutes({{"/latest.json", {{"body", body}}}});
  EXPECT_EQ(checkError({"/latest.json"}),
            "error decoding response body: the manifest is nested deeper than 32 levels");
}

TEST_F(HostileServer, ManifestHasItsOwnSizeLimit) {
  Json manifest = fixture_.flatManifest("0.2.0", "/archive", "c2ln");
  manifest["notes"] = std::string(5 << 20, 'n');
  test_support::writeFile(fixture_.server.folder() / "large.json", manifest.dump());
  for (const Json& contentLength : {Json("auto"), Json(nullptr)}) {
    fixture_.server.setRoutes({{"/latest.json",
                                {{"bodyFile", (fixture_.server.folder() / "large.json").string()},
                                 {"contentLength", contentLength}}}});
    EXPECT_EQ(checkError({"/latest.json"}), "The response body is larger than the limit of 4194304 bytes")
        << contentLength;
  }
}

TEST_F(HostileServer, StalledServerEndsTheCheck) {
  // Answers long after the transfer limits give up on it.
  fixture_.server.setRoutes(
      {{"/stalled", {{"delay", 60.0}, {"body", offer("0.2.0")["body"]}}}, {"/latest.json", offer("0.2.0")}});
  const std::string stalled = checkErrorWith(quickToGiveUp({"/stalled"}));
  EXPECT_NE(stalled.find("too slow"), std::string::npos) << stalled;
  EXPECT_EQ(checkErrorWith(quickToGiveUp({"/stalled", "/latest.json"})), "an update to 0.2.0");

  // Takes the connection and never says a word of TLS.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string silent = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/latest.json";
  const std::string silentError = checkErrorWith(quickToGiveUp({silent}));
  EXPECT_NE(silentError.find("timeout"), std::string::npos) << silentError;
  ::close(listener);
}

// The application closing stops a check that waits on a silent server at
// once, long before the transfer limits would, and tries no other endpoint.
TEST_F(HostileServer, AStopEndsAWaitingCheckAndItsLaterEndpoints) {
  fixture_.server.setRoutes(
      {{"/stalled", {{"delay", 60.0}, {"body", offer("0.2.0")["body"]}}}, {"/latest.json", offer("0.2.0")}});
  fixture_.server.clearRequests();
  std::stop_source closing;
  UpdaterConfig config = fixture_.config({"/stalled", "/latest.json"});
  config.limits.lowSpeedTime = std::chrono::seconds(300);
  config.stop = closing.get_token();
  std::string error;
  std::thread check([&] { error = checkErrorWith(config); });
  while (fixture_.server.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  closing.request_stop();
  check.join();
  EXPECT_EQ(error, "The request for url (" + fixture_.server.url("/stalled") +
                       ") was stopped: the application is closing");
  EXPECT_EQ(fixture_.server.requests().size(), 1u) << fixture_.server.requests().dump();
}

TEST_F(HostileServer, OldSignedReleaseCannotBeReplayedAsANewerOne) {
  using Kind = test_support::ArchiveEntry::Kind;
  const std::vector<std::uint8_t> archive = test_support::makeTarGz(
      {{"Quillmere/", Kind::Folder, "", 0755}, {"Quillmere/quillmere", Kind::File, "old program", 0755}});
  test_support::writeFile(fixture_.server.folder() / "archive", std::string(archive.begin(), archive.end()));
  fixture_.server.setRoutes({{"/archive", {{"bodyFile", (fixture_.server.folder() / "archive").string()}}}});
  struct Case {
    std::string trustedComment;
    std::string offered;
    std::string error;
  };
  const Case cases[] = {
      {"Quillmere 0.1.5 linux-x86_64", "9.9.9",
       "The signed archive is release 0.1.5, not the offered version 9.9.9"},
      {"Quillmere 0.2.0 linux-x86_64", "0.2.0", ""},
      {"Quillmere 0.2.0+1 darwin-x86_64", "0.2.0",
       "The signed archive is release 0.2.0+1, not the offered version 0.2.0"},
      // Comments of any other form say nothing about the version.
      {"release", "9.9.9", ""},
      {"Quillmere nightly linux-x86_64", "9.9.9", ""},
  };
  for (const Case& c : cases) {
    UpdateRecord record;
    record.version = c.offered;
    record.downloadUrl = fixture_.server.url("/archive");
    record.signature =
        test_support::signFile(fixture_.key, fixture_.server.folder() / "archive", false, c.trustedComment);
    std::string error;
    try {
      downloadArchive(fixture_.config({}), record, {}, [](const Json&) {});
    } catch (const UpdaterError& failure) {
      error = failure.what();
    }
    EXPECT_EQ(error, c.error) << c.trustedComment;
  }
}

}  // namespace
}  // namespace quillmere::updater
