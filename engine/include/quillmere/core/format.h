#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// U+2212, the sign the signed formatters print before a negative figure.
inline constexpr std::string_view MINUS_SIGN = "\u2212";

// U+2014, printed in place of a figure that does not apply.
inline constexpr std::string_view EM_DASH = "\u2014";

// Nearest integer with halves towards positive infinity, grouped with ",".
std::string formatInteger(double value);

// Rounded to `digits` decimals on the exact binary value, halves away from
// zero; trailing zeros and a bare decimal point are dropped.
std::string formatNumber(double value, int digits = 1);

std::string formatSignedGp(double value);
std::string formatSignedNumber(double value, int digits = 1);

// "3 logs", "1 log", "0 logs": a count with formatInteger and what it counts,
// in the singular exactly when the printed figure is 1.
std::string countLabel(double count, std::string_view singular, std::string_view plural);

// The same with the count in formatNumber to `digits` decimals: "0.5 herbs".
std::string countLabel(double count, int digits, std::string_view singular, std::string_view plural);

// "59s", "1m 1s", "25h 1m": seconds are dropped from one hour on.
std::string formatDuration(double seconds);

// Upper-cases the first character when it is an ASCII letter.
std::string capitalize(std::string_view text);

}  // namespace quillmere
