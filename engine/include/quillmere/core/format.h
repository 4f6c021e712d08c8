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

// "59s", "1m 1s", "25h 1m": seconds are dropped from one hour on.
std::string formatDuration(double seconds);

// Upper-cases the first character when it is an ASCII letter.
std::string capitalize(std::string_view text);

}  // namespace quillmere
