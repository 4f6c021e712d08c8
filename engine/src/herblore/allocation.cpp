#include "quillmere/herblore/allocation.h"

namespace quillmere::herblore {

namespace {

bool isBetter(const Potion& candidate, const Potion& best) {
  if (candidate.xp != best.xp) return candidate.xp > best.xp;
  if (candidate.questLocked.empty() != best.questLocked.empty()) return candidate.questLocked.empty();
  if (candidate.level != best.level) return candidate.level < best.level;
  // Strict: on equal names the earlier one in table order stays.
  return candidate.name < best.name;
}

}  // namespace

PotionIdSet defaultEnabledPotionIds() {
  PotionIdSet ids;
  for (const Potion& potion : POTIONS) {
    if (potion.questLocked.empty()) ids.emplace(potion.id);
  }
  return ids;
}

const Potion* chooseBestPotion(std::string_view herbId, const AllocationOptions& options) {
  const auto pin = options.overrides.find(herbId);
  const Potion* best = nullptr;
  for (const Potion* potion : potionsByHerb(herbId)) {
    if (!potion->allocationEligible || !options.enabledPotionIds.contains(potion->id)) continue;
    if (options.gateByLevel && potion->level > options.herbloreLevel) continue;
    if (pin != options.overrides.end() && pin->second == potion->id) return potion;
    if (best == nullptr || isBetter(*potion, *best)) best = potion;
  }
  return best;
}

AllocationResult allocate(const HerbUnits& herbUnits, const AllocationOptions& options) {
  AllocationResult result;
  result.choiceByHerb.reserve(herbUnits.size());
  for (const HerbUnit& entry : herbUnits) {
    const Potion* potion = chooseBestPotion(entry.herbId, options);
    result.choiceByHerb.push_back({entry.herbId, potion});
    if (potion == nullptr && entry.units > 0) result.leftoverUnitsByHerb.push_back(entry);
  }
  return result;
}

PotionXpResult computePotionXp(const std::vector<HerbChoice>& choiceByHerb, const HerbUnits& herbUnits) {
  PotionXpResult result;
  result.results.reserve(POTIONS.size());
  for (const Potion& potion : POTIONS) {
    PotionXpEntry entry{&potion};
    for (const HerbChoice& choice : choiceByHerb) {
      if (choice.herbId == potion.herbId) entry.chosen = choice.potion == &potion;
    }
    if (entry.chosen) {
      for (const HerbUnit& unit : herbUnits) {
        if (unit.herbId == potion.herbId) entry.units = unit.units;
      }
      entry.xp = entry.units * potion.xp;
      result.subtotal += entry.xp;
    }
    result.results.push_back(entry);
  }
  return result;
}

}  // namespace quillmere::herblore
