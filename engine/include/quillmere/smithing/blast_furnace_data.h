/*
 * Holds the fixed figures behind the calculator: what each bar costs in ore, what XP it gives, how
 * fast it smelts, and the fees and penalty limits around it. Each bar row views a constexpr ore
 * array through a span, so those arrays are declared before the table and the table owns no ore
 * rows. Lookups by id return pointers into the table and also work at compile time, which
 * blast_furnace_labels.h relies on in its static_asserts.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "quillmere/core/fields.h"
#include "quillmere/smithing/table_lookup.h"

namespace quillmere::smithing {

struct BlastFurnaceOre {
  std::string_view oreId;
  std::string_view name;
  int perBar = 0;  // ores per bar
  int price = 0;   // gp per ore at Ordan

  static constexpr auto fields() {
    return fieldList(field("oreId", &BlastFurnaceOre::oreId), field("name", &BlastFurnaceOre::name),
                     field("perBar", &BlastFurnaceOre::perBar), field("price", &BlastFurnaceOre::price));
  }
};

struct BlastFurnaceBar {
  std::string_view id;
  std::string_view name;
  int level = 0;  // Smithing level needed
  double xpPerBar = 0;
  // Empty when the bar has no separate figure, so test it before dereferencing. In the table only
  // gold has one.
  std::optional<double> xpWithGauntlets;  // with goldsmith gauntlets worn
  double smeltRate = 0;                   // bars per hour with no penalty
  // Set for steel and mithril, the two bars whose ore lists contain coal: 5050 against 3150 and
  // 3425 against 2075.
  std::optional<double> smeltRateCoalBag;
  // For gold this is below the plain rate, 6100 against 6325, yet the XP more than makes up for
  // it: 6100 × 56.2 = 342,820 XP per hour against 6325 × 22.5 = 142,312.5, before any penalty.
  std::optional<double> smeltRateWithGauntlets;
  // Does not own the ores: a row must view an array with static storage, as a temporary would
  // leave the span dangling.
  std::span<const BlastFurnaceOre> ores;  // in list order

  static constexpr auto fields() {
    return fieldList(field("id", &BlastFurnaceBar::id), field("name", &BlastFurnaceBar::name),
                     field("level", &BlastFurnaceBar::level), field("xpPerBar", &BlastFurnaceBar::xpPerBar),
                     omittedWhenEmpty("xpWithGauntlets", &BlastFurnaceBar::xpWithGauntlets),
                     field("smeltRate", &BlastFurnaceBar::smeltRate),
                     omittedWhenEmpty("smeltRateCoalBag", &BlastFurnaceBar::smeltRateCoalBag),
                     omittedWhenEmpty("smeltRateWithGauntlets", &BlastFurnaceBar::smeltRateWithGauntlets),
                     field("ores", &BlastFurnaceBar::ores));
  }
};

inline constexpr BlastFurnaceOre IRON_ORE{"iron", "Iron ore", 1, 25};
// The count of 1 fits steel only. Mithril needs 2 and so writes its own coal row, which means a
// new coal price has to be entered in both places.
inline constexpr BlastFurnaceOre COAL{"coal", "Coal", 1, 67};
inline constexpr std::array BRONZE_BAR_ORES = {BlastFurnaceOre{"copper", "Copper ore", 1, 4},
                                               BlastFurnaceOre{"tin", "Tin ore", 1, 4}};
inline constexpr std::array IRON_BAR_ORES = {IRON_ORE};
inline constexpr std::array SILVER_BAR_ORES = {BlastFurnaceOre{"silver", "Silver ore", 1, 112}};
inline constexpr std::array STEEL_BAR_ORES = {IRON_ORE, COAL};
inline constexpr std::array GOLD_BAR_ORES = {BlastFurnaceOre{"gold", "Gold ore", 1, 225}};
// One bar costs 243 + 2 × 67 = 377 gp in ore.
inline constexpr std::array MITHRIL_BAR_ORES = {BlastFurnaceOre{"mithril", "Mithril ore", 1, 243},
                                                BlastFurnaceOre{"coal", "Coal", 2, 67}};

// Values are matched to members by position. The last two optionals have the same type, so
// swapping the coal bag and gauntlets rates would still compile.
inline constexpr std::array BLAST_FURNACE_BARS = {
    BlastFurnaceBar{"bronze", "Bronze bar", 1, 6.2, std::nullopt, 3150, std::nullopt, std::nullopt,
                    BRONZE_BAR_ORES},
    BlastFurnaceBar{"iron", "Iron bar", 15, 12.5, std::nullopt, 6325, std::nullopt, std::nullopt,
                    IRON_BAR_ORES},
    BlastFurnaceBar{"silver", "Silver bar", 20, 13.67, std::nullopt, 6325, std::nullopt, std::nullopt,
                    SILVER_BAR_ORES},
    BlastFurnaceBar{"steel", "Steel bar", 30, 17.5, std::nullopt, 3150, 5050, std::nullopt, STEEL_BAR_ORES},
    BlastFurnaceBar{"gold", "Gold bar", 40, 22.5, 56.2, 6325, std::nullopt, 6100, GOLD_BAR_ORES},
    BlastFurnaceBar{"mithril", "Mithril bar", 50, 30, std::nullopt, 2075, 3425, std::nullopt,
                    MITHRIL_BAR_ORES},
};

// Returns null for an unknown id. The test asks whether a position was found, not whether it is
// nonzero, so bronze at position 0 is found too.
constexpr const BlastFurnaceBar* findBlastFurnaceBar(std::string_view id) {
  const auto index = positionOf(BLAST_FURNACE_BARS, id, &BlastFurnaceBar::id);
  return index ? &BLAST_FURNACE_BARS[*index] : nullptr;
}

inline constexpr int ORE_BUY_RATE = 8500;          // ores bought from Ordan per hour, no penalty
inline constexpr int COFFER_GP_PER_HOUR = 72000;   // coffer fee per hour of smelting
inline constexpr int FOREMAN_GP_PER_HOUR = 15000;  // 2,500 gp per 10 minutes below the free level
inline constexpr int FOREMAN_GP_PER_HOUR_CHAROS = 7500;
inline constexpr int FOREMAN_FREE_LEVEL = 60;
inline constexpr int DEFAULT_PENALTY = 20;  // ironman penalty, percent
inline constexpr int PENALTY_MIN = 0;
inline constexpr int PENALTY_MAX = 50;
// Counted per kind, so the ore a bar needs most of runs out first: 100 coal covers 50 mithril
// bars, which use only 50 of the 100 mithril ores.
inline constexpr int ORDAN_STOCK_PER_WORLD = 100;  // ores of each kind per world

}  // namespace quillmere::smithing
