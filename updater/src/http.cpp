/*
 * Performs HTTPS GET requests through libcurl and streams the body to a caller's handler under
 * limits on size and time, with a way to stop. httpGet calls perform, which sets up one curl
 * handle and shares a Transfer with the callbacks: onHeader collects the reason and length, onBody
 * checks status and size before passing a chunk on, and onProgress watches the stop token.
 * Callbacks cannot throw through curl, so they leave their reason in the Transfer and perform
 * raises it once curl has returned.
 */
#include "quillmere/updater/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <mutex>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

bool isTokenChar(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// The size test comes first because std::equal is given no end for b. The casts matter as
// std::tolower is undefined for negative char values.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Line endings are stripped at the back only, since curl hands over header lines with their CR LF
// still attached.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// Null for a status without an entry, which makes statusText fall back to the phrase the server
// sent.
const char* standardReason(long status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 202:
      return "Accepted";
    case 203:
      return "Non Authoritative Information";
    case 204:
      return "No Content";
    case 206:
      return "Partial Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 303:
      return "See Other";
    case 304:
      return "Not Modified";
    case 307:
      return "Temporary Redirect";
    case 308:
      return "Permanent Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 410:
      return "Gone";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    default:
      return nullptr;
  }
}

// Thrown by perform to ask httpGet for the second attempt; it does not leave httpGet from the
// first one.
struct MalformedLength {};

// call_once makes threads that start their first requests together wait until curl's global setup
// has finished.
void initialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State of one perform call, reached by the callbacks through curl's user pointer. The pointers
// are borrowed and hold only while that call runs.
struct Transfer {
  CURL* curl = nullptr;
  const HttpRequest* request = nullptr;
  const BodyChunkHandler* onChunk = nullptr;
  HttpHead head;
  std::string statusLineReason;
  std::uint64_t received = 0;
  // Tells an abort caused by a status outside 2xx from a real transfer error, as curl reports a
  // write error for both.
  bool stoppedOnStatus = false;
  std::optional<std::string> failure;
};

// curl calls this for each header line, including those of redirects. A status line starts a new
// response and clears what the previous one left, so a redirect's length is not applied to the
// final body. In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 bound the code, and the rest
// becomes the reason; without a second space the reason stays empty.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    transfer.head = {};
    transfer.statusLineReason.clear();
    const std::size_t code = line.find(' ');
    const std::size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    if (reason != std::string_view::npos)
      transfer.statusLineReason = std::string(trim(line.substr(reason + 1)));
    return size * count;
  }
  const std::size_t colon = line.find(':');
  if (colon != std::string_view::npos && equalsIgnoringCase(trim(line.substr(0, colon)), "content-length")) {
    transfer.head.contentLength = parseContentLength(trim(line.substr(colon + 1)));
  }
  return size * count;
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  // onHeader does not store the status, so it is read from curl before the checks below and before
  // the handler sees the head.
  curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &transfer.head.status);
  transfer.head.reason = transfer.statusLineReason;
  const std::size_t length = size * count;
  if (transfer.head.status < 200 || transfer.head.status > 299) {
    transfer.stoppedOnStatus = true;
    return CURL_WRITEFUNC_ERROR;
  }
  // A declared length over the limit is refused at the first chunk, before the handler sees
  // anything; the running count covers a length that is absent or wrong. The subtraction cannot
  // wrap, because received grows only by chunks that passed this test: with a limit of 100 and 90
  // received, 10 more bytes pass and 11 do not.
  const std::uint64_t limit = transfer.request->maxBodyBytes;
  if ((transfer.head.contentLength && *transfer.head.contentLength > limit) ||
      length > limit - transfer.received) {
    transfer.failure = "The response body is larger than the limit of " + std::to_string(limit) + " bytes";
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.received += length;
  // An exception must not unwind through curl's C code. Its message is kept and perform throws it
  // again as an UpdaterError, so the handler's own exception type is lost.
  try {
    (*transfer.onChunk)(transfer.head, std::span(reinterpret_cast<const std::uint8_t*>(data), length));
  } catch (const std::exception& error) {
    transfer.failure = error.what();
    return CURL_WRITEFUNC_ERROR;
  }
  return length;
}

// A nonzero result makes curl end with CURLE_ABORTED_BY_CALLBACK, which perform turns into
// TransferStopped.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const Transfer*>(user)->request->stop.stop_requested() ? 1 : 0;
}

}  // namespace

