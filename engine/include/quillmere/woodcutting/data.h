#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "quillmere/core/fields.h"

namespace quillmere::woodcutting {

struct WoodcuttingAxe {
  std::string_view id;
  std::string_view name;
  // Bronze and iron tie at 1, so the order of the table below is ascending with ties allowed.
  int woodcuttingLevel;

  static constexpr auto fields() {
    return fieldList(field("id", &WoodcuttingAxe::id), field("name", &WoodcuttingAxe::name),
                     field("woodcuttingLevel", &WoodcuttingAxe::woodcuttingLevel));
  }
};

// Ascending by requirement: the axe resolver walks this order.
inline constexpr std::array WOODCUTTING_AXES = {
    WoodcuttingAxe{"bronze", "Bronze axe", 1},    WoodcuttingAxe{"iron", "Iron axe", 1},
    WoodcuttingAxe{"steel", "Steel axe", 6},      WoodcuttingAxe{"black", "Black axe", 11},
    WoodcuttingAxe{"mithril", "Mithril axe", 21}, WoodcuttingAxe{"adamant", "Adamant axe", 31},
    WoodcuttingAxe{"rune", "Rune axe", 41},       WoodcuttingAxe{"dragon", "Dragon axe", 61},
    WoodcuttingAxe{"crystal", "Crystal axe", 71},
};

// Derived from the axe table at compile time, so ids and axes share positions and a new axe
// appears here by itself.
inline constexpr std::array WOODCUTTING_AXE_IDS = [] {
  std::array<std::string_view, WOODCUTTING_AXES.size()> ids{};
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = WOODCUTTING_AXES[i].id;
  return ids;
}();

// Has to be an id from WOODCUTTING_AXES, or looking up the default would give null.
inline constexpr std::string_view AXE_DEFAULT = "dragon";

// The position of an axe in WOODCUTTING_AXES; the lookup behind the id map.
constexpr std::optional<std::size_t> woodcuttingAxeIndex(std::string_view id) {
  for (std::size_t i = 0; i < WOODCUTTING_AXES.size(); ++i) {
    if (WOODCUTTING_AXES[i].id == id) return i;
  }
  return std::nullopt;
}

// WOODCUTTING_AXE_BY_ID: the axe record of an id, or null for an unknown id.
constexpr const WoodcuttingAxe* findWoodcuttingAxe(std::string_view id) {
  // The pointer leads into the constant table, so it stays valid for the whole run and is not to
  // be freed.
  const auto index = woodcuttingAxeIndex(id);
  return index ? &WOODCUTTING_AXES[*index] : nullptr;
}

// The table below fills the members by position. The three leading strings have the same type, so
// swapping name and logName would compile and mislabel the tree.
struct WoodcuttingTree {
  std::string_view id;
  std::string_view name;
  std::string_view logName;
  // The first tree's value becomes LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL, so a tree with a lower
  // requirement has to go in front.
  int woodcuttingLevel = 0;
  double xpPerLog = 0;
  // False for teak and mahogany, the trees that a guild setting rules out.
  bool inGuild = false;

