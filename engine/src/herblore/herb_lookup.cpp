/*
 * Finds herbs, potions and compost tiers in the constant tables by their text keys. Herb lookups
 * go through herbIndex, a linear scan for an exact, case-sensitive id, and the position it returns
 * also indexes the cached potion lists.
 */
#include <vector>

#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

namespace {

struct PotionsByHerb {
  std::array<std::vector<const Potion*>, HERB_COUNT> lists;
  PotionsByHerb() {
    for (const Potion& potion : POTIONS) {
      const int index = herbIndex(potion.herbId);
      if (index >= 0) lists[static_cast<std::size_t>(index)].push_back(&potion);
    }
  }
};

const PotionsByHerb& potionsByHerbTable() {
  // Built once on first use and never changed, so the spans handed out by potionsByHerb stay
  // valid. Each list keeps the order of POTIONS.
  static const PotionsByHerb table;
  return table;
}

}  // namespace

std::string_view pasteColourKey(PasteColour colour) {
  return colour == PasteColour::Mox ? "mox" : colour == PasteColour::Aga ? "aga" : "lye";
}

std::string_view compostTierKey(CompostTier tier) { return COMPOST_TIERS[static_cast<std::size_t>(tier)]; }

// The matching position is cast straight to the enum, so COMPOST_TIERS must follow the enum's
// order. An unknown key yields Ultracompost rather than an error.
CompostTier compostTierFromKey(std::string_view key) {
  for (std::size_t i = 0; i < COMPOST_TIERS.size(); ++i) {
    if (COMPOST_TIERS[i] == key) return static_cast<CompostTier>(i);
  }
  return CompostTier::Ultracompost;
}

int herbIndex(std::string_view herbId) {
  for (std::size_t i = 0; i < HERBS.size(); ++i) {
    if (HERBS[i].id == herbId) return static_cast<int>(i);
  }
  return -1;
}

const Herb* findHerb(std::string_view herbId) {
  const int index = herbIndex(herbId);
  return index < 0 ? nullptr : &HERBS[static_cast<std::size_t>(index)];
}

const Potion* findPotion(std::string_view potionId) {
  for (const Potion& potion : POTIONS) {
    if (potion.id == potionId) return &potion;
  }
  return nullptr;
}

std::span<const Potion* const> potionsByHerb(std::string_view herbId) {
  const int index = herbIndex(herbId);
  if (index < 0) return {};
  return potionsByHerbTable().lists[static_cast<std::size_t>(index)];
}

// Lowercases ASCII, spells out each plus sign and collapses every run of other characters into one
// dash. "Antidote++" becomes "antidote plus  plus ", then "antidote-plus-plus-", and finally loses
// the trailing dash.
std::string potionIdFromName(std::string_view name) {
  std::string lowered;
  for (char c : name) {
    if (c == '+') {
      lowered += " plus ";
    } else {
      lowered += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  std::string id;
  bool inRun = false;
  for (char c : lowered) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (keep) {
      id += c;
      inRun = false;
    } else if (!inRun) {
      id += '-';
      inRun = true;
    }
  }
  // Runs are already collapsed, so at most one dash can stand at either end.
  if (!id.empty() && id.front() == '-') id.erase(0, 1);
  if (!id.empty() && id.back() == '-') id.pop_back();
  return id;
}

}  // namespace quillmere::herblore
