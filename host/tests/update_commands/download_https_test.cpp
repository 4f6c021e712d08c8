/*
 * Takes an update from offer to installed program over HTTPS: downloading, verifying the signature
 * and replacing the app. A test first calls `checkWith`, which serves a manifest and an archive
 * and returns the id of the update record; that id is then passed to the download and install
 * commands. Their progress messages go to one channel and are read back with `events`. The server,
 * archives and signatures are shared, but the harness and the installed program are renewed for
 * each test. Ids belong to one harness, so whoever replaces `harness_` must call `checkWith`
 * again.
 */
#include <gtest/gtest.h>

#include "quillmere/host/update_commands.h"
#include "update_commands/command_harness.h"

namespace quillmere::host {
namespace {

using updater::UpdaterConfig;

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using test_support::errorOf;
using test_support::valueOf;

constexpr std::uint32_t CHANNEL = 7;
// The text form in which a page passes a channel. Its number must equal `CHANNEL`, or `events`
// would look in the wrong place.
const Json ON_EVENT = "__CHANNEL__:7";

// One server for the suite: starting Python is the slow part.
class DownloadOverHttps : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shared_ = std::make_unique<test_support::CommandServerFixture>();
    shared_->os = "linux";
    signature_ = shared_->writeSignedArchive("update.tar.gz", "new program");
    legacySignature_ = shared_->writeSignedArchive("legacy.tar.gz", "new program", true);
    // Has a known length, for the tests on lengths and limits, and matches none of the signatures.
    test_support::writeFile(shared_->server.folder() / "thousand.bin", std::string(1000, 'q'));
    // Signs the same archive with a second key, so that only the key is wrong and not the content.
    // The archive has to be written before this.
    const test_support::SigningKey other = test_support::makeSigningKey(shared_->dir.path(), "other");
    otherKeySignature_ = test_support::signFile(other, shared_->server.folder() / "update.tar.gz");
  }
  static void TearDownTestSuite() { shared_.reset(); }

  void SetUp() override {
    fixture_.server.clearRequests();
    // An earlier test may have installed the new program; putting the old one back lets each test
    // see whether it was replaced.
    test_support::writeFile(fixture_.installLocation / "quillmere", "old program");
    harness_ = fixture_.harness();
  }

  // `contentLength` controls the header apart from the body: "auto" sends the real length, null
  // sends none, and other text is sent as it stands.
  Json archiveRoute(const std::string& file, const Json& contentLength = "auto") const {
    return {{"bodyFile", (fixture_.server.folder() / file).string()}, {"contentLength", contentLength}};
  }

  // Offers an update whose archive is served at /archive by `archive`.
  std::uint32_t checkWith(const Json& archive, const std::string& signature,
                          const Json& checkOptions = Json::object(), const std::string& archiveUrl = "") {
    Json manifest = fixture_.flatManifest("0.2.0", "/archive", signature);
    // Replaces only the URL in the manifest, so a test can offer an archive at an address the
    // server would not produce.
    if (!archiveUrl.empty()) manifest["url"] = archiveUrl;
    fixture_.server.setRoutes({{"/latest.json", {{"body", manifest.dump()}}}, {"/archive", archive}});
    const Json metadata = valueOf(harness_->call("plugin:updater|check", checkOptions));
    // `value` throws on anything but an object, so a check that finds no update stops the test
    // here instead of passing on a made-up id.
    return metadata.value("rid", 0u);
  }

  std::vector<Json> events(bool* ended = nullptr) const { return harness_->sender->events(CHANNEL, ended); }

  static bool holds(const Json& headers, const char* name, const char* value) {
    return std::find(headers.begin(), headers.end(), Json::array({name, value})) != headers.end();
  }

  // Returns the first archive request in the log, so a test that downloads twice must clear the
  // log in between. With no such request the result is null, in which `holds` finds nothing.
  Json archiveRequestHeaders() const {
    for (const Json& request : fixture_.server.requests()) {
      if (request["path"] == "/archive") return request["headers"];
    }
    return nullptr;
  }

  static inline std::unique_ptr<test_support::CommandServerFixture> shared_;
  static inline std::string signature_, legacySignature_, otherKeySignature_;
  test_support::CommandServerFixture& fixture_ = *shared_;
  std::unique_ptr<test_support::CommandHarness> harness_;
};

