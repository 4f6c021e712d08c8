#include <cstdint>
#include <string>
#include <vector>

#include "js_text.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

namespace {

// Every known id is below a few tens of thousands, so a table indexed by id
// answers with one load.
struct ClassTable {
  std::vector<ItemClass> classes;
  std::vector<std::uint8_t> slotById;  // 0: unknown, else 1 + index into classes
};

ClassTable buildClassTable() {
  ClassTable table;
  std::vector<std::pair<int, ItemClass>> entries;
  for (const Herb& herb : HERBS) {
    entries.push_back({herb.seedId, {ItemKind::Seed, herb.id}});
    entries.push_back({herb.grimyId, {ItemKind::Grimy, herb.id}});
    entries.push_back({herb.cleanId, {ItemKind::Clean, herb.id}});
    entries.push_back({herb.unfPotionId, {ItemKind::Unf, herb.id}});
  }
  entries.push_back({PASTE_ITEM_ID_MOX, {ItemKind::Mox, {}}});
  entries.push_back({PASTE_ITEM_ID_AGA, {ItemKind::Aga, {}}});
  entries.push_back({PASTE_ITEM_ID_LYE, {ItemKind::Lye, {}}});
  for (int id : {5281, 22881, 5106, 22879, 22873}) entries.push_back({id, {ItemKind::Ignore, {}}});
  for (const auto& [id, cls] : entries) {
    const auto at = static_cast<std::size_t>(id);
    if (at >= table.slotById.size()) table.slotById.resize(at + 1, 0);
    table.classes.push_back(cls);
    table.slotById[at] = static_cast<std::uint8_t>(table.classes.size());
  }
  return table;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// As if `text` were lower-cased in ASCII only; `lower` is lower case already.
bool equalsLowered(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (asciiLower(text[i]) != lower[i]) return false;
  }
  return true;
}

struct HerbNames {
  std::vector<std::string> names;         // "guam leaf", "ranarr weed", ...
  std::vector<std::string> seedPrefixes;  // "guam", "ranarr", ...: followed by " seed"
};

HerbNames buildHerbNames() {
  HerbNames built;
  for (const Herb& herb : HERBS) {
    std::string lower;
    for (char c : herb.name) lower += asciiLower(c);
    built.seedPrefixes.push_back(lower.substr(0, lower.find(' ')));
    built.names.push_back(std::move(lower));
  }
  return built;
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
  static const ClassTable table = buildClassTable();
  if (!(itemId >= 0 && itemId < static_cast<double>(table.slotById.size()))) return nullptr;
  const auto at = static_cast<std::size_t>(itemId);
  if (static_cast<double>(at) != itemId) return nullptr;
  const std::uint8_t slot = table.slotById[at];
  return slot == 0 ? nullptr : &table.classes[slot - 1u];
}

bool isHerbLikeName(std::string_view name) {
  static const HerbNames herbNames = buildHerbNames();
  static constexpr std::string_view GRIMY = "grimy ";
  static constexpr std::string_view UNFINISHED = " potion (unf)";
  static constexpr std::string_view SEED = " seed";
  const std::string_view text = js_text::trim(name);
  if (text.size() >= GRIMY.size() && equalsLowered(text.substr(0, GRIMY.size()), GRIMY)) return true;
  if (text.size() >= UNFINISHED.size() &&
      equalsLowered(text.substr(text.size() - UNFINISHED.size()), UNFINISHED)) {
    return true;
  }
  for (const std::string& herbName : herbNames.names) {
    if (equalsLowered(text, herbName)) return true;
  }
  if (text.size() <= SEED.size() || !equalsLowered(text.substr(text.size() - SEED.size()), SEED))
    return false;
  const std::string_view seedPrefix = text.substr(0, text.size() - SEED.size());
  for (const std::string& prefix : herbNames.seedPrefixes) {
    if (equalsLowered(seedPrefix, prefix)) return true;
  }
  return false;
}

}  // namespace quillmere::herblore
