#pragma once

#include <span>
#include <string_view>

#include "quillmere/core/fields.h"

namespace quillmere::herblore {

enum class DropKind { Grimy, Clean, Seed };

struct MonsterDrop {
  std::string_view herbId;
  DropKind kind;
  double perKill;  // expected items per kill

  static constexpr auto fields() {
    return fieldList(field("herbId", &MonsterDrop::herbId), field("kind", &MonsterDrop::kind),
                     field("perKill", &MonsterDrop::perKill));
  }
};

struct Monster {
  int id;
  std::string_view name;
  int combat;
  bool isBoss;
  bool isSuperior;
  std::span<const MonsterDrop> drops;  // most per kill first

  static constexpr auto fields() {
    return fieldList(
        field("id", &Monster::id), field("name", &Monster::name), field("combat", &Monster::combat),
        field<Monster>("isBoss", [](const Monster& r) { return onlyWhenTrue(r.isBoss); }),
        field<Monster>("isSuperior", [](const Monster& r) { return onlyWhenTrue(r.isSuperior); }),
        field("drops", &Monster::drops));
  }
};

// The monsters that drop herbs or herb seeds, in alphabetical order of name
// ignoring letter case.
extern const std::span<const Monster> MONSTERS;

std::string_view dropKindKey(DropKind kind);  // "grimy", "clean", "seed"
inline std::string_view enumKey(DropKind kind) { return dropKindKey(kind); }
const Monster* findMonsterById(int id);
// Exact name first, then the first name equal ignoring ASCII letter case.
const Monster* findMonsterByName(std::string_view name);

}  // namespace quillmere::herblore
