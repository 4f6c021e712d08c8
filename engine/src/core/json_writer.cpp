#include "quillmere/core/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>

// fmt's shortest round-trip double format (Dragonbox); the WebAssembly
// toolchain's standard library has no floating-point std::to_chars. "{}" never
// reads the locale, but fmt's locale support alone would link the standard
// library's whole locale and stream machinery into the WebAssembly (about a
// tenth of it); a fixed separator leaves that out.
#define FMT_HEADER_ONLY
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fmt/compile.h>

namespace quillmere {
namespace {

// Up to 2^53 every integer is exact, and most figures are whole.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

}  // namespace

void JsonWriter::separate() {
  if (needsComma_) text_ += ',';
  needsComma_ = true;
}

void JsonWriter::null() {
  separate();
  text_ += "null";
}

void JsonWriter::boolean(bool value) {
  separate();
  text_ += value ? "true" : "false";
}

void JsonWriter::number(double value) {
  separate();
  if (!std::isfinite(value)) {
    if (std::isnan(value)) wroteNaN_ = true;
    if (nonFinite_ == NonFiniteNumbers::Null) {
      text_ += "null";
    } else if (std::isnan(value)) {
      text_ += NAN_MARKER;
    } else {
      text_ += value > 0 ? "1e999" : "-1e999";
    }
    return;
  }
  char buffer[32];
  char* end = buffer;
  const bool negativeZero = value == 0 && std::signbit(value);
  if (value == std::floor(value) && std::fabs(value) < LARGEST_EXACT_INTEGER && !negativeZero) {
    end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value)).ptr;
  } else {
    end = fmt::format_to(buffer, FMT_COMPILE("{}"), value);
  }
  text_.append(buffer, end);
}

void JsonWriter::string(std::string_view value) {
  separate();
  static constexpr char HEX[] = "0123456789abcdef";
  text_ += '"';
  std::size_t plain = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    text_.append(value.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        text_ += "\\\"";
        break;
      case '\\':
        text_ += "\\\\";
        break;
      case '\n':
        text_ += "\\n";
        break;
      case '\r':
        text_ += "\\r";
        break;
      case '\t':
        text_ += "\\t";
        break;
      default:
        text_ += "\\u00";
        text_ += HEX[c >> 4];
        text_ += HEX[c & 0xF];
    }
  }
  text_.append(value.data() + plain, value.size() - plain);
  text_ += '"';
}

void JsonWriter::beginObject() {
  separate();
  text_ += '{';
  needsComma_ = false;
}

void JsonWriter::key(std::string_view name) {
  string(name);
  text_ += ':';
  needsComma_ = false;
}

void JsonWriter::endObject() {
  text_ += '}';
  needsComma_ = true;
}

void JsonWriter::beginArray() {
  separate();
  text_ += '[';
  needsComma_ = false;
}

void JsonWriter::endArray() {
  text_ += ']';
  needsComma_ = true;
}

}  // namespace quillmere
