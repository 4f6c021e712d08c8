/*
 * Puts the update check and the archive download in front of a local server whose answers each
 * test scripts, then compares the resulting text. The tests share one server for the whole suite,
 * so each sets its own routes first, and the tests that count requests clear the log just before.
 * Checks run through checkErrorWith, which folds every normal outcome into one string; downloads
 * call downloadArchive directly with a hand-made record. Time limits are set on a copy of the
 * fixture's configuration, so a change in one test does not reach the next.
 */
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
  // Must run before the first test object exists, because fixture_ is bound to *shared_ while that
  // object is constructed. GoogleTest guarantees this order, and calls the teardown only after the
  // last test object is gone.
  static void SetUpTestSuite() { shared_ = std::make_unique<test_support::UpdateServerFixture>(); }
  static void TearDownTestSuite() { shared_.reset(); }

  // Far shorter than the server's silence, long enough for a loaded machine.
  UpdaterConfig quickToGiveUp(const std::vector<std::string>& endpoints) const {
    UpdaterConfig config = fixture_.config(endpoints);
    // Both limits are needed: one route takes a request and then stays quiet for 60 seconds, while
    // the raw listener never gets past the connection phase.
    config.limits.connectTimeout = std::chrono::seconds(5);
    config.limits.lowSpeedTime = std::chrono::seconds(5);
    return config;
  }

  std::string checkError(const std::vector<std::string>& endpoints) const {
    return checkErrorWith(fixture_.config(endpoints));
  }

  // Turns an offered update, no update and an UpdaterError into one string, so a bad manifest that
  // gets accepted shows up as "an update to 0.2.0" and not as an empty error. Other exception
  // types are not caught here and do not pass for a refusal.
  static std::string checkErrorWith(const UpdaterConfig& config) {
    try {
      const std::optional<UpdateRecord> record = checkForUpdate(config, {});
      return record ? "an update to " + record->version : "no update";
    } catch (const UpdaterError& error) {
      return error.what();
    }
  }

  // The answer for one route: a flat manifest as its body, with the archive at /archive. Tests
  // that add a delay take only its "body" member.
  Json offer(const std::string& version) const {
    return {{"body", fixture_.flatManifest(version, "/archive", "c2ln").dump()}};
  }

  static inline std::unique_ptr<test_support::UpdateServerFixture> shared_;
  test_support::UpdateServerFixture& fixture_ = *shared_;
};

TEST_F(HostileServer, DeeplyNestedManifestIsRefused) {
  // An extra member of a newer release, 100,000 levels deep: about 200 KB.
  Json manifest = fixture_.flatManifest("0.2.0", "/archive", "c2ln");
  // The nesting is spliced in as text, because serializing a Json value this deep would recurse
  // once per level in the test itself.
  std::string body = manifest.dump();
  // Drops the manifest's closing brace so that another member can follow; the next line puts the
  // brace back.
  body.pop_back();
  body += ", \"extra\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  fixture_.server.setRoutes({{"/latest.json", {{"body", body}}}});
  // At about 200 KB the body is far below the 4194304 byte limit, so only the depth rule can
  // refuse it.
  EXPECT_EQ(checkError({"/latest.json"}),
            "error decoding response body: the manifest is nested deeper than 32 levels");
}

