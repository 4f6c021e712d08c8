#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quillmere/smithing/foundry_data.h"
#include "quillmere/smithing/foundry_model.h"

namespace quillmere::smithing::detail {

// Unlocks as bits of their position in UNLOCK_IDS, so that trying "what if
// the player had this unlock too" costs one OR.
using UnlockMask = std::uint32_t;

constexpr UnlockMask unlockBit(std::string_view id) {
  const auto index = unlockIndex(id);
  return index ? UnlockMask{1} << *index : 0;
}

UnlockMask unlockMask(const std::vector<std::string>& unlocks);

// Which shops count: `everyShop` ignores unlocks and tiers altogether.
struct ShopAccess {
  UnlockMask unlocks = 0;
  bool includeTierC = false;
  bool everyShop = false;
};

ShopAccess shopAccess(const UnlockOptions& options);
inline constexpr ShopAccess EVERY_SHOP{0, true, true};

struct ShopRule {
  UnlockMask required = 0;
  bool tierC = false;
};

inline constexpr std::array<ShopRule, FOUNDRY_SHOPS.size()> SHOP_RULES = [] {
  std::array<ShopRule, FOUNDRY_SHOPS.size()> rules{};
  for (std::size_t i = 0; i < FOUNDRY_SHOPS.size(); ++i) {
    for (std::string_view requirement : FOUNDRY_SHOPS[i].requirements)
      rules[i].required |= unlockBit(requirement);
    rules[i].tierC = FOUNDRY_SHOPS[i].bankAccess.tier == TIER_C;
  }
  return rules;
}();

constexpr bool shopOpen(std::size_t shop, const ShopAccess& access) {
  if (access.everyShop) return true;
  const ShopRule& rule = SHOP_RULES[shop];
  return (!rule.tierC || access.includeTierC) && (rule.required & ~access.unlocks) == 0;
}

// Positions of an item's metal in METALS and of its shop in FOUNDRY_SHOPS.
struct ItemPlace {
  std::size_t metal = 0;
  std::size_t shop = 0;
};

inline constexpr std::array<ItemPlace, FOUNDRY_ITEMS.size()> ITEM_PLACES = [] {
  std::array<ItemPlace, FOUNDRY_ITEMS.size()> places{};
  for (std::size_t i = 0; i < FOUNDRY_ITEMS.size(); ++i) {
    places[i] = {*metalIndex(FOUNDRY_ITEMS[i].metal), *shopIndex(FOUNDRY_ITEMS[i].shopId)};
  }
  return places;
}();

// The most items one shop sells of one metal.
inline constexpr std::size_t MAX_SHOP_ITEMS_OF_A_METAL = [] {
  std::size_t most = 0;
  for (const FoundryItem& item : FOUNDRY_ITEMS) {
    std::size_t same = 0;
    for (const FoundryItem& other : FOUNDRY_ITEMS)
      same += other.shopId == item.shopId && other.metal == item.metal;
    most = std::max(most, same);
  }
  return most;
}();

// The items of one shop that serve one class of one metal, cheapest per bar
// first; equal prices put more bars first, then table order.
struct ShopCandidates {
  std::size_t shop = 0;
  std::size_t count = 0;
  std::array<std::size_t, MAX_SHOP_ITEMS_OF_A_METAL> items{};  // positions in FOUNDRY_ITEMS
};

// Per metal and class: the shops that sell a serving item, in FOUNDRY_SHOPS order.
struct ClassCandidates {
  std::size_t shopCount = 0;
  std::array<ShopCandidates, FOUNDRY_SHOPS.size()> shops{};
};

constexpr bool cheaperPerBar(std::size_t a, std::size_t b) {
  const FoundryItem& x = FOUNDRY_ITEMS[a];
  const FoundryItem& y = FOUNDRY_ITEMS[b];
  const long lhs = static_cast<long>(x.basePrice) * y.foundryBars;
  const long rhs = static_cast<long>(y.basePrice) * x.foundryBars;
  if (lhs != rhs) return lhs < rhs;
  if (x.foundryBars != y.foundryBars) return x.foundryBars > y.foundryBars;
  return a < b;
}

inline constexpr std::array<std::array<ClassCandidates, DEMAND_CLASSES.size()>, METALS.size()> CANDIDATES =
    [] {
      std::array<std::array<ClassCandidates, DEMAND_CLASSES.size()>, METALS.size()> table{};
      for (std::size_t metal = 0; metal < METALS.size(); ++metal) {
        for (std::size_t c = 0; c < DEMAND_CLASSES.size(); ++c) {
          ClassCandidates& entry = table[metal][c];
          for (std::size_t shop = 0; shop < FOUNDRY_SHOPS.size(); ++shop) {
            ShopCandidates candidates;
            candidates.shop = shop;
            for (std::size_t i = 0; i < FOUNDRY_ITEMS.size(); ++i) {
              if (ITEM_PLACES[i].shop != shop || ITEM_PLACES[i].metal != metal) continue;
              if (!classServes(FOUNDRY_ITEMS[i].foundryBars, DEMAND_CLASSES[c])) continue;
              // Insertion keeps the order total and stable.
              std::size_t at = candidates.count++;
              while (at > 0 && cheaperPerBar(i, candidates.items[at - 1])) {
                candidates.items[at] = candidates.items[at - 1];
                --at;
              }
              candidates.items[at] = i;
            }
            if (candidates.count > 0) entry.shops[entry.shopCount++] = candidates;
          }
        }
      }
      return table;
    }();

constexpr std::size_t classPosition(DemandClass demandClass) { return static_cast<std::size_t>(demandClass); }

// The amount of one class in a per-sword split: units for "odd" and
// "mandatoryTwo", bars for "flexible".
int classAmount(const PerSwordSplit& split, DemandClass demandClass);

// The lowest unit price ("odd", "mandatoryTwo") or price per bar
// ("flexible") of a metal's items serving the class in open shops.
std::optional<double> cheapestPrice(std::size_t metal, DemandClass demandClass, const ShopAccess& access);

}  // namespace quillmere::smithing::detail
