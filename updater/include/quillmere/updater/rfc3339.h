#pragma once

#include <string>
#include <string_view>

namespace quillmere::updater {

// A moment as written in RFC 3339, kept in its own offset.
struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int nanosecond = 0;
  int offsetMinutes = 0;  // east of UTC
};

// Throws UpdaterError with the reason ("invalid month", ...).
DateTime parseRfc3339(std::string_view text);

// "2020-06-22T19:25:57Z", "2020-06-22T21:25:57.5+02:00": the fraction only
// when there is one, without trailing zeros; a zero offset as "Z".
std::string formatRfc3339(const DateTime& time);

}  // namespace quillmere::updater
