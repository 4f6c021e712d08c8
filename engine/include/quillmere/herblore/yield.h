#pragma once

#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

// Expected herbs harvested from one planted seed: lives / (1 - chance to
// save), with the chance interpolated between ctsLow and ctsHigh by Farming
// level. The level is floored and clamped to 1..99 (NaN counts as 1).
double expectedYieldPerSeed(const Herb& herb, const FarmingSetup& setup);

}  // namespace quillmere::herblore
