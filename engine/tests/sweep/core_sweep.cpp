// Prints one JSON record per line: {"fn": name, "args": [...], "result": ...}.
// Non-finite numbers are written as the strings "NaN", "Infinity" and
// "-Infinity", since JSON has no literal for them.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "quillmere/core/clamp.h"
#include "quillmere/core/format.h"
#include "quillmere/core/xp.h"

namespace {

// NaN and the infinities are caught first because printf would write them as bare words that JSON
// can't parse. Seventeen significant digits are enough to read back the same double, and the
// longest such text fits in 32 bytes.
std::string jsonNumber(double value) {
  if (std::isnan(value)) return "\"NaN\"";
  if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// Only quotes and backslashes are escaped, so the text must hold no control characters. Bytes
// outside ASCII pass through unchanged.
std::string jsonString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The result must already be JSON text, made by jsonNumber or jsonString, and fn is written
// without escaping.
void emit(const char* fn, const std::vector<double>& args, const std::string& result) {
  std::string line = std::string("{\"fn\":\"") + fn + "\",\"args\":[";
  for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + jsonNumber(args[i]);
  std::printf("%s],\"result\":%s}\n", line.c_str(), result.c_str());
}

// A fixed pseudo-random stream, so every run prints the same sweep.
struct Lcg {
  std::uint64_t state = 0x5eed;
  // The multiplication wraps modulo 2^64, which is well defined for unsigned types. The top 53
  // bits divided by 2^53 give a fraction from 0 to just below 1, which is then scaled to the
  // range. An added or removed draw shifts the values of all later ones.
  double next(double low, double high) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return low + (high - low) * static_cast<double>(state >> 11) / 9007199254740992.0;
  }
};

}  // namespace

int main() {
  using namespace quillmere;
  std::vector<double> levels = {NAN, INFINITY, -INFINITY, -3, 0, 0.5, 2.9, 98.99, 99.5, 150};
  for (int level = 1; level <= MAX_LEVEL; ++level) levels.push_back(level);
  for (double level : levels) emit("xpForLevel", {level}, jsonNumber(static_cast<double>(xpForLevel(level))));

  std::vector<double> xps = {NAN, INFINITY, -INFINITY, -5, 0, 82.5, 200000000};
  for (int level = 2; level <= MAX_LEVEL; ++level) {
    const double entry = static_cast<double>(xpForLevel(level));
    // Tries both sides of every level's threshold: one XP short, exactly on it, and half a point
    // past it.
    xps.insert(xps.end(), {entry - 1, entry, entry + 0.5});
  }
  Lcg random;
  for (int i = 0; i < 100; ++i) xps.push_back(std::floor(random.next(0, 200000000)));
  for (double xp : xps) emit("levelForXp", {xp}, jsonNumber(levelForXp(xp)));

  std::vector<double> values = {NAN,   INFINITY, -INFINITY, 0,    -0.0,      0.5,       -0.5,
                                1.005, 1.25,     -1.25,     2.5,  -2.5,      0.05,      -0.04,
                                0.15,  1234.5,   -1234.4,   1e21, 1e-7,      999.95,    99999.95,
                                0.125, 13034431, 2.04,      2.96, 1234.5678, 1e15 + 0.5};
  for (int i = 0; i < 150; ++i) values.push_back(random.next(-1e6, 1e6));
  // Eighths are exact in binary, so these values include true ties: .5 at no decimals, .25 at one
  // and .125 at two.
  for (int i = 0; i < 50; ++i) values.push_back(std::round(random.next(-1e5, 1e5)) / 8);
  for (double value : values) {
    emit("formatInteger", {value}, jsonString(formatInteger(value)));
    emit("formatSignedGp", {value}, jsonString(formatSignedGp(value)));
    for (int digits : {0, 1, 2}) {
      emit("formatNumber", {value, static_cast<double>(digits)}, jsonString(formatNumber(value, digits)));
      emit("formatSignedNumber", {value, static_cast<double>(digits)},
           jsonString(formatSignedNumber(value, digits)));
    }
    // The absolute value keeps durations from being negative.
    emit("formatDuration", {std::fabs(value) * 7}, jsonString(formatDuration(std::fabs(value) * 7)));
  }

  // The bounds of a level, a kill rate and a seconds-per-visit box.
  const int bounds[][3] = {{MIN_LEVEL, MAX_LEVEL, 60}, {0, 10000, 250}, {10, 120, 30}};
  std::vector<double> typed = {NAN,  INFINITY, -INFINITY, -0.0, -5,        0,  0.99,
                               9.99, 12.7,     99.5,      120,  1e4 + 0.5, 1e9};
  // This range runs well past both ends of the widest bounds, 0 to 10,000, so clamping at either
  // side gets tried along with values left inside.
  for (int i = 0; i < 50; ++i) typed.push_back(random.next(-2e4, 2e4));
  for (const auto& [min, max, fallback] : bounds) {
    for (double value : typed) {
      emit("clampInteger",
           {value, static_cast<double>(min), static_cast<double>(max), static_cast<double>(fallback)},
           jsonNumber(clampInteger(value, min, max, fallback)));
    }
  }
  return 0;
}
