#include "quillmere/core/format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quillmere {
namespace {

constexpr std::string_view INFINITY_SIGN = "\u221e";

// "1234567" -> "1,234,567"
std::string groupThousands(std::string_view digits) {
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// Multiplies a number held as base-10^9 digits, least significant first, by
// `factor` (at most 2^32).
void multiplyDecimal(std::vector<std::uint32_t>& limbs, std::uint64_t factor) {
  constexpr std::uint64_t BASE = 1'000'000'000;
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs) {
    const std::uint64_t product = limb * factor + carry;
    limb = static_cast<std::uint32_t>(product % BASE);
    carry = product / BASE;
  }
  for (; carry > 0; carry /= BASE) limbs.push_back(static_cast<std::uint32_t>(carry % BASE));
}

// The exact decimal expansion of a finite, non-negative double, without
// trailing fraction zeros. Every double is an integer m times 2^e, and for
// e < 0 that is m * 5^-e / 10^-e, so the digits are those of an integer.
std::string exactDecimal(double magnitude) {
  // Whole numbers are most of what the pages print; below 2^53 they convert
  // exactly as integers, without the long expansion.
  if (magnitude < 9007199254740992.0 && magnitude == std::floor(magnitude)) {
    std::array<char, 24> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::uint64_t>(magnitude))
            .ptr;
    return std::string(digits.data(), end);
  }
  int exponent = 0;
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 53));
  exponent -= 53;
  for (; exponent < 0 && mantissa % 2 == 0; ++exponent) mantissa /= 2;
  std::vector<std::uint32_t> limbs;
  for (; mantissa > 0; mantissa /= 1'000'000'000)
    limbs.push_back(static_cast<std::uint32_t>(mantissa % 1'000'000'000));
  for (int twos = exponent; twos > 0; twos -= 32)
    multiplyDecimal(limbs, std::uint64_t{1} << std::min(twos, 32));
  constexpr std::array<std::uint64_t, 14> POWERS_OF_FIVE = {
      1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
  const int places = std::max(-exponent, 0);
  for (int fives = places; fives > 0; fives -= 13)
    multiplyDecimal(limbs, POWERS_OF_FIVE[std::min(fives, 13)]);
  std::string text = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string group = std::to_string(*limb);
    text.append(9 - group.size(), '0').append(group);
  }
  if (places == 0) return text;
  const auto fractionDigits = static_cast<std::size_t>(places);
  if (text.size() <= fractionDigits) text.insert(0, fractionDigits + 1 - text.size(), '0');
  text.insert(text.size() - fractionDigits, 1, '.');
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// Adds one to the last digit of a string of decimal digits, carrying left.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The digits of magnitude × 10^digits rounded to an integer, halves away from
// zero, decided on the exact binary value of the magnitude.
std::string roundedScaledDigits(double magnitude, int digits) {
  constexpr std::array<double, 16> POWERS_OF_TEN = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (digits < static_cast<int>(POWERS_OF_TEN.size())) {
    // The product rounds, but fma recovers its exact error, which decides
    // the cases the rounding could have moved across a half.
    const double scale = POWERS_OF_TEN[static_cast<std::size_t>(digits)];
    const double product = magnitude * scale;
    if (product < 4503599627370496.0) {  // 2^52: the product still has a fraction bit
      const double whole = std::floor(product);
      const double fraction = product - whole;
      const double error = std::fma(magnitude, scale, -product);
      const bool up = fraction > 0.5 || (fraction == 0.5 && error >= 0);
      return exactDecimal(whole + (up ? 1 : 0));
    }
  }
  const std::string exact = exactDecimal(magnitude);
  const std::size_t point = exact.find('.');
  const std::size_t places = static_cast<std::size_t>(digits);
  std::string fraction = point == std::string::npos ? "" : exact.substr(point + 1);
  if (fraction.size() < places) fraction.resize(places, '0');
  // Up iff the first dropped digit is 5 or more.
  const bool up = fraction.size() > places && fraction[places] >= '5';
  std::string kept = exact.substr(0, point) + fraction.substr(0, places);
  if (up) incrementDigits(kept);
  return kept;
}

std::string nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-" + std::string(INFINITY_SIGN) : std::string(INFINITY_SIGN);
}

double roundHalfUp(double value) {
  const double floored = std::floor(value);
  return value - floored >= 0.5 ? floored + 1 : floored;
}

std::string signedPrefix(double value) { return value < 0 ? std::string(MINUS_SIGN) : "+"; }

}  // namespace

std::string formatInteger(double value) {
  if (!std::isfinite(value)) return nonFinite(value);
  const double rounded = roundHalfUp(value);
  const std::string digits = exactDecimal(std::fabs(rounded));
  return (std::signbit(value) ? "-" : "") + groupThousands(digits);
}

std::string formatNumber(double value, int digits) {
  if (!std::isfinite(value)) return nonFinite(value);
  digits = std::clamp(digits, 0, 20);
  const std::size_t places = static_cast<std::size_t>(digits);
  std::string kept = roundedScaledDigits(std::fabs(value), digits);
  if (kept.size() <= places) kept.insert(0, places + 1 - kept.size(), '0');
  const std::string integerPart = kept.substr(0, kept.size() - places);
  std::string fraction = kept.substr(kept.size() - places);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

  std::string text = std::signbit(value) ? "-" : "";
  text += groupThousands(integerPart);
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

namespace {

std::string counted(const std::string& figure, std::string_view singular, std::string_view plural) {
  return figure + " " + std::string(figure == "1" ? singular : plural);
}

}  // namespace

std::string countLabel(double count, std::string_view singular, std::string_view plural) {
  return counted(formatInteger(count), singular, plural);
}

std::string countLabel(double count, int digits, std::string_view singular, std::string_view plural) {
  return counted(formatNumber(count, digits), singular, plural);
}

std::string formatSignedGp(double value) { return signedPrefix(value) + formatInteger(std::fabs(value)); }

std::string formatSignedNumber(double value, int digits) {
  return signedPrefix(value) + formatNumber(std::fabs(value), digits);
}

std::string formatDuration(double seconds) {
  if (std::isnan(seconds)) return "NaN";
  if (seconds == HUGE_VAL) return std::string(INFINITY_SIGN);
  const double total = std::max(0.0, roundHalfUp(seconds));
  if (total < 60) return formatInteger(total) + "s";
  const double minutes = std::floor(total / 60);
  const double restSeconds = total - minutes * 60;
  if (minutes < 60) {
    const std::string head = formatInteger(minutes) + "m";
    return restSeconds == 0 ? head : head + " " + formatInteger(restSeconds) + "s";
  }
  const double hours = std::floor(minutes / 60);
  const double restMinutes = minutes - hours * 60;
  const std::string head = exactDecimal(hours) + "h";
  return restMinutes == 0 ? head : head + " " + formatInteger(restMinutes) + "m";
}

std::string capitalize(std::string_view text) {
  std::string result(text);
  if (!result.empty()) {
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  }
  return result;
}

}  // namespace quillmere
