/*
 * Asks the configured endpoints in order for a release manifest and turns the first one that
 * decodes into an UpdateRecord, if its version is due. The page's arguments become CheckOptions
 * first; checkForUpdate then validates them, shares one deadline among the requests and remembers
 * the latest failure in case no endpoint delivers. An empty result means there is no update, while
 * failures are thrown as UpdaterError. updateMetadata renders a record as the JSON description of
 * the update.
 */
#include "quillmere/updater/check.h"

#include <utility>

#include "quillmere/updater/error.h"
#include "quillmere/updater/manifest.h"
#include "quillmere/updater/url.h"

namespace quillmere::updater {
namespace {

// No request completes in less (a connection and a TLS handshake), and the
// HTTP client's timer may end the one before a little ahead of the deadline:
// with less left, the check has run its time.
constexpr std::chrono::milliseconds LAST_REQUEST_TIME{100};

}  // namespace

using Json = nlohmann::ordered_json;

// Keeps the order and any repeated names. Throws at the first pair that is malformed or that
// validateHeader refuses.
Headers parseHeaders(const Json& value) {
  const char* const expected = "invalid type for `headers`: expected a list of [name, value] pairs";
  if (!value.is_array()) throw UpdaterError(expected);
  Headers headers;
  for (const Json& pair : value) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      throw UpdaterError(expected);
    }
    headers.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    validateHeader(headers.back().first, headers.back().second);
  }
  return headers;
}

// Absent and null both mean no limit of the caller's own; find also returns end() when `arguments`
// is not an object. A fraction such as 1500.0 is refused, while 0 is accepted and left to
// timeLimitWithin.
std::optional<std::chrono::milliseconds> parseTimeout(const Json& arguments) {
  const auto found = arguments.find("timeout");
  if (found == arguments.end() || found->is_null()) return std::nullopt;
  if (!found->is_number_integer() || found->get<std::int64_t>() < 0) {
    throw UpdaterError("invalid type for `timeout`: expected an unsigned number of milliseconds");
  }
  const std::uint64_t value = found->get<std::uint64_t>();
  // Anything beyond what curl can wait is as good as no limit.
  if (value > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) return std::nullopt;
  return std::chrono::milliseconds(static_cast<std::int64_t>(value));
}

CheckOptions parseCheckOptions(const Json& arguments) {
  CheckOptions options;
  if (arguments.is_null()) return options;
  if (!arguments.is_object()) throw UpdaterError("invalid type for the check options: expected an object");
  if (const auto headers = arguments.find("headers"); headers != arguments.end() && !headers->is_null()) {
    options.headers = parseHeaders(*headers);
  }
  options.timeout = parseTimeout(arguments);
  // Pairs each name with the member it fills, so both share one type check. Whether the proxy
  // parses as a URL is settled later, in checkForUpdate.
  for (auto [name, member] : {std::pair{"proxy", &options.proxy}, std::pair{"target", &options.target}}) {
    const auto found = arguments.find(name);
    if (found == arguments.end() || found->is_null()) continue;
    if (!found->is_string())
      throw UpdaterError(std::string("invalid type for `") + name + "`: expected a string");
    *member = found->get<std::string>();
  }
  if (const auto downgrades = arguments.find("allowDowngrades");
      downgrades != arguments.end() && !downgrades->is_null()) {
    if (!downgrades->is_boolean())
      throw UpdaterError("invalid type for `allowDowngrades`: expected a boolean");
    options.allowDowngrades = downgrades->get<bool>();
  }
  return options;
}

