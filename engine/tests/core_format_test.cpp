#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "quillmere/core/format.h"
#include "quillmere/core/numbers.h"

namespace quillmere {
namespace {

const std::string MINUS = std::string(MINUS_SIGN);

struct FormatCase {
  const char* call;
  std::function<std::string()> format;
  std::string expected;
};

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

TEST(CoreNumbers, FiniteOrZero) {
  EXPECT_EQ(finiteOrZero(2.5), 2.5);
  EXPECT_EQ(finiteOrZero(INFINITY), 0);
  EXPECT_EQ(finiteOrZero(-INFINITY), 0);
  EXPECT_EQ(finiteOrZero(NAN), 0);
}

}  // namespace
}  // namespace quillmere
