#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/allocation.h"
#include "quillmere/herblore/labels.h"
#include "quillmere/herblore/monsters.h"

namespace quillmere::herblore {

struct FarmRankEntry {
  const Monster* monster = nullptr;
  double xpPerKill = 0;
  double herbsPerKill = 0;
  double seedsPerKill = 0;

  static constexpr auto fields() {
    return fieldList(
        field<FarmRankEntry>("monsterId", [](const FarmRankEntry& r) { return r.monster->id; }),
        field<FarmRankEntry>("monsterName", [](const FarmRankEntry& r) { return r.monster->name; }),
        field("xpPerKill", &FarmRankEntry::xpPerKill), field("herbsPerKill", &FarmRankEntry::herbsPerKill),
        field("seedsPerKill", &FarmRankEntry::seedsPerKill),
        field<FarmRankEntry>("xpPerKillBadge",
                             [](const FarmRankEntry& r) { return xpPerKillBadge(r.xpPerKill); }));
  }
};

// Monsters that are neither bosses nor superiors, in table order.
std::span<const Monster* const> farmableMonsters();

// Equal settings give equal keys whatever the order of the set or the pins.
std::string rankingCacheKey(const FarmingSetup& farming, const AllocationOptions& bankSetup);

// Values farmable monsters [begin, begin + count) in table order, unsorted;
// the range is clipped to the farmable list. Lets a page split the ranking
// into chunks.
std::vector<FarmRankEntry> valueFarmableMonsters(const FarmingSetup& farming,
                                                 const AllocationOptions& bankSetup, std::size_t begin,
                                                 std::size_t count);

// Best XP per kill first; equal values keep table order.
void sortFarmRanking(std::vector<FarmRankEntry>& entries);

std::vector<FarmRankEntry> rankFarmableMonsters(const FarmingSetup& farming,
                                                const AllocationOptions& bankSetup);

}  // namespace quillmere::herblore
