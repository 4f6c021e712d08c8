/*
 * Fetches an update archive into memory and hands its bytes back only after the signature checks
 * have passed. downloadArchive streams the body through httpGet, sends Started, Progress and
 * Finished events on the way, then gives the whole buffer to verifyMinisign and the resulting
 * trusted comment to requireSignedRelease. Finished therefore means the transfer is over, not that
 * the archive was accepted: a check can still throw after it.
 */
#include "quillmere/updater/download.h"

#include "quillmere/updater/check.h"
#include "quillmere/updater/error.h"
#include "quillmere/updater/minisign.h"
#include "quillmere/updater/signed_release.h"
#include "quillmere/updater/url.h"

namespace quillmere::updater {

using Json = nlohmann::ordered_json;

DownloadOptions parseDownloadOptions(const Json& arguments) {
  DownloadOptions options;
  if (const auto headers = arguments.find("headers"); headers != arguments.end() && !headers->is_null()) {
    options.headers = parseHeaders(*headers);
  }
  options.timeout = parseTimeout(arguments);
  return options;
}

std::vector<std::uint8_t> downloadArchive(const UpdaterConfig& config, const UpdateRecord& record,
                                          const DownloadOptions& options,
                                          const DownloadEventHandler& onEvent) {
  // Headers in the options replace the record's as a whole; the two sets are not merged, and a set
  // that is present but empty wins too.
  Headers headers = options.headers.value_or(record.headers);
  if (!hasHeader(headers, "Accept")) headers.emplace_back("Accept", "application/octet-stream");
  if (parseUrlScheme(record.downloadUrl) != "https") {
    throw UpdaterError("The update archive URL must use a secure protocol like `https`.");
  }

  const HttpRequest request{
      record.downloadUrl, headers,         timeLimitWithin(options.timeout, config.downloadDeadline),
      record.proxy,       config.caBundle, config.maxArchiveBytes,
      config.limits,      config.stop};
  std::vector<std::uint8_t> bytes;
  bool started = false;
  const HttpHead head = httpGet(request, [&](const HttpHead& response, std::span<const std::uint8_t> chunk) {
    // Started goes out with the first chunk, so a successful response without a body produces
    // Finished alone.
    if (!started) {
      started = true;
      // Bounded by the size limit the client already applied.
      if (response.contentLength) bytes.reserve(*response.contentLength);
      onEvent(
          {{"event", "Started"},
           {"data",
            {{"contentLength", response.contentLength ? Json(*response.contentLength) : Json(nullptr)}}}});
    }
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    onEvent({{"event", "Progress"}, {"data", {{"chunkLength", chunk.size()}}}});
  });
  // httpGet returns normally for a status outside 2xx, with no chunk delivered, so the status has
  // to be tested here.
  if (head.status < 200 || head.status > 299) {
    throw UpdaterError("`Download request failed with status: " + statusText(head) + "`");
  }
  onEvent({{"event", "Finished"}});

  const std::string trustedComment = verifyMinisign(bytes, config.pubkey, record.signature);
  requireSignedRelease(trustedComment, Version::parse(record.version), config.facts.os, config.facts.arch);
  return bytes;
}

}  // namespace quillmere::updater