void validateHeader(const std::string& name, const std::string& value) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return isTokenChar(c); })) {
    throw UpdaterError("invalid HTTP header name: " + name);
  }
  // Control characters are refused because a CR or LF in a value could begin a header line of its
  // own. Tab is allowed, and so are bytes from 0x80 up.
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
      throw UpdaterError("invalid HTTP header value for " + name);
  }
}

bool hasHeader(const Headers& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [name](const auto& header) { return equalsIgnoringCase(header.first, name); });
}

// Takes one leading plus and then digits to the very end: "+42" gives 42, while "++42", "-1",
// "42a" and a number beyond 64 bits give nothing.
std::optional<std::uint64_t> parseContentLength(std::string_view value) {
  if (value.starts_with('+')) value.remove_prefix(1);
  if (value.empty()) return std::nullopt;
  std::uint64_t length = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return length;
}

// A missing, zero or negative request means the full deadline, so a caller can shorten the limit
// but not lift it. With a deadline of 60 s, a request for 90 s gives 60 s and one for 10 s gives
// 10 s.
std::chrono::milliseconds timeLimitWithin(std::optional<std::chrono::milliseconds> requested,
                                          std::chrono::milliseconds deadline) {
  if (!requested || requested->count() <= 0) return deadline;
  return std::min(*requested, deadline);
}

std::string statusText(const HttpHead& head) {
  const char* reason = standardReason(head.status);
  std::string text = std::to_string(head.status);
  const std::string phrase = reason ? reason : head.reason;
  if (!phrase.empty()) text += ' ' + phrase;
  return text;
}

namespace {

HttpHead perform(const HttpRequest& request, const BodyChunkHandler& onChunk, bool ignoreLength) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  if (!handle) throw UpdaterError("could not start an HTTP request");
  CURL* curl = handle.get();

  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    validateHeader(name, value);
    // curl drops a header written "Name:"; "Name;" sends it with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* grown = curl_slist_append(list, line.c_str());
    if (!grown) {
      curl_slist_free_all(list);
      throw UpdaterError("out of memory");
    }
    list = grown;
  }
  // curl keeps only the pointer to the list, so the list has to live until the transfer is over.
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(list, curl_slist_free_all);

  Transfer transfer;
  transfer.curl = curl;
  transfer.request = &request;
  transfer.onChunk = &onChunk;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  // Redirects are held to https as well; otherwise a server could send the request on to an
  // unencrypted address.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.caBundle.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caBundle.c_str());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, USER_AGENT);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.get());
  if (request.timeout)
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout->count()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connectTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, request.limits.lowSpeedBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.limits.lowSpeedTime.count()));
  if (request.proxy) curl_easy_setopt(curl, CURLOPT_PROXY, request.proxy->c_str());
  // Keeps curl from using signals for its timeouts, which would not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Called at least once a second, also while nothing arrives.
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // curl calls the progress function only when this is switched off, so the stop token depends on
  // it.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  if (ignoreLength) curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);

  const CURLcode code = curl_easy_perform(curl);
  // curl checks Content-Length before handing the header over, so this
  // failure is known only by its code.
  if (code == CURLE_WEIRD_SERVER_REPLY && transfer.received == 0 && !ignoreLength) {
    throw MalformedLength{};
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  transfer.head.status = status;
  transfer.head.reason = transfer.statusLineReason;
  // The order decides which error is seen: a stop first, then the reason a callback recorded, and
  // last curl's own code, which for a refused chunk would say no more than that writing failed.
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    throw TransferStopped("The request for url (" + request.url +
                          ") was stopped: the application is closing");
  }
  if (transfer.failure) throw UpdaterError(*transfer.failure);
  // A stop on status is not an error here; the head goes back and the caller judges it.
  if (code != CURLE_OK && !transfer.stoppedOnStatus) {
    const std::string detail = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    throw UpdaterError("error sending request for url (" + request.url + "): " + detail);
  }
  return transfer.head;
}

}  // namespace

HttpHead httpGet(const HttpRequest& request, const BodyChunkHandler& onChunk) {
  initialiseOnce();
  try {
    return perform(request, onChunk, false);
  } catch (const MalformedLength&) {
    // curl refuses a Content-Length that is not a number; the body then
    // ends where the connection does, which the server is asked to close.
    HttpRequest closing = request;
    // The request is const and borrowed, so the extra header goes on a copy.
    closing.headers.emplace_back("Connection", "close");
    return perform(closing, onChunk, true);
  }
}

}  // namespace quillmere::updater
