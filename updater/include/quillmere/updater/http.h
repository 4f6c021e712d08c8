#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace quillmere::updater {

using Headers = std::vector<std::pair<std::string, std::string>>;

// Throws UpdaterError when `name` is not an HTTP token or `value` holds a
// line break or another control character.
void validateHeader(const std::string& name, const std::string& value);
bool hasHeader(const Headers& headers, std::string_view name);

// Sent with every request of the update service.
inline constexpr const char* USER_AGENT = "quillmere-updater/1.0.0";

// Kept on every request, whatever time limit the caller gives: a server that
// stops answering ends the request instead of holding it forever.
struct TransferLimits {
  // Name lookup, TCP connection and TLS handshake together.
  std::chrono::milliseconds connectTimeout{30'000};
  // Slower than this for `lowSpeedTime` in a row, waiting for the answer
  // included, ends the request.
  long lowSpeedBytesPerSecond = 512;
  std::chrono::seconds lowSpeedTime{30};
};

struct HttpRequest {
  std::string url;
  Headers headers;
  std::optional<std::chrono::milliseconds> timeout;
  std::optional<std::string> proxy;
  // Replaces the system's certificate authorities; for test builds only.
  std::string caBundle;
  std::uint64_t maxBodyBytes = std::uint64_t{1} << 30;
  TransferLimits limits;
  // Once requested, the transfer ends within about a second, whatever it is
  // waiting for.
  std::stop_token stop;
};

struct HttpHead {
  long status = 0;
  std::string reason;  // the standard phrase of the status when it has one
  // Only when the header reads as an unsigned decimal (a leading "+" allowed).
  std::optional<std::uint64_t> contentLength;
};

using BodyChunkHandler = std::function<void(const HttpHead& head, std::span<const std::uint8_t> chunk)>;

// GET over HTTPS only, redirects followed (to HTTPS only), certificates and
// host names always verified, the transfer limits kept. The body of a final
// status in 200..299 goes to `onChunk` piece by piece; any other body is not
// read. Throws UpdaterError with the client's text on a transfer failure or
// when the body is larger than `maxBodyBytes`, and TransferStopped once
// `stop` is requested.
HttpHead httpGet(const HttpRequest& request, const BodyChunkHandler& onChunk);

// What a request may take: the caller's time limit where it is shorter than
// `deadline`, else the deadline. A limit of 0, which the HTTP client reads as
// none, never lifts the deadline.
std::chrono::milliseconds timeLimitWithin(std::optional<std::chrono::milliseconds> requested,
                                          std::chrono::milliseconds deadline);

// "200 OK", "404 Not Found".
std::string statusText(const HttpHead& head);

// Reads a Content-Length value as the download events report it.
std::optional<std::uint64_t> parseContentLength(std::string_view value);

}  // namespace quillmere::updater