TEST_F(HostileServer, ManifestHasItsOwnSizeLimit) {
  Json manifest = fixture_.flatManifest("0.2.0", "/archive", "c2ln");
  // 5 << 20 is 5242880 bytes, so the notes alone pass the limit of 4194304 by a full MiB.
  manifest["notes"] = std::string(5 << 20, 'n');
  test_support::writeFile(fixture_.server.folder() / "large.json", manifest.dump());
  // The size limit has to give the same error under both settings for the announced length.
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
  // The route would offer a valid update after its 60 seconds, so a check that simply waited would
  // return "an update to 0.2.0" and fail here.
  const std::string stalled = checkErrorWith(quickToGiveUp({"/stalled"}));
  EXPECT_NE(stalled.find("too slow"), std::string::npos) << stalled;
  // A stalled endpoint costs only its own attempt: the check moves on and takes the offer of the
  // next one. A stop or a passed overall deadline, tested below, ends the check instead.
  EXPECT_EQ(checkErrorWith(quickToGiveUp({"/stalled", "/latest.json"})), "an update to 0.2.0");

  // Takes the connection and never says a word of TLS.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays zero from the initializer, so bind picks a free one and getsockname below reads
  // it back for the URL.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  // No accept call is needed: the kernel completes the TCP connection for a listening socket, and
  // the client is left waiting for a TLS answer.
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
  // The loop below waits for the first logged request; one left over from an earlier test would
  // end that wait before this check has asked anything.
  fixture_.server.clearRequests();
  std::stop_source closing;
  UpdaterConfig config = fixture_.config({"/stalled", "/latest.json"});
  // Longer than the server's 60 second delay, so the stall rule cannot be what ends this check.
  config.limits.lowSpeedTime = std::chrono::seconds(300);
  config.stop = closing.get_token();
  std::string error;
  // The thread writes error, and the test reads it only after join, so the string needs no lock.
  std::thread check([&] { error = checkErrorWith(config); });
  while (fixture_.server.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The request is already logged by now, so the stop meets a check that is waiting for its answer
  // and not one that has yet to start.
  closing.request_stop();
  check.join();
  EXPECT_EQ(error, "The request for url (" + fixture_.server.url("/stalled") +
                       ") was stopped: the application is closing");
  EXPECT_EQ(fixture_.server.requests().size(), 1u) << fixture_.server.requests().dump();
}

// The manifest is not signed: only the trusted comment says which release
// and platform an archive is, and it must say exactly this one.
TEST_F(HostileServer, OnlyTheSignedReleaseForThisVersionAndPlatformIsAccepted) {
  // One archive serves all cases; only its signature's trusted comment and the offered version
  // change.
  const std::vector<std::uint8_t> archive =
      test_support::makeTarGz(test_support::releaseEntries("old program"));
  test_support::writeFile(fixture_.server.folder() / "archive", std::string(archive.begin(), archive.end()));
  fixture_.server.setRoutes({{"/archive", {{"bodyFile", (fixture_.server.folder() / "archive").string()}}}});
  struct Case {
    std::string trustedComment;  // "": minisign's own
    std::string offered;
    std::string error;
  };
  const std::string notARelease =
      "The signed archive is not a release for this app: its trusted comment reads `";
  // Build metadata counts as part of the version: an archive signed as 0.2.0+1 is refused for an
  // offer of 0.2.0, although semantic versioning gives the two equal precedence.
  const Case cases[] = {
      {"Quillmere 0.2.0 linux-x86_64", "0.2.0", ""},
      {"Quillmere 0.2.0+1 linux-x86_64", "0.2.0+1", ""},
      {"Quillmere 0.1.5 linux-x86_64", "9.9.9",
       "The signed archive is release 0.1.5, not the offered version 9.9.9"},
      {"Quillmere 0.2.0+1 linux-x86_64", "0.2.0",
       "The signed archive is release 0.2.0+1, not the offered version 0.2.0"},
      {"Quillmere 9.9.9 linux-aarch64", "9.9.9",
       "The signed archive is for linux-aarch64, not for linux-x86_64"},
      {"Quillmere 9.9.9 windows-x86_64", "9.9.9",
       "The signed archive is for windows-x86_64, not for linux-x86_64"},
      {"Quillmere 9.9.9 darwin-x86_64", "9.9.9",
       "The signed archive is for darwin-x86_64, not for linux-x86_64"},
      {"", "9.9.9", notARelease + "timestamp:"},
      {"quillmere 9.9.9 linux-x86_64", "9.9.9",
       notARelease + "quillmere 9.9.9 linux-x86_64`, not `Quillmere 9.9.9 linux-x86_64`"},
      {"Quillmere 9.9.9 linux-x86_64 extra", "9.9.9", notARelease + "Quillmere 9.9.9 linux-x86_64 extra`"},
      {"Quillmere 9.9.9  linux-x86_64", "9.9.9", notARelease + "Quillmere 9.9.9  linux-x86_64`"},
      {"Quillmere v9.9.9 linux-x86_64", "9.9.9", notARelease + "Quillmere v9.9.9 linux-x86_64`"},
      {"Quillmere 9.9.9", "9.9.9", notARelease + "Quillmere 9.9.9`"},
      {"Quillmere nightly linux-x86_64", "9.9.9", notARelease + "Quillmere nightly linux-x86_64`"},
      {"release", "9.9.9", notARelease + "release`"},
  };
  UpdaterConfig config = fixture_.config({});
  // Pins the platform, so the expected messages do not depend on the machine that runs the test.
  config.facts.os = "linux";
  config.facts.arch = "x86_64";
  for (const Case& c : cases) {
    UpdateRecord record;
    record.version = c.offered;
    record.downloadUrl = fixture_.server.url("/archive");
    // Signed anew for each case with the fixture's own key, which leaves the trusted comment as
    // the only ground for refusal.
    record.signature =
        test_support::signFile(fixture_.key, fixture_.server.folder() / "archive", false, c.trustedComment);
    std::string error;
    try {
      downloadArchive(config, record, {}, [](const Json&) {});
    } catch (const UpdaterError& failure) {
      error = failure.what();
    }
    if (c.error.empty()) {
      EXPECT_EQ(error, "") << c.trustedComment;
    } else {
      // Only the start of the message is compared, since minisign's own comment goes on with a
      // time after "timestamp:".
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.trustedComment << ": " << error;
    }
  }
}

// A server that sends just fast enough for the stall rule (600 bytes a
// second against its 512) still meets the check's and the download's
// overall deadlines; here shortened, the real ones are minutes.
TEST_F(HostileServer, ATrickleEndsAtTheOverallDeadline) {
  Json manifest = fixture_.flatManifest("0.2.0", "/trickled-archive", "c2ln");
  manifest["notes"] = std::string(60'000, 'n');
  // 60 bytes every 0.1 seconds make 600 a second, so the 60000 bytes of either body need about 100
  // seconds, far past the 1.5 second deadlines below.
  const Json trickle = Json::array({60, 0.1});
  test_support::writeFile(fixture_.server.folder() / "long.bin", std::string(60'000, 'q'));
  fixture_.server.setRoutes(
      {{"/trickled.json", {{"body", manifest.dump()}, {"trickle", trickle}}},
       {"/latest.json", offer("0.2.0")},
       {"/trickled-archive",
        {{"bodyFile", (fixture_.server.folder() / "long.bin").string()}, {"trickle", trickle}}}});
  const std::string timedOut = "Operation timed out after ";

  UpdaterConfig config = fixture_.config({"/trickled.json"});
  config.checkDeadline = std::chrono::milliseconds(1500);
  const std::string checkError = checkErrorWith(config);
  EXPECT_NE(checkError.find(timedOut), std::string::npos) << checkError;

  // The deadline holds for the whole check: the endpoint after a trickling
  // one is not asked once it has passed.
  fixture_.server.clearRequests();
  config.endpoints.push_back(fixture_.server.url("/latest.json"));
  EXPECT_EQ(checkErrorWith(config), "The update check ran past its limit of 1500 ms before asking " +
                                        fixture_.server.url("/latest.json"));
  // The single request is the one for the trickling manifest; /latest.json was never reached.
  EXPECT_EQ(fixture_.server.requests().size(), 1u) << fixture_.server.requests().dump();

  // A page's longer time limit does not lift the download's deadline.
  config.downloadDeadline = std::chrono::milliseconds(1500);
  UpdateRecord record;
  record.version = "0.2.0";
  record.downloadUrl = fixture_.server.url("/trickled-archive");
  record.signature = "c2ln";
  // No page limit, a zero and ten minutes must all end at the 1.5 second deadline; in particular,
  // zero must not switch it off.
  for (const std::optional<std::chrono::milliseconds> pageLimit :
       {std::optional<std::chrono::milliseconds>(), std::optional(std::chrono::milliseconds(0)),
        std::optional(std::chrono::milliseconds(600'000))}) {
    std::vector<Json> events;
    std::string error;
    try {
      downloadArchive(config, record, {std::nullopt, pageLimit},
                      [&](const Json& event) { events.push_back(event); });
    } catch (const UpdaterError& failure) {
      error = failure.what();
    }
    EXPECT_NE(error.find(timedOut), std::string::npos) << error;
    // Stops the test here if no event came, because back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    // The last event a page sees from a broken download must not tell it that the download is
    // complete.
    EXPECT_NE(events.back()["event"], "Finished");
  }
}

}  // namespace
}  // namespace quillmere::updater
