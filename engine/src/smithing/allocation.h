#pragma once

#include <array>
#include <optional>
#include <vector>

#include "quillmere/smithing/foundry_planner.h"
#include "shop_access.h"

namespace quillmere::smithing::detail {

// allocateClass without allocations: items by their position in FOUNDRY_ITEMS.
struct Purchase {
  std::size_t item = 0;
  double units = 0;
};

struct ClassPurchase {
  std::size_t shop = 0;
  std::array<Purchase, MAX_SHOP_ITEMS_OF_A_METAL> lines{};
  std::size_t lineCount = 0;  // lines with units above 0
  double visits = 0;
  double fillCost = 0;
  double score = 0;
  double overshootBars = 0;
};

std::optional<ClassPurchase> allocate(std::size_t metal, DemandClass demandClass, double bars,
                                      const ShopAccess& access);

// Units per item, by position in FOUNDRY_ITEMS.
using ItemCounts = std::array<double, FOUNDRY_ITEMS.size()>;

void addPurchase(ItemCounts& counts, const ClassPurchase& purchase);

// The items with a positive count as shopping lines. Items come in shop
// blocks in FOUNDRY_SHOPS order, so position order is the lines' order.
std::vector<ShoppingLine> shoppingLinesOf(const ItemCounts& counts);

// shopVisitTotal of shoppingLinesOf(counts).
double visitTotal(const ItemCounts& counts);

}  // namespace quillmere::smithing::detail
