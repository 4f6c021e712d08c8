#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmere::host {

// What the mail program gets of a `mailto:` address: its recipients and its
// `subject` and `body` fields, read as a URL and written again in one
// unambiguous form, so that a page cannot make the mail program attach a
// file, add recipients or headers. Nothing when the recipients are not plain
// addresses (letters, digits, ".", "_", "+" and "-" before one "@", a host
// name after it, "," between them).
//
// The fields keep the first `subject` and the first `body`, with their names
// in lower case; every byte of their values other than a letter, digit or
// "-._~" is percent-encoded, invalid UTF-8 becomes U+FFFD, and a line break
// or other control character in the subject, which is one header line,
// becomes a space. Any other field, a fragment and any "?" after the first
// are dropped or encoded.
std::optional<std::string> launchableMailLink(std::string_view url);

}  // namespace quillmere::host
