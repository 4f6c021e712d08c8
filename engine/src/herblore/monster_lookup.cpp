/*
 * Looks up monsters by id or name with linear scans of MONSTERS, returning pointers into that
 * table or null when nothing matches, and turns drop kinds into text keys.
 */
#include "quillmere/herblore/monsters.h"

namespace quillmere::herblore {

std::string_view dropKindKey(DropKind kind) {
  return kind == DropKind::Grimy ? "grimy" : kind == DropKind::Clean ? "clean" : "seed";
}

const Monster* findMonsterById(int id) {
  for (const Monster& monster : MONSTERS) {
    if (monster.id == id) return &monster;
  }
  return nullptr;
}

// An exact match anywhere wins over an earlier entry that differs in case; the second pass folds
// ASCII letters only.
const Monster* findMonsterByName(std::string_view name) {
  for (const Monster& monster : MONSTERS) {
    if (monster.name == name) return &monster;
  }
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const Monster& monster : MONSTERS) {
    if (monster.name.size() != name.size()) continue;
    bool equal = true;
    for (std::size_t i = 0; i < name.size() && equal; ++i) equal = lower(monster.name[i]) == lower(name[i]);
    if (equal) return &monster;
  }
  return nullptr;
}

}  // namespace quillmere::herblore
