/*
 * Rebuilds a mailto link from the parts it accepts instead of passing the original on.
 * launchableMailLink cuts the link into recipients and query fields, decodes each piece with
 * percentDecode, checks the recipients with isAddress and encodes the subject and body afresh. One
 * malformed recipient refuses the whole link, while a field with another name is just left out.
 */
#include "quillmere/host/mail_link.h"

#include <algorithm>
#include <vector>

#include "quillmere/host/text.h"

namespace quillmere::host {
namespace {

constexpr std::string_view MAILTO = "mailto:";

bool isLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

// There is at least one part: empty text gives one empty part, and "a,,b" gives three with an
// empty middle one, which isAddress refuses. The parts point into the storage behind `text`, which
// must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool isLocalPart(std::string_view local) {
  return !local.empty() && local.front() != '.' && local.back() != '.' &&
         local.find("..") == std::string_view::npos && std::all_of(local.begin(), local.end(), [](char c) {
           return isLetterOrDigit(c) || c == '.' || c == '_' || c == '+' || c == '-';
         });
}

bool isHostName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  for (const std::string_view label : split(host, '.')) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return isLetterOrDigit(c) || c == '-'; })) {
      return false;
    }
  }
  return true;
}

bool isAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  return at != std::string_view::npos && isLocalPart(address.substr(0, at)) &&
         isHostName(address.substr(at + 1));
}

std::string percentEncode(std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (isLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else {
      // Without the cast, a byte above 0x7F is negative where char is signed and would index
      // outside HEX. The two UTF-8 bytes of "é" become %C3%A9.
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += HEX[byte >> 4];
      encoded += HEX[byte & 0xF];
    }
  }
  return encoded;
}

std::string asOneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; },
      ' ');
  return text;
}

}  // namespace

std::optional<std::string> launchableMailLink(std::string_view url) {
  if (url.size() < MAILTO.size() || lowerCase(url.substr(0, MAILTO.size())) != MAILTO) return std::nullopt;
  std::string_view rest = url.substr(MAILTO.size());
  // The fragment goes first, so that a '?' inside it is not taken for the start of the query.
  rest = rest.substr(0, rest.find('#'));
  const std::size_t question = rest.find('?');

  const std::string recipients = percentDecode(rest.substr(0, question));
  if (!recipients.empty()) {
    for (const std::string_view address : split(recipients, ',')) {
      if (!isAddress(address)) return std::nullopt;
    }
  }
  // The recipients need no encoding: isAddress lets through only letters, digits and ". _ + - @",
  // so beside the commas nothing is left that could open a query.
  std::string launched = std::string(MAILTO) + recipients;
  if (question == std::string_view::npos) return launched;

  std::optional<std::string> subject;
  std::optional<std::string> body;
  for (const std::string_view field : split(rest.substr(question + 1), '&')) {
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string name = lowerCase(percentDecode(field.substr(0, equals)));
    const std::string value = percentDecode(field.substr(equals + 1));
    // The first field of a name wins. Control characters in the subject turn into spaces, while
    // the body keeps its line breaks, which percentEncode writes as %0D%0A.
    if (name == "subject" && !subject) subject = asOneLine(value);
    if (name == "body" && !body) body = value;
  }
  // The first field present takes '?' and the next '&': subject "a b" and body "c" end in
  // "?subject=a%20b&body=c".
  char separator = '?';
  for (const auto& [name, value] : {std::pair{"subject", &subject}, std::pair{"body", &body}}) {
    if (!*value) continue;
    launched += separator;
    launched += name;
    launched += '=';
    launched += percentEncode(**value);
    separator = '&';
  }
  return launched;
}

}  // namespace quillmere::host
