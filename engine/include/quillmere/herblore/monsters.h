#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "quillmere/core/fields.h"

namespace quillmere::herblore {

enum class DropKind : std::uint8_t { Grimy, Clean, Seed };

// The herbs the monsters drop, in order of first appearance in the table.
inline constexpr std::size_t DROP_HERB_COUNT = 14;
extern const std::array<std::string_view, DROP_HERB_COUNT> DROP_HERB_IDS;

// Packed, because the drop rows are most of the table's bytes (monsters with
// the same drop list share one copy of it): the rate is mantissa / 10^exponent,
// two exact doubles whose quotient is correctly rounded, so it is the very
// double the rate's decimal text reads as.
struct MonsterDrop {
  std::uint32_t mantissa;
  std::uint8_t herb;  // position in DROP_HERB_IDS
  DropKind kind;
  std::uint8_t exponent;  // at most 22: every power of ten up to it is exact

  std::string_view herbId() const { return DROP_HERB_IDS[herb]; }
  double perKill() const { return mantissa / EXACT_POWERS_OF_TEN[exponent]; }  // expected items per kill

  static constexpr std::array<double, 23> EXACT_POWERS_OF_TEN = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

  static constexpr auto fields() {
    return fieldList(field<MonsterDrop>("herbId", [](const MonsterDrop& r) { return r.herbId(); }),
                     field("kind", &MonsterDrop::kind),
                     field<MonsterDrop>("perKill", [](const MonsterDrop& r) { return r.perKill(); }));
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
