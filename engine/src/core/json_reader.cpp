/*
 * Parses a complete JSON text into a JsonValue tree by recursive descent, and looks up members in
 * the objects it builds. One cursor, at_, is shared by the whole parse: the method for each
 * construct starts on its first character and leaves the cursor just past its end. readValue picks
 * the method from the next character, and arrays and objects call it again for their contents. A
 * syntax error travels up as nullopt through every level, so the caller gets the whole document or
 * nothing.
 */
#include "quillmere/core/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace quillmere {

// Searches from the back because readObject keeps repeated names in the order written: for
// {"a":1,"a":2} this finds 2, the last value. A value that is not an object gives nullptr, just
// like a missing name, so callers can ask without checking the type first.
const JsonValue* JsonValue::member(std::string_view name) const {
  const Object* members = object();
  if (members == nullptr) return nullptr;
  for (auto it = members->rbegin(); it != members->rend(); ++it) {
    if (it->first == name) return &it->second;
  }
  return nullptr;
}

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<JsonValue> document() {
    std::optional<JsonValue> value = readValue(0);
    skipSpace();
    // Anything but whitespace after the value fails the parse, so "1 2" is rejected rather than
    // read as 1.
    if (!value || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  bool atEnd() const { return at_ >= text_.size(); }
  // The '\0' at the end matches no token, so callers can compare the result without testing for
  // the end first.
  char peek() const { return atEnd() ? '\0' : text_[at_]; }

  void skipSpace() {
    while (!atEnd() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  // Moves the cursor only on a full match. at_ never passes text_.size(), which substr needs in
  // order not to throw.
  bool take(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::optional<JsonValue> readValue(int depth) {
    // Bounds the recursion, so deeply nested input fails instead of exhausting the stack. The
    // outermost value has depth 0, and each array or object adds one.
    if (depth > MAX_JSON_DEPTH) return std::nullopt;
    skipSpace();
    switch (peek()) {
      case '{':
        return readObject(depth);
      case '[':
        return readArray(depth);
      case '"': {
        std::optional<std::string> text = readString();
        if (!text) return std::nullopt;
        return JsonValue(std::move(*text));
      }
      case 't':
        if (take("true")) return JsonValue(true);
        return std::nullopt;
      case 'f':
        if (take("false")) return JsonValue(false);
        return std::nullopt;
      case 'n':
        if (take("null")) return JsonValue();
        return std::nullopt;
      default:
        // Also the way out for characters that start no value, including the end of the text:
        // readNumber finds no digit and returns nullopt.
        return readNumber();
    }
  }

  std::optional<JsonValue> readArray(int depth) {
    ++at_;
    JsonValue::Array items;
    skipSpace();
    // The empty array is handled before the loop, since the loop demands a value first. That is
    // also why a trailing comma fails: in "[1,]" readValue meets the ']'.
    if (peek() == ']') {
      ++at_;
      return JsonValue(std::move(items));
    }
    while (true) {
      std::optional<JsonValue> item = readValue(depth + 1);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
      skipSpace();
      if (peek() == ',') {
        ++at_;
        continue;
      }
      if (peek() != ']') return std::nullopt;
      ++at_;
      return JsonValue(std::move(items));
    }
  }

  std::optional<JsonValue> readObject(int depth) {
    ++at_;
    JsonValue::Object members;
    skipSpace();
    if (peek() == '}') {
      ++at_;
      return JsonValue(std::move(members));
    }
    while (true) {
      skipSpace();
      // After a comma this rejects '}', so a trailing comma fails here as well.
      if (peek() != '"') return std::nullopt;
      std::optional<std::string> name = readString();
      if (!name) return std::nullopt;
      skipSpace();
      if (peek() != ':') return std::nullopt;
      ++at_;
      std::optional<JsonValue> value = readValue(depth + 1);
      if (!value) return std::nullopt;
      // Repeated names are all kept, in order; member() relies on that to let the last one win.
      members.emplace_back(std::move(*name), std::move(*value));
      skipSpace();
      if (peek() == ',') {
        ++at_;
        continue;
      }
      if (peek() != '}') return std::nullopt;
      ++at_;
      return JsonValue(std::move(members));
    }
  }

  std::optional<std::uint32_t> readHex4() {
    // Checked once for all four digits, so the loop can read without testing for the end. On a bad
    // digit the cursor stays advanced, which does no harm because the whole parse then fails.
    if (at_ + 4 > text_.size()) return std::nullopt;
    std::uint32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      unit <<= 4;
      if (c >= '0' && c <= '9') {
        unit |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        unit |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        unit |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    return unit;
  }

  // Expects a code point up to 0x10FFFF that is not a surrogate; readString replaces lone
  // surrogates before calling.
  static void appendUtf8(std::string& out, std::uint32_t point) {
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += static_cast<char>(0xC0 | (point >> 6));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      out += static_cast<char>(0xE0 | (point >> 12));
      out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (point >> 18));
      out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    }
  }

  std::optional<std::string> readString() {
    ++at_;
    std::string out;
    while (true) {
      if (atEnd()) return std::nullopt;
      const char c = text_[at_++];
      if (c == '"') return out;
      // Raw control characters must be written as escapes. The cast matters where char is signed:
      // without it, bytes of 0x80 and up would be negative and be rejected too.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        // Bytes of multi-byte characters are copied as they stand; their UTF-8 is not checked.
        out += c;
        continue;
      }
      if (atEnd()) return std::nullopt;
      switch (text_[at_++]) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::optional<std::uint32_t> unit = readHex4();
          if (!unit) return std::nullopt;
          std::uint32_t point = *unit;
          if (point >= 0xD800 && point <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
            const std::size_t before = at_;
            at_ += 2;
            const std::optional<std::uint32_t> low = readHex4();
            if (!low) return std::nullopt;
            if (*low >= 0xDC00 && *low <= 0xDFFF) {
              point = 0x10000 + ((point - 0xD800) << 10) + (*low - 0xDC00);
            } else {
              at_ = before;  // the next escape stands on its own
            }
          }
          // A half of a surrogate pair alone has no UTF-8 form.
          if (point >= 0xD800 && point <= 0xDFFF) point = 0xFFFD;
          appendUtf8(out, point);
          break;
        }
        default:
          return std::nullopt;
      }
    }
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  std::optional<JsonValue> readNumber() {
    const std::size_t start = at_;
    const bool negative = peek() == '-';
    if (negative) ++at_;
    const std::size_t integerStart = at_;
    // A leading zero ends the integer part, so in "01" the 1 is left over and makes the caller
    // fail.
    if (peek() == '0') {
      ++at_;
    } else if (isDigit(peek())) {
      while (isDigit(peek())) ++at_;
    } else {
      return std::nullopt;
    }
    const std::string_view integer = text_.substr(integerStart, at_ - integerStart);
    std::string_view fraction;
    if (peek() == '.') {
      const std::size_t fractionStart = ++at_;
      if (!isDigit(peek())) return std::nullopt;
      while (isDigit(peek())) ++at_;
      fraction = text_.substr(fractionStart, at_ - fractionStart);
    }
    long long exponent = 0;
    if (peek() == 'e' || peek() == 'E') {
      ++at_;
      const bool negativeExponent = peek() == '-';
      if (peek() == '+' || peek() == '-') ++at_;
      if (!isDigit(peek())) return std::nullopt;
      // The cap applies at every digit, so a very long exponent cannot overflow. It is far beyond
      // the range of a double, and this value serves only to choose between infinity and zero
      // below; from_chars reads the exponent from the text itself.
      for (; isDigit(peek()); ++at_) exponent = std::min(exponent * 10 + (text_[at_] - '0'), 1000000LL);
      if (negativeExponent) exponent = -exponent;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // from_chars leaves number untouched here and does not tell overflow from underflow, so the
    // magnitude decides: 1e400 has 400 and becomes infinity, 1e-400 has -400 and becomes zero.
    if (error == std::errc::result_out_of_range) {
      // JSON.parse rounds past the largest double to infinity and below the
      // smallest to zero, keeping the sign.
      number =
          decimalMagnitude(integer, fraction, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
      if (negative) number = -number;
    } else if (error != std::errc() || end != last) {
      return std::nullopt;
    }
    return JsonValue(number);
  }

  // The power of ten of the number's first significant digit.
  static long long decimalMagnitude(std::string_view integer, std::string_view fraction, long long exponent) {
    // Leading zeros do not count: "1234" gives 3, while "0.05" finds its first digit at fraction
    // index 1 and gives -2, each before the exponent is added.
    const std::size_t significant = integer.find_first_not_of('0');
    if (significant != std::string_view::npos)
      return static_cast<long long>(integer.size() - significant) - 1 + exponent;
    const std::size_t firstDigit = fraction.find_first_not_of('0');
    // All digits are zero, so the lowest value makes the caller choose zero whatever the exponent.
    if (firstDigit == std::string_view::npos) return std::numeric_limits<long long>::min();
    return -static_cast<long long>(firstDigit) - 1 + exponent;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<JsonValue> parseJson(std::string_view text) { return Reader(text).document(); }

}  // namespace quillmere
