/*
 * Runs the `plugin:updater|check` command against a local HTTPS server and inspects what a page
 * would get back. A test sets routes on the server, builds a harness whose endpoints name those
 * paths, and reads the outcome through `valueOf` or `errorOf`. A found update comes back as a
 * metadata object whose `rid` names a record in the harness's resource table, while no update
 * comes back as null. The server and its request log are shared by the suite, so the log is
 * cleared before each test, and routes have to be set before the call that needs them.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "quillmere/host/update_commands.h"
#include "quillmere/updater/error.h"
#include "quillmere/updater/http.h"
#include "update_commands/command_harness.h"

namespace quillmere::host {
namespace {

using updater::UpdaterConfig;
using updater::UpdaterError;

using Json = nlohmann::ordered_json;
using test_support::errorOf;
using test_support::valueOf;

// One server for the suite: starting Python is the slow part.
class CheckOverHttps : public ::testing::Test {
 protected:
  // This has to run before a test object is built, because the member `fixture_` dereferences
  // `shared_` while the object is being constructed.
  static void SetUpTestSuite() { shared_ = std::make_unique<test_support::CommandServerFixture>(); }
  static void TearDownTestSuite() { shared_.reset(); }
  // The log would otherwise carry over from the previous test, and checks such as `requests()[0]`
  // or an exact list of paths would see foreign requests.
  void SetUp() override { fixture_.server.clearRequests(); }

  // The body is the manifest as text, not as nested JSON. A braced list of pairs that start with a
  // string becomes a JSON object, so this yields {"body": "..."}.
  Json route(const Json& manifest) { return {{"body", manifest.dump()}}; }
  // The archive path and signature only have to be present: the tests in this file call nothing
  // but the check, so the archive is not fetched.
  Json offer(const std::string& version) {
    return route(fixture_.flatManifest(version, "/a.tar.gz", "c2ln"));
  }

  // Paths in order of arrival, which lets a test prove both that an endpoint was asked and that a
  // later one was not.
  std::vector<std::string> requestedPaths() {
    std::vector<std::string> paths;
    for (const Json& request : fixture_.server.requests()) paths.push_back(request["path"]);
    return paths;
  }

  static inline std::unique_ptr<test_support::CommandServerFixture> shared_;
  test_support::CommandServerFixture& fixture_ = *shared_;
};

TEST_F(CheckOverHttps, FindsAnUpdateAndKeepsItsRecord) {
  // The manifest exercises several conversions at once: the leading `v` is dropped from the
  // version, the offset `+00:00` is reported as `Z`, and the member `extra` must survive in
  // `rawJson`. It also holds two entries that fit this machine, so the choice between them can be
  // seen.
  const Json manifest = {
      {"version", "v0.2.0"},
      {"notes", "Faster plans"},
      {"pub_date", "2026-12-01T09:30:00+00:00"},
      {"extra", {{"kept", true}}},
      {"platforms",
       {{"darwin-x86_64-app", {{"url", fixture_.server.url("/full.tar.gz")}, {"signature", "c2ln"}}},
        {"darwin-x86_64", {{"url", fixture_.server.url("/short.tar.gz")}, {"signature", "eA=="}}}}}};
  fixture_.server.setRoutes({{"/latest.json", route(manifest)}});
  auto harness = fixture_.harness();
  const Json metadata = valueOf(harness->call("plugin:updater|check", Json::object()));
  ASSERT_TRUE(metadata.is_object());
  EXPECT_EQ(metadata["currentVersion"], "0.1.5");
  EXPECT_EQ(metadata["version"], "0.2.0");
  EXPECT_EQ(metadata["date"], "2026-12-01T09:30:00Z");
  EXPECT_EQ(metadata["body"], "Faster plans");
  // Members keep the order the server sent, not an alphabetical one.
  EXPECT_EQ(metadata["rawJson"].dump(), manifest.dump());

  // The page gets only the id; the URL and signature stay in the host's table. The entry with the
  // `-app` suffix must win over the shorter key, hence `/full.tar.gz` and not `/short.tar.gz`.
  const auto record = harness->resources->getAs<UpdateResource>(metadata["rid"].get<std::uint32_t>());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->record.downloadUrl, fixture_.server.url("/full.tar.gz"));
  EXPECT_EQ(record->record.signature, "c2ln");
  EXPECT_EQ(record->record.installLocation, fixture_.installLocation);

  // A second check gets its own record.
  const Json again = valueOf(harness->call("plugin:updater|check", Json::object()));
  EXPECT_NE(again["rid"], metadata["rid"]);
  // The first record is not replaced by the second, so both ids stay usable.
  EXPECT_EQ(harness->resources->size(), 2u);
}

TEST_F(CheckOverHttps, AppliesTheVersionRule) {
  auto harness = fixture_.harness();
  // Offered version, `allowDowngrades`, and whether an update is reported, with 0.1.5 installed.
  // Without downgrades the offer must be greater, and build metadata counts: 0.1.5+2 beats 0.1.5,
  // while 0.1.5-beta.1 ranks below it. With downgrades any difference is enough, so 0.1.4 is
  // offered but 0.1.5 is not. Several leading `v`s are dropped like one.
  const std::tuple<const char*, bool, bool> cases[] = {
      {"v0.1.5", false, false}, {"0.1.6", false, true},     {"0.1.5-beta.1", false, false},
      {"0.1.5+2", false, true}, {"0.1.4", false, false},    {"0.1.4", true, true},
      {"0.1.5", true, false},   {"vvv0.1.5+1", true, true},
  };
  for (const auto& [version, downgrades, available] : cases) {
    // The harness stays the same while the route changes, so each pass fetches a new manifest.
    fixture_.server.setRoutes({{"/latest.json", offer(version)}});
    const Json result = valueOf(harness->call("plugin:updater|check", {{"allowDowngrades", downgrades}}));
    // An error would already have failed the test in `valueOf`, so a result that is not an object
    // stands for "no update".
    EXPECT_EQ(result.is_object(), available) << version << " downgrades " << downgrades;
  }
}

TEST_F(CheckOverHttps, WithoutDateOrNotesTheyAreNull) {
  fixture_.server.setRoutes({{"/latest.json", offer("0.2.0")}});
  const Json metadata = valueOf(fixture_.harness()->call("plugin:updater|check", Json::object()));
  // The members must be present and null, not left out: `metadata` is const, and the const
  // `operator[]` requires the key to exist.
  EXPECT_TRUE(metadata["date"].is_null());
  EXPECT_TRUE(metadata["body"].is_null());
}

TEST_F(CheckOverHttps, NoContentEndsTheLoopAndNotFoundGoesOn) {
  // Status 204 is a definite answer, "no update", while 404 only means that this endpoint cannot
  // tell.
  fixture_.server.setRoutes(
      {{"/none", {{"status", 204}, {"contentLength", "0"}}}, {"/update", offer("0.2.0")}});
  EXPECT_TRUE(valueOf(fixture_.harness({"/none", "/update"})->call("plugin:updater|check", Json::object()))
                  .is_null());
  // `/update` would have offered 0.2.0, so its absence from the log shows that the check stopped
  // at the 204.
  EXPECT_EQ(requestedPaths(), std::vector<std::string>{"/none"});

  // A 404 leaves no error of its own behind. When the endpoints run out with nothing remembered,
  // this general message is returned.
  EXPECT_EQ(errorOf(fixture_.harness({"/missing"})->call("plugin:updater|check", Json::object())),
            "Could not fetch a valid release JSON from the remote");
  EXPECT_TRUE(valueOf(fixture_.harness({"/missing", "/update"})->call("plugin:updater|check", Json::object()))
                  .is_object());
}

TEST_F(CheckOverHttps, ReportsOnlyTheLastRememberedError) {
  fixture_.server.setRoutes({{"/no-version", route({{"url", "https://e.test/a"}, {"signature", "x"}})},
                             {"/no-url", route({{"version", "0.2.0"}, {"signature", "x"}})},
                             {"/update", offer("0.2.0")},
                             {"/server-error", {{"status", 500}}}});
  // Each call gets a new harness, so an error remembered in one check cannot show up in the next.
  const auto check = [&](const std::vector<std::string>& endpoints) {
    return fixture_.harness(endpoints)->call("plugin:updater|check", Json::object());
  };
  // The manifest that fails to decode is remembered, the status 500 is not. The older error
  // therefore survives although a later endpoint failed too.
  EXPECT_EQ(errorOf(check({"/no-version", "/server-error"})), "missing field `version`");
  // Both endpoints leave an error here, and the later one replaces the earlier.
  EXPECT_EQ(errorOf(check({"/no-version", "/no-url"})),
            "the `url` field was not set on the updater response");
  // A refused connection is remembered, then cleared by a good manifest.
  EXPECT_NE(errorOf(check({"https://127.0.0.1:1/latest.json"})), "");
  EXPECT_TRUE(valueOf(check({"https://127.0.0.1:1/latest.json", "/update"})).is_object());
  EXPECT_TRUE(valueOf(check({"/no-version", "/update"})).is_object());
}

TEST_F(CheckOverHttps, TheTimeLimitAppliesToEachRequest) {
  // The delay is in seconds and the `timeout` option in milliseconds, so a 3 second answer meets a
  // limit of 1 second.
  fixture_.server.setRoutes(
      {{"/slow", {{"delay", 3.0}, {"body", offer("0.2.0")["body"]}}}, {"/update", offer("0.2.0")}});
  // The limit leaves a loaded machine ample time for the fast answer.
  EXPECT_NE(errorOf(fixture_.harness({"/slow"})->call("plugin:updater|check", {{"timeout", 1000}})), "");
  // The first request uses up the full second. The second can succeed only because the limit
  // starts anew for it; one limit for the whole check would leave it no time.
  EXPECT_TRUE(
      valueOf(fixture_.harness({"/slow", "/update"})->call("plugin:updater|check", {{"timeout", 1000}}))
          .is_object());
  // Without the option the same slow answer is waited for and accepted.
  EXPECT_TRUE(valueOf(fixture_.harness({"/slow"})->call("plugin:updater|check", Json::object())).is_object());
}

TEST_F(CheckOverHttps, ACheckThatOutlivesItsPageKeepsNothing) {
  // The server holds its answer until well after the page has gone.
  fixture_.server.setRoutes({{"/held", {{"delay", 3.0}, {"body", offer("0.2.0")["body"]}}}});
  auto harness = fixture_.harness({"/held"});
  // The same table the harness uses, held through a pointer of its own, so that it can be retired
  // while the call is still running.
  const std::shared_ptr<ResourceTable> page = harness->resources;
  // The call blocks until the server answers, so it needs its own thread. It uses `harness` by
  // reference; that holds even on an early return, because `answer` is destroyed first and the
  // destructor of a future from `std::async` waits for the task.
  auto answer =
      std::async(std::launch::async, [&] { return harness->call("plugin:updater|check", Json::object()); });
  // Waits up to 2000 times 5 ms, about 10 seconds, for the request to arrive. Retiring the page
  // sooner could end the call before it reached the network, which is a different case.
  for (int i = 0; i < 2000 && fixture_.server.requests().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(fixture_.server.requests().size(), 1u);
  page->retire();
  // `get` waits for the delayed answer. The manifest offers an update, but the retired table takes
  // no record, so the call ends in an error.
  EXPECT_EQ(errorOf(answer.get()), "The page that made this call has gone");
  EXPECT_EQ(page->size(), 0u);
}

TEST_F(CheckOverHttps, FollowsRedirectsButNotLoops) {
  // The redirect carries an HTML body on purpose: the check succeeds only if it ignores that body
  // and reads the one at the new location.
  fixture_.server.setRoutes(
      {{"/moved",
        {{"status", 302}, {"headers", {{"Location", "/update"}}}, {"body", "<a href=/update>moved</a>"}}},
       {"/update", offer("0.2.0")},
       {"/loop", {{"status", 302}, {"headers", {{"Location", "/loop"}}}}},
       {"/to-http", {{"status", 302}, {"headers", {{"Location", "http://127.0.0.1:1/x"}}}}}});
  EXPECT_TRUE(
      valueOf(fixture_.harness({"/moved"})->call("plugin:updater|check", Json::object())).is_object());
  // A redirect to itself has to end in an error instead of being followed forever.
  EXPECT_NE(errorOf(fixture_.harness({"/loop"})->call("plugin:updater|check", Json::object())), "");
  EXPECT_NE(errorOf(fixture_.harness({"/to-http"})->call("plugin:updater|check", Json::object())), "");
}

TEST_F(CheckOverHttps, SubstitutesPlaceholdersAndSendsTheHeaders) {
  // The routes are the expanded paths. A plus sign in the version is percent-encoded when it is
  // filled in, so 0.1.5+2 is requested as `0.1.5%2B2`.
  fixture_.server.setRoutes(
      {{"/darwin/x86_64/0.1.5", offer("0.2.0")}, {"/linux/x86_64/0.1.5%2B2", offer("0.2.0")}});
  auto harness = fixture_.harness({"/{{target}}/{{arch}}/{{current_version}}"});
  EXPECT_TRUE(valueOf(harness->call("plugin:updater|check",
                                    {{"headers", Json::array({Json::array({"X-Channel", "beta"})})}}))
                  .is_object());
  // Placeholders are also recognised when their braces are already percent-encoded, and the
  // `target` option takes the place of the `darwin` seen above.
  EXPECT_TRUE(valueOf(fixture_.harness({"/%7B%7Btarget%7D%7D/{{arch}}/{{current_version}}"}, "0.1.5+2")
                          ->call("plugin:updater|check", {{"target", "linux"}}))
                  .is_object());
  EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/darwin/x86_64/0.1.5", "/linux/x86_64/0.1.5%2B2"}));

  const Json headers = fixture_.server.requests()[0]["headers"];
  // Headers are logged as [name, value] pairs and compared exactly, so names are looked up in
  // lower case: `X-Channel` is found as `x-channel`. The fallback text makes a missing header
  // readable in a failure.
  const auto header = [&](const std::string& name) {
    for (const Json& pair : headers) {
      if (pair[0] == name) return pair[1].get<std::string>();
    }
    return std::string("(absent)");
  };
  EXPECT_EQ(header("accept"), "application/json");
  EXPECT_EQ(header("x-channel"), "beta");
  EXPECT_EQ(header("user-agent"), updater::USER_AGENT);
}

TEST_F(CheckOverHttps, FailsOnBadBodiesOptionsAndCertificates) {
  fixture_.server.setRoutes(
      {{"/html", {{"body", "<html>not json</html>"}}},
       {"/update", offer("0.2.0")},
       {"/arm",
        route({{"version", "0.2.0"},
               {"platforms", {{"darwin-aarch64", {{"url", "https://e.test/a"}, {"signature", "x"}}}}}})}});
  // A body that is not JSON ends the check even when more endpoints exist.
  EXPECT_NE(errorOf(fixture_.harness({"/html", "/update"})->call("plugin:updater|check", Json::object())),
            "");
  // The harness runs as darwin on x86_64 and `/arm` offers only aarch64. The message lists the
  // keys in the order they are tried.
  EXPECT_EQ(errorOf(fixture_.harness({"/arm"})->call("plugin:updater|check", Json::object())),
            "None of the fallback platforms `[\"darwin-x86_64-app\", \"darwin-x86_64\"]` were found in the "
            "response "
            "`platforms` object");

  auto harness = fixture_.harness({"/update"});
  const auto pair = [](const char* name, const char* value) {
    return Json::array({Json::array({name, value})});
  };
  // In turn: a space in a header name, a line break in a header value, headers as an object
  // instead of a list of pairs, a proxy that is no URL, a negative time limit, and text where a
  // boolean belongs. The endpoint itself is good, so the options alone cause the errors.
  for (const Json& options :
       {Json{{"headers", pair("Bad Name", "x")}}, Json{{"headers", pair("X-A", "line\r\nbreak")}},
        Json{{"headers", {{"X-A", "b"}}}}, Json{{"proxy", "not a url"}}, Json{{"timeout", -5}},
        Json{{"allowDowngrades", "yes"}}}) {
    EXPECT_NE(errorOf(harness->call("plugin:updater|check", options)), "") << options;
  }

  // Verification stays on: without the test authority the server is not trusted.
  UpdaterConfig untrusted = fixture_.config({"/update"});
  untrusted.caBundle.clear();
  EXPECT_NE(errorOf(test_support::CommandHarness(untrusted).call("plugin:updater|check", Json::object())),
            "");
}

TEST_F(CheckOverHttps, ConfigurationFaults) {
  EXPECT_THROW(updateCommands(fixture_.config({"http://127.0.0.1:1/latest.json"})), UpdaterError);
  // The assertion above proves that it throws; this second call only reads the message. Alone, the
  // `try` block would pass even if nothing were thrown.
  try {
    updateCommands(fixture_.config({"http://127.0.0.1:1/latest.json"}));
  } catch (const UpdaterError& error) {
    EXPECT_STREQ(error.what(), "The configured updater endpoint must use a secure protocol like `https`.");
  }
  // Unlike a plain HTTP endpoint, an empty list does not stop the commands from being created. It
  // is reported when a page asks for a check, and so is the empty executable path below.
  EXPECT_EQ(errorOf(fixture_.harness({})->call("plugin:updater|check", Json::object())),
            "Updater does not have any endpoints set.");
  UpdaterConfig noExecutable = fixture_.config({"/update"});
  noExecutable.facts.executablePath.clear();
  EXPECT_EQ(errorOf(test_support::CommandHarness(noExecutable).call("plugin:updater|check", Json::object())),
            "Failed to determine updater package extract path.");
}

}  // namespace
}  // namespace quillmere::host
