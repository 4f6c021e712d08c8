#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/smithing/foundry_data.h"

namespace quillmere::smithing {

// Hand-in XP of one sword: (⌊q² / 73⌋ + ⌊1.5 q⌋ + 1) × 30, with the quality
// floored and clamped to 0..199.
double handInXp(double quality);
double xpPerSwordForQuality(double quality);

int sectionsForMetalScore(double score);
int swordsPerHourForScore(double score);

// The bars of one metal in one sword fall into three demand classes: "odd"
// (served by 1-bar items), "mandatoryTwo" (2-bar items) and "flexible" (2- or
// 4-bar items).
enum class DemandClass { Odd, MandatoryTwo, Flexible };

inline constexpr std::array<DemandClass, 3> DEMAND_CLASSES = {DemandClass::Odd, DemandClass::MandatoryTwo,
                                                              DemandClass::Flexible};

std::string_view demandClassName(DemandClass demandClass);

struct PerSwordSplit {
  int oddUnits = 0;
  int mandatoryTwoUnits = 0;
  int flexibleBars = 0;  // a multiple of 4
};

// The bars are floored; negatives and non-numbers count as 0.
PerSwordSplit decomposePerSword(double bars);

constexpr bool classServes(int foundryBars, DemandClass demandClass) {
  switch (demandClass) {
    case DemandClass::Odd:
      return foundryBars == 1;
    case DemandClass::MandatoryTwo:
      return foundryBars == 2;
    case DemandClass::Flexible:
      return foundryBars == 2 || foundryBars == 4;
  }
  return false;
}

struct DemandEntry {
  std::string_view metal;
  int count = 0;  // bars of the metal per sword
  PerSwordSplit split;
};

// First metal first; a pure alloy (or a second metal of 0 bars) gives one entry.
std::vector<DemandEntry> alloyPerSwordDemand(const Alloy& alloy);

struct UnlockOptions {
  std::vector<std::string> unlocks;
  bool includeTierC = false;
};

bool shopUnlocked(const FoundryShop& shop, const UnlockOptions& options);

// The lowest possible material cost of one sword, ignoring stock and visits.
// A class no unlocked shop serves is priced as if every shop were open;
// without options every shop is open.
double materialGpPerSword(const Alloy& alloy, const std::optional<UnlockOptions>& options);

struct AlloySupply {
  bool supplyOk = false;
  // What would make the alloy sourceable: "unlock Song of the Elves".
  std::optional<std::string> missingUnlockHint;
};

AlloySupply alloySupply(const Alloy& alloy, const UnlockOptions& options);

}  // namespace quillmere::smithing
