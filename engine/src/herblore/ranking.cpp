/*
 * Values the monsters that are neither bosses nor superiors and orders them by xpPerKill, highest
 * first. The work can be split: valueFarmableMonsters handles a slice of the fixed farmable list,
 * and sortFarmRanking orders the gathered entries afterwards. rankFarmableMonsters does both in
 * one go, while rankingCacheKey turns setup fields into a text key.
 */
#include "quillmere/herblore/ranking.h"

#include <algorithm>
#include <cmath>

#include "farm_valuer.h"
#include "quillmere/core/json_writer.h"
#include "quillmere/core/sort_by.h"

namespace quillmere::herblore {

namespace {

// Shortest text that reads back as the same number; infinities and NaN each
// keep a text of their own.
std::string numberKey(double value) { return toJson(value, NonFiniteNumbers::Overflow); }

}  // namespace

std::span<const Monster* const> farmableMonsters() {
  // Built on the first call and then kept, so positions in the list mean the same monster in later
  // calls and the returned span stays valid.
  static const std::vector<const Monster*> list = [] {
    std::vector<const Monster*> farmable;
    for (const Monster& monster : MONSTERS) {
      if (!monster.isBoss && !monster.isSuperior) farmable.push_back(&monster);
    }
    return farmable;
  }();
  return list;
}

std::string rankingCacheKey(const FarmingSetup& farming, const AllocationOptions& bankSetup) {
  std::string enabled;
  for (const std::string& id : bankSetup.enabledPotionIds) {  // a std::set is sorted by character code
    if (!enabled.empty()) enabled += ',';
    enabled += id;
  }
  std::string pins;
  for (const auto& [herbId, potionId] : bankSetup.overrides) {
    if (!pins.empty()) pins += ',';
    pins += herbId + "=" + potionId;
  }
  // The bars keep neighbouring fields apart; without them levels 1 and 23 would read like 12 and
  // 3.
  return numberKey(farming.farmingLevel) + "|" + std::string(compostTierKey(farming.compost)) + "|" +
         (farming.magicSecateurs ? "true" : "false") + "|" + numberKey(bankSetup.herbloreLevel) + "|" +
         (bankSetup.gateByLevel ? "1" : "0") + "|" + enabled + "|" + pins;
}

std::vector<FarmRankEntry> valueFarmableMonsters(const FarmingSetup& farming,
                                                 const AllocationOptions& bankSetup, std::size_t begin,
                                                 std::size_t count) {
  const std::span<const Monster* const> farmable = farmableMonsters();
  begin = std::min(begin, farmable.size());
  // Limiting count to what is left avoids an overflow in begin + count. In a list of 10, begin 8
  // and count 5 end at 10.
  const std::size_t end = begin + std::min(count, farmable.size() - begin);
  std::vector<FarmRankEntry> entries;
  entries.reserve(end - begin);
  if (begin == end) return entries;
  const FarmValuer valuer(farming, bankSetup);
  for (std::size_t i = begin; i < end; ++i) entries.push_back(valuer.value(*farmable[i]));
  return entries;
}

void sortFarmRanking(std::vector<FarmRankEntry>& entries) {
  // Ties keep their incoming order, so slices must be joined in list order to match
  // rankFarmableMonsters.
  stableSortBy(entries, SortOrder::Descending, [](const FarmRankEntry& entry) { return entry.xpPerKill; });
}

std::vector<FarmRankEntry> rankFarmableMonsters(const FarmingSetup& farming,
                                                const AllocationOptions& bankSetup) {
  std::vector<FarmRankEntry> entries =
      valueFarmableMonsters(farming, bankSetup, 0, farmableMonsters().size());
  sortFarmRanking(entries);
  return entries;
}

}  // namespace quillmere::herblore