TEST_F(DownloadOverHttps, DownloadsVerifiesAndInstalls) {
  const std::uint32_t rid = checkWith(archiveRoute("update.tar.gz"), signature_);
  const Json bytesRid =
      valueOf(harness_->call("plugin:updater|download", {{"rid", rid}, {"onEvent", ON_EVENT}}));
  // The page gets an id for the downloaded bytes, not the bytes themselves. Downloading alone must
  // leave the installed program untouched.
  ASSERT_TRUE(bytesRid.is_number_unsigned());
  EXPECT_EQ(test_support::readFile(fixture_.installLocation / "quillmere"), "old program");

  bool ended = false;
  const std::vector<Json> sent = events(&ended);
  const auto size = fs::file_size(fixture_.server.folder() / "update.tar.gz");
  // One Started, at least one Progress and one Finished.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent.front(), Json({{"event", "Started"}, {"data", {{"contentLength", size}}}}));
  EXPECT_EQ(sent.back(), Json({{"event", "Finished"}}));
  std::uint64_t total = 0;
  // Skips the first and last message. How the body is split into chunks is not fixed, so only the
  // sum of their lengths is compared with the file size.
  for (std::size_t i = 1; i + 1 < sent.size(); ++i) {
    EXPECT_EQ(sent[i]["event"], "Progress");
    total += sent[i]["data"]["chunkLength"].get<std::uint64_t>();
  }
  EXPECT_EQ(total, size);
  EXPECT_TRUE(ended);

  EXPECT_EQ(valueOf(harness_->call("plugin:updater|install", {{"updateRid", rid}, {"bytesRid", bytesRid}})),
            nullptr);
  EXPECT_EQ(test_support::readFile(fixture_.installLocation / "quillmere"), "new program");
  // The mask 0777 keeps the set-id and sticky bits out of the comparison.
  EXPECT_EQ(fs::status(fixture_.installLocation / "quillmere").permissions() & fs::perms::all,
            fs::perms(0755));
  EXPECT_TRUE(fixture_.nothingBesideTheApp());
  // The archive's entry is closed, the update record's is not.
  EXPECT_FALSE(harness_->resources->get(bytesRid.get<std::uint32_t>()));
  EXPECT_TRUE(harness_->resources->getAs<UpdateResource>(rid));
  // Installing uses up the bytes, so the same id cannot be installed twice. The update record is
  // still there, which means the update could be downloaded again.
  EXPECT_EQ(errorOf(harness_->call("plugin:updater|install", {{"updateRid", rid}, {"bytesRid", bytesRid}})),
            "The resource id " + bytesRid.dump() + " is invalid.");
}

TEST_F(DownloadOverHttps, DownloadAndInstallInOneStepWithALegacySignature) {
  const std::uint32_t rid = checkWith(archiveRoute("legacy.tar.gz"), legacySignature_);
  EXPECT_EQ(
      valueOf(harness_->call("plugin:updater|download_and_install", {{"rid", rid}, {"onEvent", ON_EVENT}})),
      nullptr);
  EXPECT_EQ(test_support::readFile(fixture_.installLocation / "quillmere"), "new program");
  // Only the update record is left: the one-step command leaves no entry for the downloaded bytes.
  EXPECT_EQ(harness_->resources->size(), 1u);
  EXPECT_EQ(events().back(), Json({{"event", "Finished"}}));
}

TEST_F(DownloadOverHttps, StartedReportsTheContentLengthOnlyWhenItIsANumber) {
  // The Content-Length sent, and the length that Started reports. A leading plus still reads as
  // 1000, while a missing header and the word "many" both give null.
  const std::pair<Json, Json> cases[] = {
      {"auto", 1000}, {nullptr, nullptr}, {"+1000", 1000}, {"many", nullptr}};
  for (const auto& [header, reported] : cases) {
    // A new harness has an empty message list; with the old one, `sent.front()` would still be the
    // first case's Started.
    harness_ = fixture_.harness();
    const std::uint32_t rid = checkWith(archiveRoute("thousand.bin", header), signature_);
    // The signature belongs to another file, so each download fails at the end. That does not
    // matter here, because the messages are sent before the signature is verified.
    EXPECT_EQ(errorOf(harness_->call("plugin:updater|download", {{"rid", rid}, {"onEvent", ON_EVENT}})),
              "The signature verification failed")
        << header;
    const std::vector<Json> sent = events();
    ASSERT_FALSE(sent.empty()) << header;
    EXPECT_EQ(sent.front()["data"]["contentLength"], reported) << header;
  }
}

