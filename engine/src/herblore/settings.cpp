/*
 * Edits the enabled potions and the herb pins by value: each function copies its input, changes
 * the copy and returns it, so the caller's set or map stays as it was.
 */
#include "quillmere/herblore/settings.h"

namespace quillmere::herblore {

PotionIdSet togglePotion(const PotionIdSet& enabled, std::string_view potionId) {
  PotionIdSet next = enabled;
  const auto found = next.find(potionId);
  if (found != next.end()) {
    next.erase(found);
  } else {
    next.emplace(potionId);
  }
  return next;
}

PotionIdSet bulkToggleCategory(const PotionIdSet& enabled, std::string_view category) {
  // One enabled potion is enough to make the toggle clear the category. With one of three on, the
  // first call leaves none and a second call enables all three.
  bool anyEnabled = false;
  for (const Potion& potion : POTIONS) {
    if (potion.secondaryCategory == category && enabled.contains(potion.id)) anyEnabled = true;
  }
  PotionIdSet next = enabled;
  for (const Potion& potion : POTIONS) {
    if (potion.secondaryCategory != category) continue;
    if (anyEnabled) {
      next.erase(std::string(potion.id));
    } else {
      next.emplace(potion.id);
    }
  }
  return next;
}

PinMap setOverride(const PinMap& overrides, std::string_view herbId, std::string_view potionId) {
  PinMap next = overrides;
  next.insert_or_assign(std::string(herbId), std::string(potionId));
  return next;
}

PinMap clearOverride(const PinMap& overrides, std::string_view herbId) {
  PinMap next = overrides;
  const auto found = next.find(herbId);
  if (found != next.end()) next.erase(found);
  return next;
}

}  // namespace quillmere::herblore
