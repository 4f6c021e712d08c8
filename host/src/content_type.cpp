/*
 * Finds the content type of an asset from its first bytes and, where these tell nothing, from the
 * extension of its name. Signatures are tried before HTML tags, and those before the XML prefix.
 * The views returned point to string literals, so they stay valid after the arguments are gone.
 */
#include "quillmere/host/content_type.h"

#include <array>
#include <cctype>

namespace quillmere::host {

namespace {

struct Signature {
  // Needs the sv literals used in the table: they keep zero bytes, where a plain C string would
  // end at the first one and leave the icon signature empty.
  std::string_view bytes;
  std::string_view type;
  // Where the bytes must stand. A RIFF file begins with four letters and a four-byte size, which
  // puts its format name at 8.
  std::size_t offset = 0;
};

using namespace std::string_view_literals;

// Standard signatures of common binary formats, at a fixed offset.
constexpr std::array SIGNATURES{
    Signature{"\x89PNG\r\n\x1A\n"sv, "image/png"},
    Signature{"\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
    Signature{"\x00\x00\x02\x00"sv, "image/vnd.microsoft.icon"},
    Signature{"wOFF"sv, "application/font-woff"},
    Signature{"wOF2"sv, "application/font-woff"},
    Signature{"GIF87a"sv, "image/gif"},
    Signature{"GIF89a"sv, "image/gif"},
    Signature{"\xFF\xD8\xFF"sv, "image/jpeg"},
    Signature{"BM"sv, "image/bmp"},
    Signature{"WEBPVP"sv, "image/webp", 8},
    Signature{"WAVE"sv, "audio/wav", 8},
    Signature{"AVI "sv, "video/x-msvideo", 8},
    Signature{"ftyp"sv, "video/mp4", 4},
    Signature{"\x1A\x45\xDF\xA3"sv, "video/webm"},
    Signature{"OggS\x00"sv, "audio/ogg"},
    Signature{"ID3"sv, "audio/mpeg"},
    Signature{"fLaC"sv, "audio/x-flac"},
    Signature{"%PDF-"sv, "application/pdf"},
    Signature{"%!PS-Adobe-"sv, "application/postscript"},
    Signature{"PK\x03\x04"sv, "application/zip"},
    Signature{"\x1F\x8B\x08"sv, "application/gzip"},
    Signature{"Rar!\x1A\x07"sv, "application/vnd.rar"},
    Signature{"7z\xBC\xAF\x27\x1C"sv, "application/x-7z-compressed"},
    Signature{"BZh"sv, "application/x-bzip2"},
    Signature{"\xFD"
              "7zXZ\x00"sv,
              "application/x-xz"},
    Signature{"ustar"sv, "application/x-tar", 257},
    Signature{"\x00"
              "asm"sv,
              "application/wasm"},
    Signature{"\x7F"
              "ELF"sv,
              "application/x-executable"},
    Signature{"MZ"sv, "application/vnd.microsoft.portable-executable"},
    Signature{"\xCA\xFE\xBA\xBE"sv, "application/java-vm"},
    Signature{"OTTO"sv, "font/otf"},
    Signature{"\x00\x01\x00\x00\x00"sv, "font/ttf"},
    Signature{"SQLite format 3\x00"sv, "application/vnd.sqlite3"},
};

// Tags that start an HTML document, followed by ">" or a space.
constexpr std::array HTML_STARTS{
    "<!DOCTYPE HTML"sv, "<HTML"sv, "<HEAD"sv,  "<SCRIPT"sv, "<IFRAME"sv, "<H1"sv,   "<DIV"sv, "<FONT"sv,
    "<TABLE"sv,         "<A"sv,    "<STYLE"sv, "<TITLE"sv,  "<B"sv,      "<BODY"sv, "<BR"sv,  "<P"sv,
    "<!--"sv,
};

// Only the text is raised to upper case, so the prefix must be upper case already; a lower-case
// letter in it would not match.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i]))
      return false;
  }
  return true;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

}  // namespace

std::string_view sniffContentType(std::string_view bytes) {
  for (const Signature& signature : SIGNATURES) {
    // The length is tested first because substr throws when the offset lies beyond the end. The
    // tar signature, for one, needs 257 + 5 = 262 bytes.
    if (bytes.size() >= signature.offset + signature.bytes.size() &&
        bytes.substr(signature.offset, signature.bytes.size()) == signature.bytes) {
      return signature.type;
    }
  }
  // HTML and XML may be preceded by white space; the signatures above are matched against the
  // untouched bytes.
  std::size_t start = 0;
  while (start < bytes.size() && isSpace(bytes[start])) ++start;
  const std::string_view text = bytes.substr(start);
  for (const std::string_view tag : HTML_STARTS) {
    // The character after the tag keeps a short tag from matching a longer one: "<br>" fails for
    // "<B", as an r follows, and matches "<BR". The size test makes sure that this character
    // exists.
    if (startsWithNoCase(text, tag) && text.size() > tag.size() &&
        (text[tag.size()] == ' ' || text[tag.size()] == '>')) {
      return "text/html";
    }
  }
  if (text.starts_with("<?xml")) return "text/xml";
  // An empty view means that nothing was recognised; contentTypeFor then goes by the name.
  return {};
}

std::string_view contentTypeForExtension(std::string_view name) {
  // The last dot counts, so "app.min.js" gives "js". The comparison is case-sensitive: "JS" falls
  // through to the default.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  const std::string_view extension = name.substr(dot + 1);
  if (extension == "js" || extension == "mjs") return "text/javascript";
  if (extension == "css" || extension == "less" || extension == "sass" || extension == "styl")
    return "text/css";
  if (extension == "html") return "text/html";
  if (extension == "json") return "application/json";
  if (extension == "jsonld") return "application/ld+json";
  if (extension == "txt") return "text/plain";
  if (extension == "svg") return "image/svg+xml";
  if (extension == "ico") return "image/vnd.microsoft.icon";
  if (extension == "csv") return "text/csv";
  if (extension == "mp4") return "video/mp4";
  if (extension == "rtf") return "application/rtf";
  if (extension == "bin") return "application/octet-stream";
  // Unlisted extensions are served as HTML too. A png, for example, gets its type from its
  // signature, so "x.png" without that signature ends up here.
  return "text/html";
}

std::string_view contentTypeFor(std::string_view bytes, std::string_view name) {
  // An SVG often begins with an XML declaration, which sniffing would report as text/xml; its name
  // decides instead.
  if (!name.ends_with(".svg")) {
    const std::string_view sniffed = sniffContentType(bytes);
    if (!sniffed.empty()) return sniffed;
  }
  return contentTypeForExtension(name);
}

}  // namespace quillmere::host
