#include <map>

#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/data.h"

namespace quillmere {

namespace {

std::map<double, ItemClass> buildClassMap() {
  std::map<double, ItemClass> map;
  for (const Herb& herb : HERBS) {
    map[herb.seedId] = {ItemKind::Seed, herb.id};
    map[herb.grimyId] = {ItemKind::Grimy, herb.id};
    map[herb.cleanId] = {ItemKind::Clean, herb.id};
    map[herb.unfPotionId] = {ItemKind::Unf, herb.id};
  }
  map[PASTE_ITEM_ID_MOX] = {ItemKind::Mox, {}};
  map[PASTE_ITEM_ID_AGA] = {ItemKind::Aga, {}};
  map[PASTE_ITEM_ID_LYE] = {ItemKind::Lye, {}};
  for (int id : {5281, 22881, 5106, 22879, 22873}) map[id] = {ItemKind::Ignore, {}};
  return map;
}

}  // namespace

std::string_view itemKindKey(ItemKind kind) {
  switch (kind) {
    case ItemKind::Seed:
      return "seed";
    case ItemKind::Grimy:
      return "grimy";
    case ItemKind::Clean:
      return "clean";
    case ItemKind::Unf:
      return "unf";
    case ItemKind::Mox:
      return "mox";
    case ItemKind::Aga:
      return "aga";
    case ItemKind::Lye:
      return "lye";
    case ItemKind::Ignore:
      break;
  }
  return "ignore";
}

const ItemClass* classifyItem(double itemId) {
  static const std::map<double, ItemClass> map = buildClassMap();
  const auto found = map.find(itemId);
  return found == map.end() ? nullptr : &found->second;
}

bool isHerbLikeName(std::string_view name) {
  std::string lower;
  for (char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  const auto startsWith = [&](std::string_view prefix) { return lower.starts_with(prefix); };
  if (startsWith("grimy ") || lower.ends_with(" potion (unf)")) return true;
  for (const Herb& herb : HERBS) {
    std::string herbName;
    for (char c : herb.name) herbName += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == herbName) return true;
    const std::string firstWord = herbName.substr(0, herbName.find(' '));
    if (lower == firstWord + " seed") return true;
  }
  return false;
}

}  // namespace quillmere
