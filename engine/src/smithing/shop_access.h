#pragma once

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
    for (std::string_view requirement : FOUNDRY_SHOPS[i].requirements) {
      if (!requirement.empty()) rules[i].required |= unlockBit(requirement);
    }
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

// The amount of one class in a per-sword split: units for "odd" and
// "mandatoryTwo", bars for "flexible".
int classAmount(const PerSwordSplit& split, DemandClass demandClass);

// The lowest unit price ("odd", "mandatoryTwo") or price per bar
// ("flexible") of a metal's items serving the class in open shops.
std::optional<double> cheapestPrice(std::size_t metal, DemandClass demandClass, const ShopAccess& access);

}  // namespace quillmere::smithing::detail
