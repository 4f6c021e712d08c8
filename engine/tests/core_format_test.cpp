/*
 * Checks number, duration and text formatting, first through a table of chosen calls and then
 * against longHandFormat, a slow reference that rounds on the written-out digits of the double.
 * One sweep draws random magnitudes and near-halves, the other reaches from the smallest double to
 * the largest. Fixed seeds give both sweeps the same draws on each run. A last test covers
 * finiteOrZero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "quillmere/core/format.h"
#include "quillmere/core/numbers.h"

namespace quillmere {
namespace {

const std::string MINUS = std::string(MINUS_SIGN);

// The call is held as a function so that one table can mix formatters with different parameters;
// `call` is only the label printed when a case fails.
struct FormatCase {
  const char* call;
  std::function<std::string()> format;
  std::string expected;
};

// The two roundings differ on negative halves: formatInteger(-2.5) goes up to -2,
// formatNumber(-2.5, 0) goes away from zero to -3. The double nearest 1.005 lies just below the
// half, so two digits give 1, while 1.25 is exact and gives 1.3. Durations round to whole seconds
// before they are split, so 59.5 is 1m and 7199.6 is 2h; from one hour on the seconds are dropped,
// so 3659 is 1h.
TEST(CoreFormat, Examples) {
  const FormatCase cases[] = {
      {"formatInteger(1234.5)", [] { return formatInteger(1234.5); }, "1,235"},
      {"formatInteger(13034431)", [] { return formatInteger(13034431); }, "13,034,431"},
      {"formatInteger(-1234.4)", [] { return formatInteger(-1234.4); }, "-1,234"},
      {"formatInteger(2.5)", [] { return formatInteger(2.5); }, "3"},
      {"formatInteger(-2.5)", [] { return formatInteger(-2.5); }, "-2"},
      {"formatInteger(-0.4)", [] { return formatInteger(-0.4); }, "-0"},
      {"formatInteger(0.49999999999999994)", [] { return formatInteger(0.49999999999999994); }, "0"},
      {"formatInteger(999999.5)", [] { return formatInteger(999999.5); }, "1,000,000"},
      {"formatInteger(NaN)", [] { return formatInteger(NAN); }, "NaN"},
      {"formatInteger(-inf)", [] { return formatInteger(-INFINITY); }, "-\u221e"},

      {"formatNumber(1234.56)", [] { return formatNumber(1234.56); }, "1,234.6"},
      {"formatNumber(2.04)", [] { return formatNumber(2.04); }, "2"},
      {"formatNumber(2.96)", [] { return formatNumber(2.96); }, "3"},
      {"formatNumber(0.5, 0)", [] { return formatNumber(0.5, 0); }, "1"},
      {"formatNumber(1234.5678, 2)", [] { return formatNumber(1234.5678, 2); }, "1,234.57"},
      {"formatNumber(12.3, 0)", [] { return formatNumber(12.3, 0); }, "12"},
      {"formatNumber(1.25)", [] { return formatNumber(1.25); }, "1.3"},
      {"formatNumber(-1.25)", [] { return formatNumber(-1.25); }, "-1.3"},
      {"formatNumber(2.5, 0)", [] { return formatNumber(2.5, 0); }, "3"},
      {"formatNumber(-2.5, 0)", [] { return formatNumber(-2.5, 0); }, "-3"},
      {"formatNumber(1.005, 2)", [] { return formatNumber(1.005, 2); }, "1"},
      {"formatNumber(-0.04, 1)", [] { return formatNumber(-0.04, 1); }, "-0"},
      {"formatNumber(9.96)", [] { return formatNumber(9.96); }, "10"},
      {"formatNumber(999.96)", [] { return formatNumber(999.96); }, "1,000"},
      {"formatNumber(0.1 + 0.2, 2)", [] { return formatNumber(0.1 + 0.2, 2); }, "0.3"},
      {"formatNumber(NaN)", [] { return formatNumber(NAN); }, "NaN"},
      {"formatNumber(inf)", [] { return formatNumber(INFINITY); }, "\u221e"},

      {"formatSignedGp(-1500)", [] { return formatSignedGp(-1500); }, MINUS + "1,500"},
      {"formatSignedGp(0)", [] { return formatSignedGp(0); }, "+0"},
      {"formatSignedGp(2500.4)", [] { return formatSignedGp(2500.4); }, "+2,500"},
      {"formatSignedGp(-inf)", [] { return formatSignedGp(-INFINITY); }, MINUS + "\u221e"},
      {"formatSignedNumber(-0.25, 1)", [] { return formatSignedNumber(-0.25, 1); }, MINUS + "0.3"},
      {"formatSignedNumber(3, 1)", [] { return formatSignedNumber(3, 1); }, "+3"},

      {"formatDuration(59.4)", [] { return formatDuration(59.4); }, "59s"},
      {"formatDuration(59.5)", [] { return formatDuration(59.5); }, "1m"},
      {"formatDuration(61)", [] { return formatDuration(61); }, "1m 1s"},
      {"formatDuration(3600)", [] { return formatDuration(3600); }, "1h"},
      {"formatDuration(3659)", [] { return formatDuration(3659); }, "1h"},
      {"formatDuration(3660)", [] { return formatDuration(3660); }, "1h 1m"},
      {"formatDuration(90061)", [] { return formatDuration(90061); }, "25h 1m"},
      {"formatDuration(-5)", [] { return formatDuration(-5); }, "0s"},
      {"formatDuration(7199.6)", [] { return formatDuration(7199.6); }, "2h"},
      {"formatDuration(3600000)", [] { return formatDuration(3600000); }, "1000h"},

      {"capitalize(gold bar)", [] { return capitalize("gold bar"); }, "Gold bar"},
      {"capitalize()", [] { return capitalize(""); }, ""},
      {"capitalize(Iron)", [] { return capitalize("Iron"); }, "Iron"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(c.format(), c.expected) << c.call;
}

// The rule written out the long way: the full decimal expansion, cut after
// `digits` places, one more in the last place when the first dropped digit is
// 5 or more; grouping and trailing zeros as formatNumber prints them.
std::string longHandFormat(double value, int digits) {
  // The smallest double, 2^-1074, needs 1,074 decimal places, so 1,100 places hold any finite
  // double in full and leave snprintf nothing to round. The largest has 309 digits before the
  // point; with the point, the places and the terminator that is 1,411 characters, which fits in
  // 1,500.
  std::vector<char> buffer(1500);
  std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(value));
  std::string text = buffer.data();
  const std::size_t point = text.find('.');
  // The digits are joined without the point so that a carry can run from the fraction into the
  // whole part.
  std::string kept = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(digits));
  // The first dropped digit settles the rounding because the expansion is exact. For 9.96 with one
  // digit, kept is "99" and the dropped digit is 6: both nines turn to 0 and a 1 goes in front,
  // giving "100", which splits into "10" and "0" and prints as 10.
  if (text[point + 1 + static_cast<std::size_t>(digits)] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    // Reaching the front means every kept digit was a 9, so the number grows by one digit.
    if (i == 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[i - 1];
  }
  // Split by counting from the right, since the carry may have made the whole part longer.
  std::string whole = kept.substr(0, kept.size() - static_cast<std::size_t>(digits));
  std::string fraction = kept.substr(kept.size() - static_cast<std::size_t>(digits));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 and one before the 5.
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  // signbit keeps the minus on results that round to zero, so -0.04 with one digit gives "-0".
  return (std::signbit(value) ? "-" : "") + grouped + (fraction.empty() ? "" : "." + fraction);
}

TEST(CoreFormat, NumbersRoundOnTheirExactValue) {
  std::mt19937_64 random(20260728);
  std::uniform_real_distribution<double> exponent(-12, 17);
  std::uniform_int_distribution<int> cents(0, 2'000'000);
  for (int i = 0; i < 20000; ++i) {
    // Magnitudes from 1e-12 to 1e17, and decimal halves such as 12.345 that
    // sit just below or above the half in binary.
    const double spread = std::pow(10.0, exponent(random)) * (i % 2 == 0 ? 1 : -1);
    // The final 5 sits in the fourth decimal, so these are halves when digits is 3: cents of 12344
    // gives 12.3445.
    const double half = cents(random) / 1000.0 + 0.0005;
    // The two neighbouring doubles must fall on the correct side of the half too; 1e9 serves only
    // as an upward direction, above the largest half, 2000.0005.
    for (const double value : {spread, half, std::nextafter(half, 0.0), std::nextafter(half, 1e9)}) {
      for (int digits = 0; digits <= 4; ++digits) {
        ASSERT_EQ(formatNumber(value, digits), longHandFormat(value, digits)) << value << " with " << digits;
      }
    }
  }
}

// The long road (more than 15 places, or figures past 2^52) over the whole
// range of doubles: subnormals, the largest double, every binary exponent.
TEST(CoreFormat, NumbersAcrossTheWholeRangeRoundOnTheirExactValue) {
  std::mt19937_64 random(1074);
  // 9007199254740993 is 2^53 + 1, which no double can hold; the literal is stored as
  // 9007199254740992.
  std::vector<double> values = {std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                9007199254740993.0,
                                0.1,
                                0.5};
  // The exponent moves in steps of 7, with 12 random bits in the fraction. At the low end ldexp
  // rounds to a subnormal, but the factor is at least 1, so the result is never zero.
  for (int exponent = -1074; exponent <= 1023; exponent += 7) {
    values.push_back(std::ldexp(1.0 + static_cast<double>(random() % 4096) / 4096, exponent));
  }
  for (const double value : values) {
    for (const int digits : {0, 3, 16, 20}) {
      ASSERT_EQ(formatNumber(value, digits), longHandFormat(value, digits)) << value << " with " << digits;
    }
    // This holds because the values are all positive. For a negative half the two differ:
    // formatInteger(-2.5) is -2, the long way gives -3.
    ASSERT_EQ(formatInteger(value), longHandFormat(value, 0)) << value;
  }
}

TEST(CoreNumbers, FiniteOrZero) {
  EXPECT_EQ(finiteOrZero(2.5), 2.5);
  EXPECT_EQ(finiteOrZero(INFINITY), 0);
  EXPECT_EQ(finiteOrZero(-INFINITY), 0);
  EXPECT_EQ(finiteOrZero(NAN), 0);
}

}  // namespace
}  // namespace quillmere
