#pragma once

#include <array>

#include "quillmere/herblore/allocation.h"
#include "quillmere/herblore/monsters.h"
#include "quillmere/herblore/ranking.h"

namespace quillmere::herblore {

// Values monsters for one kill as monsterHerbYield followed by bankSetupXp
// would, with every per-settings lookup (potion choice, seed yield, a drop's
// herb) worked out once and herbs kept by table position. The additions
// happen in the same order, so the figures are the same to the last bit.
class FarmValuer {
 public:
  FarmValuer(const FarmingSetup& farming, const AllocationOptions& bankSetup);
  FarmRankEntry value(const Monster& monster) const;

 private:
  AllocationOptions bankSetup_;
  std::array<const Potion*, HERB_COUNT> choice_{};
  std::array<double, HERB_COUNT> yieldPerSeed_{};
  std::array<int, POTION_COUNT> potionHerb_{};
  std::array<int, DROP_HERB_COUNT> dropHerb_{};  // herb position of each herb number a drop carries
};

}  // namespace quillmere::herblore
