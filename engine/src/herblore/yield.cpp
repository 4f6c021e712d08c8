/*
 * Estimates the yield of one seed by interpolating a success chance from the farming level and
 * dividing the compost lives by the chance of losing one.
 */
#include "quillmere/herblore/yield.h"

#include <algorithm>
#include <cmath>

namespace quillmere::herblore {

double expectedYieldPerSeed(const Herb& herb, const FarmingSetup& setup) {
  // NaN is caught first because std::clamp would pass it through.
  const double level =
      std::isnan(setup.farmingLevel) ? 1.0 : std::clamp(std::floor(setup.farmingLevel), 1.0, 99.0);
  double low = herb.ctsLow;
  double high = herb.ctsHigh;
  if (setup.magicSecateurs) {
    low = std::floor(low * 1.1);
    high = std::floor(high * 1.1);
  }
  const double a = (low * (99 - level)) / 98;
  const double b = (high * (level - 1)) / 98;
  const double v = std::floor(a + b + 0.5);
  const double chance = std::clamp((v + 1) / 256, 0.0, 1.0);
  const auto tier = std::min(static_cast<std::size_t>(setup.compost), COMPOST_LIVES.size() - 1);
  const int lives = COMPOST_LIVES[tier];
  // Three lives at a chance of 0.5 give 6.
  return lives / (1 - chance);
}

}  // namespace quillmere::herblore
