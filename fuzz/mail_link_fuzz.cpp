// Mail addresses of links a page may offer, as the mail program would get
// them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "quillmere/host/mail_link.h"

namespace {

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Every byte of a field's value is a plain one or a complete escape.
bool isEncodedValue(std::string_view value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (isUnreserved(value[i])) continue;
    if (value[i] != '%' || i + 2 >= value.size() || !isHex(value[i + 1]) || !isHex(value[i + 2])) {
      return false;
    }
    i += 2;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quillmere::host::launchableMailLink;
  std::string url(reinterpret_cast<const char*>(data), size);
  if (!url.starts_with("mailto:")) url = "mailto:" + url;
  const std::optional<std::string> launched = launchableMailLink(url);
  if (!launched) return 0;
  const std::string_view text = *launched;
  if (!text.starts_with("mailto:")) __builtin_trap();
  // Printable ASCII only, and no fragment.
  for (const char c : text) {
    if (c <= 0x20 || c >= 0x7F || c == '#') __builtin_trap();
  }
  const std::size_t question = text.find('?');
  if (question != std::string_view::npos) {
    // One "?", then subject before body, each at most once, values encoded.
    std::string_view fields = text.substr(question + 1);
    bool subjectSeen = false;
    bool bodySeen = false;
    while (true) {
      const std::size_t ampersand = fields.find('&');
      const std::string_view field = fields.substr(0, ampersand);
      const std::size_t equals = field.find('=');
      if (equals == std::string_view::npos) __builtin_trap();
      const std::string_view name = field.substr(0, equals);
      if (name == "subject" && !subjectSeen && !bodySeen) {
        subjectSeen = true;
      } else if (name == "body" && !bodySeen) {
        bodySeen = true;
      } else {
        __builtin_trap();
      }
      if (!isEncodedValue(field.substr(equals + 1))) __builtin_trap();
      if (ampersand == std::string_view::npos) break;
      fields.remove_prefix(ampersand + 1);
    }
  }
  // What the mail program gets reads back as itself.
  if (launchableMailLink(text) != launched) __builtin_trap();
  return 0;
}
