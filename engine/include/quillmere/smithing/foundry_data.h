/*
 * Holds the fixed tables behind the Giants' Foundry figures: metals, level bands, alloys, mould
 * presets, shop items and shops, as compile-time constants that share no mutable state. Text ids
 * tie the tables together: an alloy and an item name their metals, an item names its shop, and a
 * shop names the unlocks it asks for. The index functions turn an id into a position in its table,
 * or an empty result when it is unknown, and the find functions turn that position into a pointer.
 * Such a position also picks the matching member of a per-metal or per-band record, so the order
 * of entries is part of the data.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "quillmere/core/fields.h"
#include "quillmere/smithing/table_lookup.h"

namespace quillmere::smithing {

// The six metals a sword can be made of, in the order every table uses.
inline constexpr std::array<std::string_view, 6> METALS = {"bronze",  "iron",    "steel",
                                                           "mithril", "adamant", "rune"};

// Gives the position that DEPOSIT_LEVEL and metalEntry expect: "steel" gives 2, and
// DEPOSIT_LEVEL[2] is 30. An unknown metal gives an empty result, which must be tested before it
// is used as an index.
constexpr std::optional<std::size_t> metalIndex(std::string_view metal) { return positionOf(METALS, metal); }

// DEPOSIT_LEVEL: the Smithing level at which each metal of METALS may be used.
inline constexpr std::array<int, METALS.size()> DEPOSIT_LEVEL = {15, 15, 30, 50, 70, 85};

// One value per metal, named as the metals are; absent where a metal has none.
template <typename T>
struct ByMetal {
  using value_type = T;
  // An empty member means the metal has no value, which differs from a stored zero: a zero still
  // appears among the fields, an empty member does not.
  std::optional<T> bronze;
  std::optional<T> iron;
  std::optional<T> steel;
  std::optional<T> mithril;
  std::optional<T> adamant;
  std::optional<T> rune;

  // An object with a member per metal that has a value.
  static constexpr auto fields() {
    // Each name must be spelled as in METALS, because it is a separate string that does not follow
    // a renamed member.
    return fieldList(
        omittedWhenEmpty("bronze", &ByMetal::bronze), omittedWhenEmpty("iron", &ByMetal::iron),
        omittedWhenEmpty("steel", &ByMetal::steel), omittedWhenEmpty("mithril", &ByMetal::mithril),
        omittedWhenEmpty("adamant", &ByMetal::adamant), omittedWhenEmpty("rune", &ByMetal::rune));
  }
};

// Maps a position in METALS to the member that holds that metal's value. The order must match
// METALS entry for entry. Swapping two lines here would still compile and would silently exchange
// two metals. A missing line would leave a null member pointer at the end, since the array's size
// is fixed by METALS.
template <typename T>
constexpr std::array<std::optional<T> ByMetal<T>::*, METALS.size()> BY_METAL_MEMBERS = {
    &ByMetal<T>::bronze,  &ByMetal<T>::iron,    &ByMetal<T>::steel,
    &ByMetal<T>::mithril, &ByMetal<T>::adamant, &ByMetal<T>::rune,
};

// The entry of the metal at `index` in METALS.
template <typename Values>
constexpr auto& metalEntry(Values& values, std::size_t index) {
  // Works for const and mutable records alike: the returned reference is const when the record is,
  // and otherwise lets the caller write through it. Index 3 selects BY_METAL_MEMBERS[3], which is
  // the mithril member. The index is not checked, so it must be below METALS.size().
  return values.*BY_METAL_MEMBERS<typename std::remove_const_t<Values>::value_type>[index];
}

// The Giants' Foundry level bands start at these levels; a band's key is its
// level written as text.
inline constexpr std::array<int, 5> BAND_BRACKETS = {1, 30, 50, 70, 85};
// Each key is the decimal text of the level at the same position in BAND_BRACKETS, so the two
// arrays must change together. The shared size rejects a surplus key, but a forgotten one would
// compile and leave an empty string.
inline constexpr std::array<std::string_view, BAND_BRACKETS.size()> BAND_KEYS = {"1", "30", "50", "70", "85"};

// Matches the key's whole text and does not place a level inside a band: "50" gives 2, while "55"
// gives an empty result although level 55 lies between the starts 50 and 70.
constexpr std::optional<std::size_t> bandIndex(std::string_view key) { return positionOf(BAND_KEYS, key); }

// One value per band; the members stand for the keys of BAND_KEYS in order
// ("1", "30", "50", "70", "85").
template <typename T>
struct ByBand {
  using value_type = T;
  // The level is part of the member name because an identifier cannot start with a digit. An empty
  // member means the band has no value, as distinct from a value of zero.
  std::optional<T> band1;
  std::optional<T> band30;
  std::optional<T> band50;
  std::optional<T> band70;
  std::optional<T> band85;

  // An object with a member per band key that has a value.
  static constexpr auto fields() {
    // The names given out are the bare keys, "30" and not "band30", so that they agree with
    // BAND_KEYS.
    return fieldList(omittedWhenEmpty("1", &ByBand::band1), omittedWhenEmpty("30", &ByBand::band30),
                     omittedWhenEmpty("50", &ByBand::band50), omittedWhenEmpty("70", &ByBand::band70),
                     omittedWhenEmpty("85", &ByBand::band85));
  }
};

// The per-band counterpart of BY_METAL_MEMBERS. Its order must follow BAND_KEYS, since a position
// from bandIndex is used directly as an index here.
template <typename T>
constexpr std::array<std::optional<T> ByBand<T>::*, BAND_KEYS.size()> BY_BAND_MEMBERS = {
    &ByBand<T>::band1, &ByBand<T>::band30, &ByBand<T>::band50, &ByBand<T>::band70, &ByBand<T>::band85,
};

// The entry of the band at `index` in BAND_KEYS.
template <typename Values>
constexpr auto& bandEntry(Values& values, std::size_t index) {
  // Index 2, the position of "50", selects band50. As in metalEntry, constness carries over to the
  // result and the index is not checked; it must be below BAND_KEYS.size().
  return values.*BY_BAND_MEMBERS<typename std::remove_const_t<Values>::value_type>[index];
}

// Kovac's grog reaches every bracket above the first this many levels earlier.
inline constexpr int GROG_LEVEL_BOOST = 4;

// The Smithing level the minigame needs.
inline constexpr int FOUNDRY_MIN_LEVEL = 15;

// A sword's bar mix: `barsA` bars of metal `a` and `barsB` of metal `b`
// (none for a pure alloy), 28 in all.
struct Alloy {
  // The ids in ALLOYS are spelled from the metals and bar counts, or end in "pure", but the
  // lookups here compare them as whole strings and never take them apart. The counts therefore
  // come from barsA and barsB, not from the id. The views point at string literals, so copies of
  // an Alloy stay valid for the whole program.
  std::string_view id;
  std::string_view a;
  int barsA = 0;
  // Empty for a pure alloy, in which case barsB is 0. Test it before reading the second metal.
  std::optional<std::string_view> b;
  int barsB = 0;
  // Does not rise steadily along ALLOYS: the iron and steel mix has 40 and the pure steel after it
  // has 30. Table order therefore cannot stand in for a ranking by score.
  int score = 0;

  static constexpr auto fields() {
    // The names are separate strings, so renaming a member leaves the name that readers of the
    // fields see unchanged.
    return fieldList(field("id", &Alloy::id), field("a", &Alloy::a), field("barsA", &Alloy::barsA),
                     field("b", &Alloy::b), field("barsB", &Alloy::barsB), field("score", &Alloy::score));
  }
};

// In each row of ALLOYS barsA + barsB comes to this number, for example 9 + 19 or 28 + 0. Nothing
// here enforces it at compile time, so a new row has to be added up by hand.
inline constexpr int BARS_PER_SWORD = 28;

// The rows fill Alloy by position: id, first metal, its bars, second metal, its bars, score. A mix
// names the metal that comes earlier in METALS first. The array takes its length from the rows, so
// adding one needs no count changed, but inserting one in the middle shifts the positions
// alloyIndex returns for those after it.
inline constexpr std::array ALLOYS = {
    Alloy{"bronze-iron-9-19", "bronze", 9, "iron", 19, 21},
    Alloy{"iron-steel-14-14", "iron", 14, "steel", 14, 40},
    Alloy{"steel-pure", "steel", 28, std::nullopt, 0, 30},
    Alloy{"steel-mithril-14-14", "steel", 14, "mithril", 14, 65},
    Alloy{"mithril-pure", "mithril", 28, std::nullopt, 0, 40},
    Alloy{"mithril-adamant-18-10", "mithril", 18, "adamant", 10, 89},
    Alloy{"mithril-adamant-14-14", "mithril", 14, "adamant", 14, 95},
    Alloy{"adamant-rune-19-9", "adamant", 19, "rune", 9, 118},
    Alloy{"adamant-rune-18-10", "adamant", 18, "rune", 10, 122},
    Alloy{"adamant-rune-14-14", "adamant", 14, "rune", 14, 130},
};

// Compares against the id member of each row: "steel-pure" gives 2. The position is only
// meaningful for ALLOYS itself.
constexpr std::optional<std::size_t> alloyIndex(std::string_view id) {
  return positionOf(ALLOYS, id, &Alloy::id);
}

// ALLOY_BY_ID: the alloy of an id, or null for an unknown id.
constexpr const Alloy* findAlloy(std::string_view id) {
  const auto index = alloyIndex(id);
  // The test is on whether a position was found, not on its value, so "bronze-iron-9-19" at
  // position 0 is not mistaken for a miss. The pointer refers to the constant table: it stays
  // valid for the whole program and must not be deleted.
  return index ? &ALLOYS[*index] : nullptr;
}

// A named mould score a player can pick instead of entering one. Neither member has a default, so
// both have to be given in MOULD_PRESETS.
struct MouldPreset {
  std::string_view id;
  int score;  // the average mould score of the preset

  static constexpr auto fields() {
    return fieldList(field("id", &MouldPreset::id), field("score", &MouldPreset::score));
  }
};

// Only the presets with a fixed score are listed, and both scores lie within MOULD_SCORE_MIN and
// MOULD_SCORE_MAX. A preset added here also needs its id in MOULD_PRESET_IDS.
inline constexpr std::array MOULD_PRESETS = {MouldPreset{"default", 38}, MouldPreset{"all", 59}};
// Has no row in MOULD_PRESETS, so mouldPresetScore gives an empty result for it and the score has
// to come from elsewhere.
inline constexpr std::string_view MOULD_PRESET_CUSTOM = "custom";
// The ids of MOULD_PRESETS in the same order, followed by the custom one. The strings are repeated
// rather than derived, so the spelling has to be kept equal in both places.
inline constexpr std::array<std::string_view, 3> MOULD_PRESET_IDS = {"default", "all", "custom"};
inline constexpr int MOULD_SCORE_MIN = 0;
// Together with the highest score in ALLOYS this reaches the quality limit exactly: 130 + 69 =
// 199, the value of QUALITY_MAX. Raising either one means looking at that limit too.
inline constexpr int MOULD_SCORE_MAX = 69;

// "default" gives 38 and "all" gives 59.
constexpr std::optional<int> mouldPresetScore(std::string_view preset) {
  for (const MouldPreset& entry : MOULD_PRESETS) {
    if (entry.id == preset) return entry.score;
  }
  // Reached for "custom" and for an unknown id alike, so a caller that needs to tell them apart
  // has to compare with MOULD_PRESET_CUSTOM itself.
  return std::nullopt;
}

// The gp a shop visit (world hop) is worth when purchase plans are compared.
inline constexpr int HOP_COST_GP = 1000;
// XP per sword for refinement, added to the hand-in XP; not counted yet.
inline constexpr int REFINEMENT_XP = 0;
// The default length of one shop visit, within the two bounds that follow. At 30 seconds, 120
// visits take 3,600 seconds, which is one hour.
inline constexpr int SECONDS_PER_VISIT = 30;
inline constexpr int SECONDS_PER_VISIT_MIN = 10;
inline constexpr int SECONDS_PER_VISIT_MAX = 120;

// One row of the rate table below. The rows cover 3 to 7 sections without a gap, and the rate
// never rises as sections are added: 3 and 4 sections both give 16 swords an hour, 7 give 11. A
// section count outside that range has no row.
struct SwordsPerHour {
  int sections;
  int swordsPerHour;
};

// SWORDS_PER_HOUR_BY_SECTIONS: swords finished per hour by the number of
// sections a sword's metal score gives.
inline constexpr std::array SWORDS_PER_HOUR_BY_SECTIONS = {
    SwordsPerHour{3, 16}, SwordsPerHour{4, 16}, SwordsPerHour{5, 14},
    SwordsPerHour{6, 12}, SwordsPerHour{7, 11},
};

inline constexpr std::string_view UNIFORM_FOOTNOTE = "\u224815% faster with full Smiths' Uniform";

// The highest quality a sword can reach.
inline constexpr int QUALITY_MAX = 199;
// Quality lost per mistake, and the most mistakes per sword the planner takes.
inline constexpr int QUALITY_PER_MISTAKE = 10;
inline constexpr int MISTAKES_MIN = 0;
// At QUALITY_PER_MISTAKE each, five mistakes take off 50 quality, which would bring the highest
// quality of 199 down to 149.
inline constexpr int MISTAKES_MAX = 5;

// A meltable shop item: it costs `smithingBars` bars to smith and melts into
// `foundryBars` at the foundry (always one fewer).
struct FoundryItem {
  // The item's key. The name cannot serve as one, because several shops sell the same thing: "Iron
  // platelegs" is in the table for louies, horviks and fortis. Each id therefore starts with its
  // shop's id.
  std::string_view id;
  std::string_view name;
  // One of the names in METALS, so that metalIndex finds it. A misspelt metal would compile and
  // then have no position.
  std::string_view metal;
  // This and the next member are both plain integers filled by position, as are the stock, restock
  // time and price further on. Reordering the members, or swapping two numbers in a row, would
  // compile without complaint. The first row reads as 2 foundry bars, 3 smithing bars, 5 in stock,
  // 60 seconds and 80 gp.
  int foundryBars = 0;
  int smithingBars = 0;
  // Must equal an id in FOUNDRY_SHOPS; foundryItemsOfShop selects rows by comparing this text.
  std::string_view shopId;
  // Counts items, not bars. A visit that buys the full stock melts into stock times foundryBars:
  // for the oziach rune platebody that is 2 * 4 = 8 rune bars.
  int stock = 0;           // units on sale per visit
  int restockSeconds = 0;  // shown in the shopping list only
  // Prices compare fairly only per bar gained, as items melt into different amounts: the oziach
  // rune platebody costs 84,500 / 4 = 21,125 gp a foundry bar, and the scavvos rune chainbody
  // 50,000 / 2 = 25,000.
  int basePrice = 0;       // gp per unit

  static constexpr auto fields() {
    return fieldList(
        field("id", &FoundryItem::id), field("name", &FoundryItem::name), field("metal", &FoundryItem::metal),
        field("foundryBars", &FoundryItem::foundryBars), field("smithingBars", &FoundryItem::smithingBars),
        field("shopId", &FoundryItem::shopId), field("stock", &FoundryItem::stock),
        field("restockSeconds", &FoundryItem::restockSeconds), field("basePrice", &FoundryItem::basePrice));
  }
};

// In blocks in FOUNDRY_SHOPS order; the order inside a block breaks ties.
inline constexpr std::array FOUNDRY_ITEMS = {
    FoundryItem{"louies-bronze-platelegs", "Bronze platelegs", "bronze", 2, 3, "louies", 5, 60, 80},
    FoundryItem{"louies-iron-platelegs", "Iron platelegs", "iron", 2, 3, "louies", 3, 240, 280},
    FoundryItem{"louies-steel-platelegs", "Steel platelegs", "steel", 2, 3, "louies", 2, 540, 1000},
    FoundryItem{"louies-mithril-platelegs", "Mithril platelegs", "mithril", 2, 3, "louies", 1, 1200, 2600},
    FoundryItem{"louies-adamant-platelegs", "Adamant platelegs", "adamant", 2, 3, "louies", 1, 7800, 6400},
    FoundryItem{"ranaels-bronze-plateskirt", "Bronze plateskirt", "bronze", 2, 3, "ranaels", 5, 60, 80},
    FoundryItem{"ranaels-iron-plateskirt", "Iron plateskirt", "iron", 2, 3, "ranaels", 3, 240, 280},
    FoundryItem{"ranaels-steel-plateskirt", "Steel plateskirt", "steel", 2, 3, "ranaels", 2, 540, 1000},
    FoundryItem{"ranaels-mithril-plateskirt", "Mithril plateskirt", "mithril", 2, 3, "ranaels", 1, 1200,
                2600},
    FoundryItem{"ranaels-adamant-plateskirt", "Adamant plateskirt", "adamant", 2, 3, "ranaels", 1, 7800,
                6400},
    FoundryItem{"zekes-bronze-scimitar", "Bronze scimitar", "bronze", 1, 2, "zekes", 5, 60, 32},
    FoundryItem{"zekes-iron-scimitar", "Iron scimitar", "iron", 1, 2, "zekes", 3, 120, 112},
    FoundryItem{"zekes-steel-scimitar", "Steel scimitar", "steel", 1, 2, "zekes", 2, 360, 400},
    FoundryItem{"zekes-mithril-scimitar", "Mithril scimitar", "mithril", 1, 2, "zekes", 1, 2400, 1040},
    FoundryItem{"gaius-bronze-2h", "Bronze 2h sword", "bronze", 2, 3, "gaius", 4, 120, 80},
    FoundryItem{"gaius-iron-2h", "Iron 2h sword", "iron", 2, 3, "gaius", 3, 180, 280},
    FoundryItem{"gaius-steel-2h", "Steel 2h sword", "steel", 2, 3, "gaius", 2, 300, 1000},
    FoundryItem{"gaius-mithril-2h", "Mithril 2h sword", "mithril", 2, 3, "gaius", 1, 600, 2600},
    FoundryItem{"gaius-adamant-2h", "Adamant 2h sword", "adamant", 2, 3, "gaius", 1, 9000, 6400},
    FoundryItem{"horviks-bronze-chainbody", "Bronze chainbody", "bronze", 2, 3, "horviks", 5, 60, 60},
    FoundryItem{"horviks-iron-chainbody", "Iron chainbody", "iron", 2, 3, "horviks", 3, 120, 210},
    FoundryItem{"horviks-steel-chainbody", "Steel chainbody", "steel", 2, 3, "horviks", 3, 240, 750},
    FoundryItem{"horviks-mithril-chainbody", "Mithril chainbody", "mithril", 2, 3, "horviks", 1, 1800, 1950},
    FoundryItem{"horviks-bronze-platebody", "Bronze platebody", "bronze", 4, 5, "horviks", 3, 60, 160},
    FoundryItem{"horviks-iron-platebody", "Iron platebody", "iron", 4, 5, "horviks", 1, 120, 560},
    FoundryItem{"horviks-steel-platebody", "Steel platebody", "steel", 4, 5, "horviks", 1, 240, 2000},
    FoundryItem{"horviks-mithril-platebody", "Mithril platebody", "mithril", 4, 5, "horviks", 1, 1800, 5200},
    FoundryItem{"horviks-iron-platelegs", "Iron platelegs", "iron", 2, 3, "horviks", 1, 60, 280},
    FoundryItem{"scavvos-rune-plateskirt", "Rune plateskirt", "rune", 2, 3, "scavvos", 1, 7200, 64000},
    FoundryItem{"scavvos-rune-platelegs", "Rune platelegs", "rune", 2, 3, "scavvos", 1, 6900, 64000},
    FoundryItem{"scavvos-rune-chainbody", "Rune chainbody", "rune", 2, 3, "scavvos", 1, 9000, 50000},
    FoundryItem{"scavvos-rune-longsword", "Rune longsword", "rune", 1, 2, "scavvos", 1, 8400, 32000},
    FoundryItem{"waynes-bronze-chainbody", "Bronze chainbody", "bronze", 2, 3, "waynes", 3, 120, 60},
    FoundryItem{"waynes-iron-chainbody", "Iron chainbody", "iron", 2, 3, "waynes", 2, 180, 210},
    FoundryItem{"waynes-steel-chainbody", "Steel chainbody", "steel", 2, 3, "waynes", 1, 1200, 750},
    FoundryItem{"waynes-mithril-chainbody", "Mithril chainbody", "mithril", 2, 3, "waynes", 1, 2100, 1950},
    FoundryItem{"waynes-adamant-chainbody", "Adamant chainbody", "adamant", 2, 3, "waynes", 1, 5400, 4800},
    FoundryItem{"cassies-bronze-square-shield", "Bronze square shield", "bronze", 1, 2, "cassies", 3, 60, 48},
    FoundryItem{"cassies-bronze-kiteshield", "Bronze kiteshield", "bronze", 2, 3, "cassies", 3, 180, 68},
    FoundryItem{"cassies-iron-square-shield", "Iron square shield", "iron", 1, 2, "cassies", 2, 240, 168},
    FoundryItem{"brians-bronze-battleaxe", "Bronze battleaxe", "bronze", 2, 3, "brians", 4, 120, 52},
    FoundryItem{"brians-iron-battleaxe", "Iron battleaxe", "iron", 2, 3, "brians", 3, 180, 182},
    FoundryItem{"brians-steel-battleaxe", "Steel battleaxe", "steel", 2, 3, "brians", 2, 300, 650},
    FoundryItem{"brians-mithril-battleaxe", "Mithril battleaxe", "mithril", 2, 3, "brians", 1, 600, 1690},
    FoundryItem{"brians-adamant-battleaxe", "Adamant battleaxe", "adamant", 2, 3, "brians", 1, 9000, 4160},
    FoundryItem{"peksas-bronze-full-helm", "Bronze full helm", "bronze", 1, 2, "peksas", 4, 60, 44},
    FoundryItem{"peksas-iron-full-helm", "Iron full helm", "iron", 1, 2, "peksas", 3, 120, 154},
    FoundryItem{"peksas-steel-full-helm", "Steel full helm", "steel", 1, 2, "peksas", 2, 240, 550},
    FoundryItem{"peksas-mithril-full-helm", "Mithril full helm", "mithril", 1, 2, "peksas", 1, 1800, 1430},
    FoundryItem{"peksas-adamant-full-helm", "Adamant full helm", "adamant", 1, 2, "peksas", 1, 7200, 3520},
    FoundryItem{"oziach-rune-platebody", "Rune platebody", "rune", 4, 5, "oziach", 2, 300, 84500},
    FoundryItem{"vigrs-bronze-warhammer", "Bronze warhammer", "bronze", 2, 3, "vigrs", 5, 60, 61},
    FoundryItem{"vigrs-iron-warhammer", "Iron warhammer", "iron", 2, 3, "vigrs", 4, 120, 224},
    FoundryItem{"vigrs-steel-warhammer", "Steel warhammer", "steel", 2, 3, "vigrs", 3, 240, 832},
    FoundryItem{"vigrs-mithril-warhammer", "Mithril warhammer", "mithril", 2, 3, "vigrs", 2, 480, 2158},
    FoundryItem{"vigrs-adamant-warhammer", "Adamant warhammer", "adamant", 2, 3, "vigrs", 1, 600, 5356},
    FoundryItem{"quality-weapons-mithril-battleaxe", "Mithril battleaxe", "mithril", 2, 3, "quality-weapons",
                1, 1800, 2197},
    FoundryItem{"quality-weapons-rune-longsword", "Rune longsword", "rune", 1, 2, "quality-weapons", 1, 2400,
                41600},
    FoundryItem{"quality-armour-steel-chainbody", "Steel chainbody", "steel", 2, 3, "quality-armour", 3, 240,
                975},
    FoundryItem{"quality-armour-mithril-chainbody", "Mithril chainbody", "mithril", 2, 3, "quality-armour", 1,
                1800, 2535},
    FoundryItem{"quality-armour-adamant-chainbody", "Adamant chainbody", "adamant", 2, 3, "quality-armour", 1,
                5400, 6240},
    FoundryItem{"warriors-guild-mithril-2h", "Mithril 2h sword", "mithril", 2, 3, "warriors-guild", 1, 600,
                3120},
    FoundryItem{"warriors-guild-adamant-2h", "Adamant 2h sword", "adamant", 2, 3, "warriors-guild", 1, 9000,
                7680},
    FoundryItem{"warriors-guild-adamant-longsword", "Adamant longsword", "adamant", 1, 2, "warriors-guild", 1,
                7200, 3840},
    FoundryItem{"aneirins-mithril-platebody", "Mithril platebody", "mithril", 4, 5, "aneirins", 4, 180, 5200},
    FoundryItem{"aneirins-mithril-platelegs", "Mithril platelegs", "mithril", 2, 3, "aneirins", 4, 180, 2600},
    FoundryItem{"aneirins-mithril-plateskirt", "Mithril plateskirt", "mithril", 2, 3, "aneirins", 4, 180,
                2600},
    FoundryItem{"aneirins-mithril-full-helm", "Mithril full helm", "mithril", 1, 2, "aneirins", 4, 180, 1430},
    FoundryItem{"aneirins-adamant-platebody", "Adamant platebody", "adamant", 4, 5, "aneirins", 3, 240,
                16640},
    FoundryItem{"aneirins-adamant-platelegs", "Adamant platelegs", "adamant", 2, 3, "aneirins", 3, 240, 6400},
    FoundryItem{"aneirins-adamant-plateskirt", "Adamant plateskirt", "adamant", 2, 3, "aneirins", 3, 240,
                6400},
    FoundryItem{"aneirins-adamant-full-helm", "Adamant full helm", "adamant", 1, 2, "aneirins", 3, 240, 3520},
    FoundryItem{"aneirins-rune-chainbody", "Rune chainbody", "rune", 2, 3, "aneirins", 1, 9000, 50000},
    FoundryItem{"aneirins-rune-platelegs", "Rune platelegs", "rune", 2, 3, "aneirins", 1, 9000, 64000},
    FoundryItem{"aneirins-rune-plateskirt", "Rune plateskirt", "rune", 2, 3, "aneirins", 1, 9000, 64000},
    FoundryItem{"aneirins-rune-full-helm", "Rune full helm", "rune", 1, 2, "aneirins", 1, 9000, 35200},
    FoundryItem{"fortis-bronze-platebody", "Bronze platebody", "bronze", 4, 5, "fortis", 5, 60, 160},
    FoundryItem{"fortis-iron-platebody", "Iron platebody", "iron", 4, 5, "fortis", 4, 120, 560},
    FoundryItem{"fortis-steel-platebody", "Steel platebody", "steel", 4, 5, "fortis", 4, 240, 2000},
    FoundryItem{"fortis-mithril-platebody", "Mithril platebody", "mithril", 4, 5, "fortis", 3, 1800, 5200},
    FoundryItem{"fortis-adamant-platebody", "Adamant platebody", "adamant", 4, 5, "fortis", 2, 7200, 16640},
    FoundryItem{"fortis-bronze-platelegs", "Bronze platelegs", "bronze", 2, 3, "fortis", 5, 60, 80},
    FoundryItem{"fortis-iron-platelegs", "Iron platelegs", "iron", 2, 3, "fortis", 4, 120, 280},
    FoundryItem{"fortis-steel-platelegs", "Steel platelegs", "steel", 2, 3, "fortis", 4, 240, 1000},
    FoundryItem{"fortis-mithril-platelegs", "Mithril platelegs", "mithril", 2, 3, "fortis", 3, 1800, 2600},
    FoundryItem{"fortis-adamant-platelegs", "Adamant platelegs", "adamant", 2, 3, "fortis", 2, 7200, 6400},
    FoundryItem{"fortis-bronze-plateskirt", "Bronze plateskirt", "bronze", 2, 3, "fortis", 5, 60, 80},
    FoundryItem{"fortis-iron-plateskirt", "Iron plateskirt", "iron", 2, 3, "fortis", 4, 120, 280},
    FoundryItem{"fortis-steel-plateskirt", "Steel plateskirt", "steel", 2, 3, "fortis", 4, 240, 1000},
    FoundryItem{"fortis-mithril-plateskirt", "Mithril plateskirt", "mithril", 2, 3, "fortis", 3, 1800, 2600},
    FoundryItem{"fortis-adamant-plateskirt", "Adamant plateskirt", "adamant", 2, 3, "fortis", 2, 7200, 6400},
    FoundryItem{"fortis-bronze-longsword", "Bronze longsword", "bronze", 1, 2, "fortis", 5, 60, 40},
    FoundryItem{"fortis-iron-longsword", "Iron longsword", "iron", 1, 2, "fortis", 4, 120, 140},
    FoundryItem{"fortis-steel-longsword", "Steel longsword", "steel", 1, 2, "fortis", 4, 240, 500},
    FoundryItem{"fortis-mithril-longsword", "Mithril longsword", "mithril", 1, 2, "fortis", 3, 1800, 1300},
    FoundryItem{"fortis-adamant-longsword", "Adamant longsword", "adamant", 1, 2, "fortis", 2, 7200, 3200},
    FoundryItem{"fortis-bronze-scimitar", "Bronze scimitar", "bronze", 1, 2, "fortis", 5, 60, 32},
    FoundryItem{"fortis-iron-scimitar", "Iron scimitar", "iron", 1, 2, "fortis", 4, 120, 112},
    FoundryItem{"fortis-steel-scimitar", "Steel scimitar", "steel", 1, 2, "fortis", 4, 240, 400},
    FoundryItem{"fortis-mithril-scimitar", "Mithril scimitar", "mithril", 1, 2, "fortis", 3, 1800, 1040},
    FoundryItem{"fortis-adamant-scimitar", "Adamant scimitar", "adamant", 1, 2, "fortis", 2, 7200, 2560},
    FoundryItem{"cam-torum-bronze-warhammer", "Bronze warhammer", "bronze", 2, 3, "cam-torum", 5, 60, 47},
    FoundryItem{"cam-torum-iron-warhammer", "Iron warhammer", "iron", 2, 3, "cam-torum", 4, 120, 173},
    FoundryItem{"cam-torum-steel-warhammer", "Steel warhammer", "steel", 2, 3, "cam-torum", 4, 240, 640},
    FoundryItem{"cam-torum-mithril-warhammer", "Mithril warhammer", "mithril", 2, 3, "cam-torum", 3, 1800,
                1660},
    FoundryItem{"cam-torum-adamant-warhammer", "Adamant warhammer", "adamant", 2, 3, "cam-torum", 2, 7200,
                4120},
    FoundryItem{"cam-torum-bronze-square-shield", "Bronze square shield", "bronze", 1, 2, "cam-torum", 5, 60,
                48},
    FoundryItem{"cam-torum-iron-square-shield", "Iron square shield", "iron", 1, 2, "cam-torum", 4, 120, 168},
    FoundryItem{"cam-torum-steel-square-shield", "Steel square shield", "steel", 1, 2, "cam-torum", 4, 240,
                600},
    FoundryItem{"cam-torum-mithril-square-shield", "Mithril square shield", "mithril", 1, 2, "cam-torum", 3,
                1800, 1716},
    FoundryItem{"cam-torum-adamant-square-shield", "Adamant square shield", "adamant", 1, 2, "cam-torum", 2,
                7200, 3840},
};

// The position counts over the whole table and not within the item's shop:
// "ranaels-bronze-plateskirt" is first in its shop but gives 5, after the five louies rows.
constexpr std::optional<std::size_t> foundryItemIndex(std::string_view id) {
  return positionOf(FOUNDRY_ITEMS, id, &FoundryItem::id);
}

// FOUNDRY_ITEM_BY_ID: the item of an id, or null for an unknown id.
constexpr const FoundryItem* findFoundryItem(std::string_view id) {
  const auto index = foundryItemIndex(id);
  // Points into the constant table, so callers may keep the pointer but do not own it.
  return index ? &FOUNDRY_ITEMS[*index] : nullptr;
}

// FOUNDRY_ITEMS_BY_SHOP: a shop's items in table order (empty for an unknown shop).
constexpr std::span<const FoundryItem> foundryItemsOfShop(std::string_view shopId) {
  // Finds where the shop's block starts. For "ranaels" this skips the five louies rows and stops
  // at 5. An unknown shop runs to the end of the table.
  std::size_t begin = 0;
  while (begin < FOUNDRY_ITEMS.size() && FOUNDRY_ITEMS[begin].shopId != shopId) ++begin;
  // Extends over the rows that follow with the same shop, up to 10 for "ranaels". The scan stops
  // at the first row of another shop, so rows of one shop placed elsewhere in the table would be
  // left out; this is why the items must stay in blocks.
  std::size_t end = begin;
  while (end < FOUNDRY_ITEMS.size() && FOUNDRY_ITEMS[end].shopId == shopId) ++end;
  // For "ranaels" this is subspan(5, 5). For an unknown shop begin and end both equal the table
  // size, which gives a valid empty span. The span views the table and copies nothing.
  return std::span<const FoundryItem>(FOUNDRY_ITEMS).subspan(begin, end - begin);
}

// Unlock ids in their known order, as the settings store keeps them.
inline constexpr std::array<std::string_view, 7> UNLOCK_IDS = {
    "members", "ds1", "qp32", "sote", "cots", "giantDwarf", "warriorsGuild"};

// Follows the order of UNLOCK_IDS, which differs from that of UNLOCK_HINT_PRIORITY: "sote" is at 3
// here and at 6 there. The position must not be used to index the hints.
constexpr std::optional<std::size_t> unlockIndex(std::string_view id) { return positionOf(UNLOCK_IDS, id); }

// The names supply hints give the unlocks, in the order hints try them.
inline constexpr std::array UNLOCK_HINT_PRIORITY = {
    IdLabel{"members", "Members"},
    IdLabel{"ds1", "Dragon Slayer I"},
    IdLabel{"qp32", "32 quest points"},
    IdLabel{"warriorsGuild", "Warriors' Guild"},
    IdLabel{"giantDwarf", "The Giant Dwarf"},
    IdLabel{"cots", "Children of the Sun"},
    IdLabel{"sote", "Song of the Elves"},
};

// Only tier "C" changes a result: such shops count only when the player
// includes them.
struct BankAccess {
  // The shops use "S", "A", "B" and "C". The value is compared as text, so a new shop's letter has
  // to match TIER_C exactly to be treated as that tier.
  std::string_view tier;
  std::string_view nearestBank;
  std::string_view teleportNote;

  static constexpr auto fields() {
    return fieldList(field("tier", &BankAccess::tier), field("nearestBank", &BankAccess::nearestBank),
                     field("teleportNote", &BankAccess::teleportNote));
  }
};

// A shop and what it takes to use it. Its stock is not held here: foundryItemsOfShop finds it by
// the shop's id.
struct FoundryShop {
  std::string_view id;
  std::string_view name;
  std::string_view location;
  // Empty when the shop is open to everyone. The span does not own its ids, so it must refer to an
  // array that lasts as long as the table, which the NEEDS_ constants do. The shops that sell rune
  // items all ask for something here, so a player without unlocks has no source of rune in these
  // tables.
  std::span<const std::string_view> requirements;  // unlock ids the player needs
  BankAccess bankAccess;

  static constexpr auto fields() {
    return fieldList(field("id", &FoundryShop::id), field("name", &FoundryShop::name),
                     field("location", &FoundryShop::location),
                     field("requirements", &FoundryShop::requirements),
                     field("bankAccess", &FoundryShop::bankAccess));
  }
};

// Applies to two shops in the table, gaius and scavvos.
inline constexpr std::string_view TIER_C = "C";

// These arrays are named constants because FoundryShop only keeps a view of them, and a
// compile-time table can refer only to objects with static storage. The ids must be spelled as in
// UNLOCK_IDS.
inline constexpr std::array<std::string_view, 1> NEEDS_MEMBERS = {"members"};
inline constexpr std::array<std::string_view, 1> NEEDS_QP32 = {"qp32"};
inline constexpr std::array<std::string_view, 1> NEEDS_DS1 = {"ds1"};
// Membership is listed beside the quest because the lists are complete in themselves: nothing here
// derives one unlock from another. The same holds for the three lists after it.
inline constexpr std::array<std::string_view, 2> NEEDS_GIANT_DWARF = {"members", "giantDwarf"};
inline constexpr std::array<std::string_view, 2> NEEDS_WARRIORS_GUILD = {"members", "warriorsGuild"};
inline constexpr std::array<std::string_view, 2> NEEDS_SOTE = {"members", "sote"};
inline constexpr std::array<std::string_view, 2> NEEDS_COTS = {"members", "cots"};

// The rows keep the order of the shop blocks in FOUNDRY_ITEMS, so a new shop has to go in at the
// same place in both tables. An empty pair of braces in fourth place means no requirements.
inline constexpr std::array FOUNDRY_SHOPS = {
    FoundryShop{"louies",
                "Louie's Armoured Legs Bazaar",
                "Al Kharid",
                {},
                {"A", "Al Kharid bank (short walk)", "Amulet of glory \u2192 Al Kharid"}},
    FoundryShop{"ranaels",
                "Ranael's Super Skirt Store",
                "Al Kharid",
                {},
                {"A", "Al Kharid bank (short walk)", "Amulet of glory \u2192 Al Kharid"}},
    FoundryShop{
        "zekes",
        "Zeke's Superior Scimitars",
        "Al Kharid",
        {},
        {"S", "Al Kharid bank (adjacent, just north-east of the bank)",
         "Amulet of glory \u2192 Al Kharid; fairy ring to bank; Ring of dueling \u2192 Emir's Arena"}},
    FoundryShop{
        "gaius",
        "Gaius' Two Handed Shop",
        "Taverley",
        NEEDS_MEMBERS,
        {"C",
         "No bank in Taverley; nearest is Burthorpe (long walk) or a POH bank chest with a Taverley house",
         "Taverley teleport tab \u2192 house portal; POH"}},
    FoundryShop{"horviks",
                "Horvik's Armour Shop",
                "Varrock",
                {},
                {"A", "Varrock east bank (short walk)", "Varrock Teleport"}},
    FoundryShop{"scavvos",
                "Scavvo's Rune Store",
                "Champions' Guild",
                NEEDS_QP32,
                {"C", "No bank nearby; Varrock west bank / Grand Exchange (long walk)",
                 "Combat bracelet \u2192 guild door (very fast in)"}},
    FoundryShop{"waynes",
                "Wayne's Chains",
                "Falador",
                {},
                {"B", "Falador east or west bank (moderate walk)", "Falador Teleport"}},
    FoundryShop{"cassies",
                "Cassie's Shield Shop",
                "Falador",
                {},
                {"B", "Falador west bank (short walk)", "Falador Teleport; Ring of wealth \u2192 park"}},
    FoundryShop{
        "brians",
        "Brian's Battleaxe Bazaar",
        "Port Sarim",
        {},
        {"B", "Deposit box on the pier (by the Entrana ferry), fine for buy-and-dump; full bank = Draynor",
         "Amulet of glory \u2192 Draynor; POH Rimmington portal"}},
    FoundryShop{
        "peksas",
        "Peksa's Helmet Shop",
        "Barbarian Village",
        {},
        {"A", "Edgeville bank (short walk north)", "Amulet of glory \u2192 Edgeville; skull sceptre"}},
    FoundryShop{
        "oziach",
        "Oziach's Armour",
        "Edgeville",
        NEEDS_DS1,
        {"S", "Edgeville bank (a few buildings south)", "Amulet of glory \u2192 Edgeville bank directly"}},
    FoundryShop{"vigrs",
                "Vigr's Warhammers",
                "Keldagrim",
                NEEDS_GIANT_DWARF,
                {"A", "Keldagrim west bank (short walk)", "Minigame teleport \u2192 Blast Furnace, walk up"}},
    FoundryShop{"quality-weapons",
                "Quality Weapons Shop",
                "Keldagrim",
                NEEDS_GIANT_DWARF,
                {"A", "Keldagrim west bank (short walk)", "Minigame teleport \u2192 Blast Furnace, walk up"}},
    FoundryShop{"quality-armour",
                "Quality Armour Shop",
                "Keldagrim",
                NEEDS_GIANT_DWARF,
                {"A", "Keldagrim west bank (short walk)", "Minigame teleport \u2192 Blast Furnace, walk up"}},
    FoundryShop{"warriors-guild",
                "Warrior Guild Armoury",
                "Warriors' Guild, Burthorpe",
                NEEDS_WARRIORS_GUILD,
                {"S", "Bank inside the guild (ground floor; armoury one floor up)",
                 "Combat bracelet / Strength cape \u2192 guild door"}},
    FoundryShop{"aneirins",
                "Aneirin's Armour",
                "Prifddinas",
                NEEDS_SOTE,
                {"A", "Prifddinas south bank (Cadarn, short run)", "Teleport crystal \u2192 city centre"}},
    FoundryShop{"fortis",
                "Fortis Blacksmith",
                "Civitas illa Fortis",
                NEEDS_COTS,
                {"A", "City banks west and east of the bazaar (short walk)",
                 "Civitas illa Fortis Teleport (54 Magic, after Twilight's Promise); quetzal"}},
    FoundryShop{"cam-torum",
                "Cam Torum Blacksmith",
                "Cam Torum",
                NEEDS_COTS,
                {"A", "Cam Torum bank, north-east of the market (short walk)",
                 "Calcified moth (direct); quetzal + run. Cannot home/minigame teleport OUT of Cam Torum"}},
};

// Gives the shop's place in FOUNDRY_SHOPS: "gaius" gives 3. It is not a position in FOUNDRY_ITEMS,
// where a shop takes up one or more rows.
constexpr std::optional<std::size_t> shopIndex(std::string_view id) {
  return positionOf(FOUNDRY_SHOPS, id, &FoundryShop::id);
}

// SHOP_BY_ID: the shop of an id, or null for an unknown id.
constexpr const FoundryShop* findShop(std::string_view id) {
  const auto index = shopIndex(id);
  // Null has to be handled by the caller, for instance when an id comes from stored text. A
  // non-null result stays valid for the whole program.
  return index ? &FOUNDRY_SHOPS[*index] : nullptr;
}

// The date the shop stock, prices and rates were last checked against the wiki.
inline constexpr std::string_view SMITHING_DATA_VERIFIED_DATE = "2026-07-22";

}  // namespace quillmere::smithing