// Configuration and options are checked before the first request, so a mistake in them is reported
// without touching the network.
std::optional<UpdateRecord> checkForUpdate(const UpdaterConfig& config, const CheckOptions& options) {
  if (config.endpoints.empty()) throw UpdaterError("Updater does not have any endpoints set.");
  const std::optional<std::filesystem::path> installLocation =
      installLocationFor(config.facts.executablePath);
  if (!installLocation) throw UpdaterError("Failed to determine updater package extract path.");
  for (const auto& [name, value] : options.headers) validateHeader(name, value);
  // Called for its exception alone; the scheme is not used.
  if (options.proxy) parseUrlScheme(*options.proxy);

  Headers requestHeaders = options.headers;
  // Added to a copy: the record keeps the caller's own headers, so the download does not inherit a
  // request for JSON.
  if (!hasHeader(requestHeaders, "Accept")) requestHeaders.emplace_back("Accept", "application/json");

  const Version current = Version::parse(config.facts.currentVersion);
  // The `target` option takes the place of the system name in endpoint URLs, and chooseArchive
  // later uses it as the manifest key.
  const PlaceholderValues values{current.toString(), options.target.value_or(config.facts.os),
                                 config.facts.arch, config.facts.bundleType};

  using Clock = std::chrono::steady_clock;
  // One deadline covers all endpoints. With a limit of 60 s, an endpoint that fails after 45 s
  // leaves the next at most 15 s, even if the caller asked for 20 s. The steady clock is
  // unaffected by changes to the system time.
  const Clock::time_point deadline = Clock::now() + config.checkDeadline;
  std::optional<std::string> lastError;
  std::optional<std::pair<Json, ReleaseManifest>> found;
  for (const std::string& endpoint : config.endpoints) {
    const std::string url = substitutePlaceholders(endpoint, values);
    // Outside the try block, so an endpoint that is not a URL ends the check instead of being
    // skipped.
    parseUrlScheme(url);

    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left < LAST_REQUEST_TIME) {
      lastError = "The update check ran past its limit of " + std::to_string(config.checkDeadline.count()) +
                  " ms before asking " + url;
      break;
    }
    // Filled by position, so the order must match the members of HttpRequest.
    const HttpRequest request{url,           requestHeaders,  timeLimitWithin(options.timeout, left),
                              options.proxy, config.caBundle, config.maxManifestBytes,
                              config.limits, config.stop};
    // Fresh for each endpoint, so part of a body from a failed transfer cannot end up in front of
    // the next answer.
    std::string body;
    HttpHead head;
    try {
      head = httpGet(request, [&body](const HttpHead&, std::span<const std::uint8_t> chunk) {
        body.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
      });
    } catch (const TransferStopped&) {
      throw;
    } catch (const UpdaterError& error) {
      lastError = error.what();
      continue;
    }
    // "No content" is a full answer: no update, even if an earlier endpoint failed.
    if (head.status == 204) return std::nullopt;
    // Another status, such as 404, moves on without touching lastError. If no endpoint does better
    // and none failed otherwise, the general message below is thrown.
    if (head.status < 200 || head.status > 299) continue;

    // A body that parseManifestJson refuses ends the check, whereas JSON that does not decode as a
    // manifest lets the next endpoint try.
    Json raw = parseManifestJson(body);
    try {
      ReleaseManifest manifest = decodeManifest(raw);
      // Without this, an earlier endpoint's failure would be thrown below despite the manifest
      // just found.
      lastError.reset();
      found.emplace(std::move(raw), std::move(manifest));
      break;
    } catch (const UpdaterError& error) {
      lastError = error.what();
    }
  }
  if (lastError) throw UpdaterError(*lastError);
  if (!found) throw UpdaterError("Could not fetch a valid release JSON from the remote");

  auto& [raw, manifest] = *found;
  // From 0.2.0, a manifest with 0.1.9 is offered only when downgrades are allowed; 0.2.0+1 is
  // offered either way, since build metadata takes part in the ordering.
  const bool available = options.allowDowngrades ? manifest.version != current : manifest.version > current;
  if (!available) return std::nullopt;
  // Looked up only once an update is due, so the manifest's archive entries do not matter when
  // there is nothing to offer.
  const ArchiveLocation archive =
      chooseArchive(manifest, options.target, config.facts.os, config.facts.arch, config.facts.bundleType);

  UpdateRecord record;
  record.currentVersion = current.toString();
  record.version = manifest.version.toString();
  if (manifest.pubDate) record.date = formatRfc3339(*manifest.pubDate);
  record.body = manifest.notes;
  record.downloadUrl = archive.url;
  record.signature = archive.signature;
  record.rawJson = std::move(raw);
  record.installLocation = *installLocation;
  record.headers = options.headers;
  record.proxy = options.proxy;
  return record;
}

// A missing date or body is written as null, so the members are the same for every record.
// Headers, proxy and install location are left out.
Json updateMetadata(const UpdateRecord& record, std::uint32_t rid) {
  return {{"rid", rid},
          {"currentVersion", record.currentVersion},
          {"version", record.version},
          {"date", record.date ? Json(*record.date) : Json(nullptr)},
          {"body", record.body ? Json(*record.body) : Json(nullptr)},
          {"rawJson", record.rawJson}};
}

}  // namespace quillmere::updater
