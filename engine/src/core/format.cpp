#include "quillmere/core/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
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

// The exact decimal expansion of a finite, non-negative double, without
// trailing fraction zeros. Every double is a dyadic fraction, so `%f` with as
// many places as it has fraction bits prints it without any rounding.
std::string exactDecimal(double magnitude) {
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  const int places = std::clamp(53 - exponent, 0, 1074);
  std::vector<char> buffer(static_cast<std::size_t>(places) + 320);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", places, magnitude);
  std::string text = buffer.data();
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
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
  const std::string exact = exactDecimal(std::fabs(value));
  const std::size_t point = exact.find('.');
  std::string integerPart = exact.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : exact.substr(point + 1);
  if (fraction.size() < static_cast<std::size_t>(digits))
    fraction.resize(static_cast<std::size_t>(digits), '0');

  // Halves round away from zero on the magnitude: up iff the first dropped
  // digit is 5 or more.
  const bool roundUp =
      fraction.size() > static_cast<std::size_t>(digits) && fraction[static_cast<std::size_t>(digits)] >= '5';
  std::string kept = integerPart + fraction.substr(0, static_cast<std::size_t>(digits));
  if (roundUp) incrementDigits(kept);
  integerPart = kept.substr(0, kept.size() - static_cast<std::size_t>(digits));
  fraction = kept.substr(kept.size() - static_cast<std::size_t>(digits));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

  std::string text = std::signbit(value) ? "-" : "";
  text += groupThousands(integerPart);
  if (!fraction.empty()) text += "." + fraction;
  return text;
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
