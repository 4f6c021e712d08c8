/*
 * Describes the built-in herblore tables as one stateless record whose fields are computed when
 * they are read. The accessors in fields() ignore the object passed to them and return a span over
 * a constant table, a lookup built on the spot, or a small constant value. Lookup entries keep the
 * order of the table they are built from, HERBS or COMPOST_TIERS.
 */
#pragma once

// `engine.herblore.herbloreData()`: the built-in tables, looked up by id and
// by herb as the pages want them. Every lookup holds its records themselves,
// never a pointer that could be null.

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

struct HerbloreData {
  static Keyed<Herb> herbsById() {
    Keyed<Herb> byId;
    for (const Herb& herb : HERBS) byId.entries.emplace_back(herb.id, herb);
    return byId;
  }
  // Walking HERBS rather than the potions gives a herb without potions its own entry, holding an
  // empty list.
  static Keyed<std::vector<Potion>> potionsByHerb() {
    Keyed<std::vector<Potion>> byHerb;
    for (const Herb& herb : HERBS) {
      std::vector<Potion> potions;
      // The qualifier is needed: inside the struct the bare name finds this member, which takes no
      // argument and hides the namespace's function.
      for (const Potion* potion : herblore::potionsByHerb(herb.id)) potions.push_back(*potion);
      byHerb.entries.emplace_back(herb.id, std::move(potions));
    }
    return byHerb;
  }
  // Pairs by position: values[i] belongs to COMPOST_TIERS[i], so both tables must be reordered
  // together. A table of another length does not compile.
  template <typename T>
  static Keyed<T> byCompostTier(const std::array<T, COMPOST_TIERS.size()>& values) {
    Keyed<T> byTier;
    for (std::size_t i = 0; i < COMPOST_TIERS.size(); ++i)
      byTier.entries.emplace_back(COMPOST_TIERS[i], values[i]);
    return byTier;
  }

  static constexpr auto fields() {
    using T = HerbloreData;
    return fieldList(
        field<T>("HERBS", [](const T&) { return std::span(HERBS); }),
        field<T>("HERB_BY_ID", [](const T&) { return herbsById(); }),
        field<T>("POTIONS", [](const T&) { return std::span(POTIONS); }),
        field<T>("POTIONS_BY_HERB", [](const T&) { return potionsByHerb(); }),
        field<T>("REWARD_RECIPES", [](const T&) { return std::span(REWARD_RECIPES); }),
        field<T>("SECONDARY_CATEGORIES", [](const T&) { return std::span(SECONDARY_CATEGORIES); }),
        field<T>("COMPOST_TIERS", [](const T&) { return std::span(COMPOST_TIERS); }),
        field<T>("COMPOST_LABELS", [](const T&) { return byCompostTier(COMPOST_LABELS); }),
        field<T>("COMPOST_LIVES", [](const T&) { return byCompostTier(COMPOST_LIVES); }),
        field<T>("MIXOLOGY_MIN_LEVEL", [](const T&) { return MIXOLOGY_MIN_LEVEL; }),
        field<T>("PASTE_ITEM_IDS",
                 [](const T&) {
                   // Filled by position, so the order of the three ids matters.
                   return PasteAmounts{PASTE_ITEM_ID_MOX, PASTE_ITEM_ID_AGA, PASTE_ITEM_ID_LYE};
                 }),
        field<T>("REFINING_XP_PER_HERB", [](const T&) { return REFINING_XP_PER_HERB; }),
        field<T>("SPEEDUP_XP_PER_POTION", [](const T&) { return SPEEDUP_XP_PER_POTION; }));
  }
};

}  // namespace quillmere::herblore
