#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "quillmere/smithing/foundry_planner.h"
#include "shop_access.h"

namespace quillmere::smithing {
namespace {

struct Candidate {
  std::size_t index;  // in FOUNDRY_ITEMS
  double pricePerBar;
};

// The most items one shop sells of one metal.
constexpr std::size_t MAX_CANDIDATES = [] {
  std::size_t most = 0;
  for (const FoundryItem& item : FOUNDRY_ITEMS) {
    std::size_t same = 0;
    for (const FoundryItem& other : FOUNDRY_ITEMS) same += other.shopId == item.shopId && other.metal == item.metal;
    most = std::max(most, same);
  }
  return most;
}();

// The shop's best plan: the cheapest (with visits counted) of buying from the
// first k candidates by price per bar, for every k.
std::optional<PurchasePlan> shopPlan(std::size_t shop, std::size_t metal, DemandClass demandClass,
                                     double bars) {
  std::array<Candidate, MAX_CANDIDATES> candidates{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < FOUNDRY_ITEMS.size(); ++i) {
    const detail::ItemPlace place = detail::ITEM_PLACES[i];
    if (place.shop != shop || place.metal != metal) continue;
    const FoundryItem& item = FOUNDRY_ITEMS[i];
    if (!classServes(item.foundryBars, demandClass)) continue;
    candidates[count++] = {i, static_cast<double>(item.basePrice) / item.foundryBars};
  }
  if (count == 0) return std::nullopt;
  std::stable_sort(candidates.begin(), candidates.begin() + count, [](const Candidate& a, const Candidate& b) {
    if (a.pricePerBar != b.pricePerBar) return a.pricePerBar < b.pricePerBar;
    return FOUNDRY_ITEMS[a.index].foundryBars > FOUNDRY_ITEMS[b.index].foundryBars;
  });

  std::optional<PurchasePlan> best;
  std::array<double, MAX_CANDIDATES> units{};
  for (std::size_t k = 1; k <= count; ++k) {
    double capacity = 0;
    for (std::size_t j = 0; j < k; ++j) {
      const FoundryItem& item = FOUNDRY_ITEMS[candidates[j].index];
      capacity += static_cast<double>(item.stock) * item.foundryBars;
    }
    const double visits = std::ceil(bars / capacity);

    units.fill(0);
    double remaining = bars;
    for (std::size_t j = 0; j < k && remaining > 0; ++j) {
      const FoundryItem& item = FOUNDRY_ITEMS[candidates[j].index];
      units[j] = std::min(visits * item.stock, std::ceil(remaining / item.foundryBars));
      remaining -= units[j] * item.foundryBars;
    }
    double overshoot = std::max(0.0, -remaining);
    for (std::size_t j = k; j-- > 0 && overshoot > 0;) {
      if (units[j] <= 0) continue;
      const int itemBars = FOUNDRY_ITEMS[candidates[j].index].foundryBars;
      const double removed = std::min(units[j], std::floor(overshoot / itemBars));
      units[j] -= removed;
      overshoot -= removed * itemBars;
    }

    double fillCost = 0;
    for (std::size_t j = 0; j < k; ++j) fillCost += units[j] * FOUNDRY_ITEMS[candidates[j].index].basePrice;
    const double score = fillCost + visits * HOP_COST_GP;
    // Strictly lower only: a shorter prefix wins ties.
    if (best && !(score < best->score)) continue;
    PurchasePlan plan;
    plan.shopId = FOUNDRY_SHOPS[shop].id;
    for (std::size_t j = 0; j < k; ++j) {
      if (units[j] > 0) plan.lines.push_back({FOUNDRY_ITEMS[candidates[j].index], units[j]});
    }
    plan.visits = visits;
    plan.fillCost = fillCost;
    plan.score = score;
    plan.overshootBars = overshoot;
    best = std::move(plan);
  }
  return best;
}

}  // namespace

std::optional<PurchasePlan> allocateClass(std::string_view metal, DemandClass demandClass, double bars,
                                          const UnlockOptions& options) {
  const auto metalPosition = metalIndex(metal);
  if (!metalPosition || !(bars > 0) || !std::isfinite(bars)) return std::nullopt;
  const detail::ShopAccess access = detail::shopAccess(options);
  std::optional<PurchasePlan> best;
  for (std::size_t shop = 0; shop < FOUNDRY_SHOPS.size(); ++shop) {
    if (!detail::shopOpen(shop, access)) continue;
    std::optional<PurchasePlan> plan = shopPlan(shop, *metalPosition, demandClass, bars);
    if (plan && (!best || plan->score < best->score)) best = std::move(plan);
  }
  return best;
}

void addCount(std::vector<PurchaseLine>& counts, const FoundryItem& item, double count) {
  for (PurchaseLine& line : counts) {
    if (line.item.id == item.id) {
      line.count += count;
      return;
    }
  }
  counts.push_back({item, count});
}

std::vector<ShoppingLine> shoppingLines(const std::vector<PurchaseLine>& counts) {
  std::vector<ShoppingLine> lines;
  lines.reserve(counts.size());
  for (const PurchaseLine& entry : counts) {
    const FoundryItem& item = entry.item;
    const double visits = item.stock > 0 ? std::ceil(entry.count / item.stock) : 0;
    lines.push_back({item.shopId, item.id, entry.count, visits, entry.count * item.basePrice,
                     static_cast<double>(item.restockSeconds)});
  }
  std::vector<std::pair<std::pair<std::size_t, std::size_t>, std::size_t>> order;
  order.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    order.push_back({{shopIndex(lines[i].shopId).value_or(FOUNDRY_SHOPS.size()),
                      foundryItemIndex(lines[i].itemId).value_or(FOUNDRY_ITEMS.size())},
                     i});
  }
  std::sort(order.begin(), order.end());
  std::vector<ShoppingLine> sorted;
  sorted.reserve(lines.size());
  for (const auto& entry : order) sorted.push_back(lines[entry.second]);
  return sorted;
}

double shopVisitTotal(const std::vector<ShoppingLine>& lines) {
  std::vector<std::pair<std::string_view, double>> largest;
  for (const ShoppingLine& line : lines) {
    auto it = std::find_if(largest.begin(), largest.end(), [&](const auto& e) { return e.first == line.shopId; });
    if (it == largest.end()) {
      largest.emplace_back(line.shopId, line.visits);
    } else {
      it->second = std::max(it->second, line.visits);
    }
  }
  double total = 0;
  for (const auto& [shop, visits] : largest) total += visits;
  return total;
}

}  // namespace quillmere::smithing
