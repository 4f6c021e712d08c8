/*
 * Recognises bank items in two ways: classifyItem by item id, and isHerbLikeName by name, which
 * can still spot something herb-related when the id is unknown. Both build their lookup data from
 * HERBS on first use and keep it for the rest of the run.
 */
#include <map>
#include <string>
#include <vector>

#include "js_text.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

namespace {

std::string toLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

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
  // These ids are known but carry no herb. Listing them lets a caller tell a deliberately ignored
  // item from an unknown one, for which classifyItem returns null.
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
    // There is no default case, so a compiler can warn when a new kind is left out.
    case ItemKind::Ignore:
      break;
  }
  return "ignore";
}

// Ids match exactly, so a fractional value finds nothing. NaN has no place in the map's ordering
// and must not be passed.
const ItemClass* classifyItem(double itemId) {
  static const std::map<double, ItemClass> map = buildClassMap();
  const auto found = map.find(itemId);
  return found == map.end() ? nullptr : &found->second;
}

bool isHerbLikeName(std::string_view name) {
  struct Names {
    std::vector<std::string> herbNames;
    std::vector<std::string> seedNames;
  };
  static const Names names = [] {
    Names built;
    for (const Herb& herb : HERBS) {
      std::string lower = toLower(herb.name);
      // "Guam leaf" gives "guam seed"; a one-word name such as "Avantoe" has no space, so the
      // whole name is used.
      built.seedNames.push_back(lower.substr(0, lower.find(' ')) + " seed");
      built.herbNames.push_back(std::move(lower));
    }
    return built;
  }();
  const std::string lower = toLower(js_text::trim(name));
  if (lower.starts_with("grimy ") || lower.ends_with(" potion (unf)")) return true;
  for (const std::string& herbName : names.herbNames) {
    if (lower == herbName) return true;
  }
  for (const std::string& seedName : names.seedNames) {
    if (lower == seedName) return true;
  }
  return false;
}

}  // namespace quillmere::herblore
