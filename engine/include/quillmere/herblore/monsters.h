#pragma once

#include <span>
#include <string_view>

namespace quillmere::herblore {

enum class DropKind { Grimy, Clean, Seed };

struct MonsterDrop {
  std::string_view herbId;
  DropKind kind;
  double perKill;  // expected items per kill
};

struct Monster {
  int id;
  std::string_view name;
  int combat;
  bool isBoss;
  bool isSuperior;
  std::span<const MonsterDrop> drops;  // most per kill first
};

// The monsters that drop herbs or herb seeds, in alphabetical order of name
// ignoring letter case.
extern const std::span<const Monster> MONSTERS;

std::string_view dropKindKey(DropKind kind);  // "grimy", "clean", "seed"
const Monster* findMonsterById(int id);
// Exact name first, then the first name equal ignoring ASCII letter case.
const Monster* findMonsterByName(std::string_view name);

}  // namespace quillmere::herblore