  static constexpr auto fields() {
    return fieldList(field("id", &WoodcuttingTree::id), field("name", &WoodcuttingTree::name),
                     field("logName", &WoodcuttingTree::logName),
                     field("woodcuttingLevel", &WoodcuttingTree::woodcuttingLevel),
                     field("xpPerLog", &WoodcuttingTree::xpPerLog),
                     field("inGuild", &WoodcuttingTree::inGuild));
  }
};

// The fixed oak to redwood order every view shows.
inline constexpr std::array WOODCUTTING_TREES = {
    WoodcuttingTree{"oak", "Oak", "Oak logs", 15, 37.5, true},
    WoodcuttingTree{"willow", "Willow", "Willow logs", 30, 67.5, true},
    WoodcuttingTree{"teak", "Teak", "Teak logs", 35, 85, false},
    WoodcuttingTree{"maple", "Maple", "Maple logs", 45, 100, true},
    WoodcuttingTree{"mahogany", "Mahogany", "Mahogany logs", 50, 125, false},
    WoodcuttingTree{"yew", "Yew", "Yew logs", 60, 175, true},
    WoodcuttingTree{"magic", "Magic", "Magic logs", 75, 250, true},
    WoodcuttingTree{"redwood", "Redwood", "Redwood logs", 90, 380, true},
};

constexpr const WoodcuttingTree* findWoodcuttingTree(std::string_view id) {
  // Iterates by reference: with a copy, the returned address would dangle.
  for (const WoodcuttingTree& tree : WOODCUTTING_TREES) {
    if (tree.id == id) return &tree;
  }
  return nullptr;
}

// Success values out of 256 at level 1 (low) and level 99 (high).
struct WoodcuttingSuccessPair {
  // For yew with the rune axe, row 5 and column 6 give {14, 44}: about 5.5% at level 1 and 17.2%
  // at level 99.
  int low;
  // May exceed 256, as the 400 for oak with the crystal axe does; a value of 256 is already a
  // certain success.
  int high;
};

// Rows follow WOODCUTTING_TREES, columns WOODCUTTING_AXES.
inline constexpr std::array<std::array<WoodcuttingSuccessPair, WOODCUTTING_AXES.size()>,
                            WOODCUTTING_TREES.size()>
    WOODCUTTING_SUCCESS_CHANCES = {{
        {{{32, 100},
          {48, 150},
          {64, 200},
          {72, 225},
          {80, 250},
          {96, 300},
          {112, 350},
          {120, 375},
          {125, 400}}},
        {{{16, 50}, {24, 75}, {32, 100}, {36, 112}, {40, 125}, {48, 150}, {56, 175}, {60, 187}, {64, 195}}},
        {{{15, 46}, {23, 70}, {31, 93}, {35, 102}, {39, 117}, {47, 140}, {55, 164}, {60, 190}, {60, 200}}},
        {{{8, 25}, {12, 37}, {16, 50}, {18, 56}, {20, 62}, {24, 75}, {28, 87}, {30, 93}, {32, 100}}},
        {{{8, 25}, {12, 38}, {16, 50}, {18, 54}, {20, 63}, {25, 75}, {29, 88}, {34, 94}, {36, 97}}},
        {{{4, 12}, {6, 19}, {8, 25}, {9, 28}, {10, 31}, {12, 37}, {14, 44}, {15, 47}, {16, 50}}},
        {{{2, 6}, {3, 9}, {4, 12}, {5, 13}, {5, 15}, {6, 18}, {7, 21}, {7, 22}, {8, 23}}},
        {{{2, 6}, {3, 9}, {4, 12}, {4, 14}, {5, 15}, {6, 18}, {7, 21}, {7, 30}, {8, 35}}},
    }};

inline constexpr int ROLLS_PER_HOUR = 1500;
inline constexpr int GUILD_INVISIBLE_LEVEL_BOOST = 7;
inline constexpr int GUILD_WOODCUTTING_REQUIREMENT = 60;
inline constexpr double LUMBERJACK_OUTFIT_XP_FACTOR = 1.025;
inline constexpr int LUMBERJACK_OUTFIT_WOODCUTTING_LEVEL = 44;
inline constexpr double FORESTERS_RATIONS_XP_FACTOR = 1.1;
inline constexpr double FORESTERS_RATIONS_YIELD_FACTOR = 0.8;
// The Woodcutting page's starting level, and the level an unreadable one
// counts as in every Woodcutting calculation.
inline constexpr int WOODCUTTING_CURRENT_LEVEL_DEFAULT = 60;
inline constexpr int GATHER_QUANTITY_DEFAULT = 5000;
inline constexpr int GATHER_QUANTITY_MIN = 1;
// Together with the minimum, the range woodcuttingGatherQuantity clamps to; an unreadable quantity
// gives the default instead.
inline constexpr int GATHER_QUANTITY_MAX = 1000000;

// The lowest tree requirement: below it no row of either page can be cut.
inline constexpr int LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL =
    WOODCUTTING_TREES.empty() ? 15 : WOODCUTTING_TREES.front().woodcuttingLevel;

// The date the built-in tables were last checked against the wiki.
inline constexpr std::string_view WOODCUTTING_DATA_VERIFIED_DATE = "2026-07-28";

}  // namespace quillmere::woodcutting