TEST_F(DownloadOverHttps, FailuresStoreNothing) {
  // An empty body: Finished alone, then the signature fails.
  std::uint32_t rid = checkWith({{"body", ""}}, signature_);
  EXPECT_EQ(errorOf(harness_->call("plugin:updater|download", {{"rid", rid}, {"onEvent", ON_EVENT}})),
            "The signature verification failed");
  // Started comes with the first piece of data, so a body without data never produces it.
  EXPECT_EQ(events(), std::vector<Json>({Json({{"event", "Finished"}})}));

  harness_ = fixture_.harness();
  rid = checkWith({{"status", 404}}, signature_);
  EXPECT_EQ(errorOf(harness_->call("plugin:updater|download", {{"rid", rid}, {"onEvent", ON_EVENT}})),
            "`Download request failed with status: 404 Not Found`");
  // The status is judged before the body is read, so the page hears of the 404 only through the
  // error.
  EXPECT_TRUE(events().empty());

  harness_ = fixture_.harness();
  rid = checkWith(archiveRoute("update.tar.gz"), otherKeySignature_);
  EXPECT_EQ(
      errorOf(harness_->call("plugin:updater|download_and_install", {{"rid", rid}, {"onEvent", ON_EVENT}})),
      "The signature was created with a different key than the one provided");
  // Finished marks the end of the transfer, not its success: it is sent although the signature is
  // then rejected.
  EXPECT_EQ(events().back(), Json({{"event", "Finished"}}));
  // The one entry is the update record, so the rejected bytes were not kept.
  EXPECT_EQ(harness_->resources->size(), 1u);
  EXPECT_EQ(test_support::readFile(fixture_.installLocation / "quillmere"), "old program");
  EXPECT_TRUE(fixture_.nothingBesideTheApp());
}

TEST_F(DownloadOverHttps, SendsTheRightHeaders) {
  const auto pairs = [](const char* name, const char* value) {
    return Json::array({Json::array({name, value})});
  };
  // Headers given to the check are stored with the update record and sent again with the download,
  // next to the default Accept header.
  std::uint32_t rid =
      checkWith(archiveRoute("update.tar.gz"), signature_, {{"headers", pairs("X-Token", "abc")}});
  valueOf(harness_->call("plugin:updater|download", {{"rid", rid}, {"onEvent", ON_EVENT}}));
  Json headers = archiveRequestHeaders();
  EXPECT_TRUE(holds(headers, "accept", "application/octet-stream")) << headers;
  EXPECT_TRUE(holds(headers, "x-token", "abc")) << headers;

  // Download headers replace the check's entirely.
  fixture_.server.clearRequests();
  valueOf(harness_->call(
      "plugin:updater|download",
      {{"rid", rid}, {"onEvent", ON_EVENT}, {"headers", pairs("Accept", "*/*")}, {"timeout", 30000}}));
  headers = archiveRequestHeaders();
  EXPECT_TRUE(holds(headers, "accept", "*/*")) << headers;
  // The token came from the check. Giving any headers to the download drops it, so a page that
  // still needs it has to pass it again.
  EXPECT_FALSE(holds(headers, "x-token", "abc")) << headers;
}

TEST_F(DownloadOverHttps, RefusesPlainHttpOversizedBodiesAndUnknownIds) {
  // The check accepts this manifest and stores a record; the plain HTTP address is refused only
  // when the download starts.
  std::uint32_t rid =
      checkWith(archiveRoute("update.tar.gz"), signature_, Json::object(), "http://127.0.0.1:1/archive");
  EXPECT_EQ(errorOf(harness_->call("plugin:updater|download", {{"rid", rid}, {"onEvent", ON_EVENT}})),
            "The update archive URL must use a secure protocol like `https`.");

  // The body is one byte over the limit of 999. With a Content-Length the excess is announced;
  // without one it shows only as the bytes arrive, and both must end in the same error.
  for (const Json& contentLength : {Json("auto"), Json(nullptr)}) {
    test_support::CommandServerFixture& f = fixture_;
    UpdaterConfig small = f.config({"/latest.json"});
    small.maxArchiveBytes = 999;
    harness_ = std::make_unique<test_support::CommandHarness>(small);
    rid = checkWith(archiveRoute("thousand.bin", contentLength), signature_);
    EXPECT_EQ(errorOf(harness_->call("plugin:updater|download", {{"rid", rid}, {"onEvent", ON_EVENT}})),
              "The response body is larger than the limit of 999 bytes");
    EXPECT_EQ(harness_->resources->size(), 1u);
  }

  EXPECT_EQ(errorOf(harness_->call("plugin:updater|download", {{"rid", 99}, {"onEvent", ON_EVENT}})),
            "The resource id 99 is invalid.");
  // The id exists but names an update record, not downloaded bytes. An entry of the wrong type is
  // reported just like an unknown id.
  EXPECT_EQ(errorOf(harness_->call("plugin:updater|install", {{"updateRid", rid}, {"bytesRid", rid}})),
            "The resource id " + std::to_string(rid) + " is invalid.");
  EXPECT_NE(errorOf(harness_->call("plugin:updater|download", {{"rid", rid}, {"onEvent", "not a channel"}})),
            "");
}

}  // namespace
}  // namespace quillmere::host
