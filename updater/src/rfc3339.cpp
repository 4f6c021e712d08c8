/*
 * Converts between RFC 3339 text and DateTime. Parsing runs left to right through a Reader that
 * holds the position, and checks each component's range as it goes, so the first fault decides the
 * error. The time is stored as written next to its offset, not shifted to UTC. Formatting uses the
 * same fields but a shortest form, so "+00:00" comes back as "Z" and trailing zeros of a fraction
 * disappear.
 */
#include "quillmere/updater/rfc3339.h"

#include <cstdio>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

// Cursor over text it does not own; the text must outlive it. digits and literal throw on a
// mismatch, while peek, atEnd and next do not.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Reads exactly `count` digits, with no sign or spaces. Callers ask for four at most, so the int
  // cannot overflow.
  int digits(int count, const char* component) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') {
        throw UpdaterError(std::string("the ") + component + " component could not be parsed");
      }
      value = value * 10 + (text_[pos_++] - '0');
    }
    return value;
  }

  void literal(char expected, const char* what) {
    if (pos_ >= text_.size() || text_[pos_] != expected) {
      throw UpdaterError(std::string("a character literal was not valid (expected ") + what + ")");
    }
    ++pos_;
  }

  bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool atEnd() const { return pos_ >= text_.size(); }
  // Gives '\0' at the end of the text, which the separator and zone checks reject, so cut-off
  // input ends in their errors.
  char next() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// 2024 and 2000 are leap years, 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month indexes the table, so it must already be known to lie in 1 to 12.
  return month == 2 && isLeapYear(year) ? 29 : DAYS[month - 1];
}

void requireRange(int value, int low, int high, const char* component) {
  if (value < low || value > high)
    throw UpdaterError(std::string("the ") + component + " component is out of range");
}

}  // namespace

DateTime parseRfc3339(std::string_view text) {
  Reader reader(text);
  DateTime time;
  time.year = reader.digits(4, "year");
  reader.literal('-', "'-'");
  time.month = reader.digits(2, "month");
  requireRange(time.month, 1, 12, "month");
  reader.literal('-', "'-'");
  time.day = reader.digits(2, "day");
  // Needs the year and the checked month first: 2024-02-29 passes, 2023-02-29 does not.
  requireRange(time.day, 1, daysInMonth(time.year, time.month), "day");
  const char separator = reader.next();
  if (separator != 'T' && separator != 't') {
    throw UpdaterError("a character literal was not valid (expected 'T')");
  }
  time.hour = reader.digits(2, "hour");
  requireRange(time.hour, 0, 23, "hour");
  reader.literal(':', "':'");
  time.minute = reader.digits(2, "minute");
  requireRange(time.minute, 0, 59, "minute");
  reader.literal(':', "':'");
  time.second = reader.digits(2, "second");
  // A leap second written as :60 is refused.
  requireRange(time.second, 0, 59, "second");
  if (reader.peek('.')) {
    reader.next();
    int count = 0;
    int nanos = 0;
    // Stops at a zone marker. Any other character that is not a digit goes to digits and throws
    // there.
    while (!reader.atEnd() && !reader.peek('Z') && !reader.peek('z') && !reader.peek('+') &&
           !reader.peek('-')) {
      const int digit = reader.digits(1, "subsecond");
      // Digits after the ninth must still be digits but are dropped. The value is cut to
      // nanoseconds, not rounded, and stays within an int.
      if (count < 9) nanos = nanos * 10 + digit;
      ++count;
    }
    if (count == 0) throw UpdaterError("the subsecond component could not be parsed");
    // Scales a short fraction up to nanoseconds: ".25" leaves 25 with a count of 2, and seven
    // multiplications make it 250000000.
    for (int i = count; i < 9; ++i) nanos *= 10;
    time.nanosecond = nanos;
  }
  const char zone = reader.next();
  if (zone == 'Z' || zone == 'z') {
    time.offsetMinutes = 0;
  } else if (zone == '+' || zone == '-') {
    const int hours = reader.digits(2, "offset hour");
    requireRange(hours, 0, 23, "offset hour");
    reader.literal(':', "':'");
    const int minutes = reader.digits(2, "offset minute");
    requireRange(minutes, 0, 59, "offset minute");
    // The sign applies to hours and minutes together: "-05:30" becomes -330.
    time.offsetMinutes = (zone == '-' ? -1 : 1) * (hours * 60 + minutes);
  } else {
    throw UpdaterError("the offset hour component could not be parsed");
  }
  if (!reader.atEnd()) throw UpdaterError("unexpected trailing characters");
  return time;
}

std::string formatRfc3339(const DateTime& time) {
  char buffer[64];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                             time.day, time.hour, time.minute, time.second);
  std::string text(buffer, static_cast<std::size_t>(length));
  if (time.nanosecond != 0) {
    std::snprintf(buffer, sizeof buffer, "%09d", time.nanosecond);
    std::string fraction(buffer);
    // A non-zero value has a digit to stop at, so 250000000 becomes "25" and 5000 becomes
    // "000005".
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += '.' + fraction;
  }
  if (time.offsetMinutes == 0) {
    text += 'Z';
  } else {
    // Division and remainder work on the magnitude, so -330 prints as "-05:30" with one sign in
    // front.
    const int magnitude = time.offsetMinutes < 0 ? -time.offsetMinutes : time.offsetMinutes;
    length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", time.offsetMinutes < 0 ? '-' : '+',
                           magnitude / 60, magnitude % 60);
    text.append(buffer, static_cast<std::size_t>(length));
  }
  return text;
}

}  // namespace quillmere::updater
