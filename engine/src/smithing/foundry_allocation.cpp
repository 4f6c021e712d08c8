/*
 * Chooses what to buy for a given number of bars of one metal, and merges such purchases into
 * shopping lines and visit totals. allocate gets the best plan of each open shop from shopPlan and
 * keeps the one with the lowest score, so a purchase comes from a single shop. allocateClass wraps
 * it for callers that use metal names and whole items. Inside detail, items are positions in
 * FOUNDRY_ITEMS, and addPurchase sums units by position.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "allocation.h"
#include "quillmere/smithing/foundry_planner.h"

namespace quillmere::smithing {
namespace detail {
namespace {

// The shop's best plan: the cheapest (with visits counted) of buying from the
// first k candidates by price per bar, for every k.
ClassPurchase shopPlan(const ShopCandidates& shop, double bars) {
  const auto candidate = [&](std::size_t j) -> const FoundryItem& { return FOUNDRY_ITEMS[shop.items[j]]; };
  ClassPurchase best;
  bool found = false;
  std::array<double, MAX_SHOP_ITEMS_OF_A_METAL> units{};
  // A longer prefix brings in items that cost more per bar but raises the capacity of a visit, so
  // it can save hops. Scoring each prefix settles that trade.
  for (std::size_t k = 1; k <= shop.count; ++k) {
    double capacity = 0;
    for (std::size_t j = 0; j < k; ++j)
      capacity += static_cast<double>(candidate(j).stock) * candidate(j).foundryBars;
    // A stock of 5 items worth 2 bars each covers 10 bars a visit, so 25 bars take 3 visits.
    const double visits = std::ceil(bars / capacity);

    units.fill(0);
    double remaining = bars;
    for (std::size_t j = 0; j < k && remaining > 0; ++j) {
      // Fills from the cheapest item on, limited by what its stock yields over the visits. The
      // last item is rounded up to a whole unit, which can push remaining below 0.
      units[j] = std::min(visits * candidate(j).stock, std::ceil(remaining / candidate(j).foundryBars));
      remaining -= units[j] * candidate(j).foundryBars;
    }
    double overshoot = std::max(0.0, -remaining);
    // Hands back whole units that the rounding made needless, dearest per bar first. Say 7 bars
    // are needed from two 2-bar items and one 5-bar item: the fill reaches 9, the 5-bar item is
    // too big to drop, and one 2-bar item goes, leaving exactly 7.
    for (std::size_t j = k; j-- > 0 && overshoot > 0;) {
      if (units[j] <= 0) continue;
      const int itemBars = candidate(j).foundryBars;
      const double removed = std::min(units[j], std::floor(overshoot / itemBars));
      units[j] -= removed;
      overshoot -= removed * itemBars;
    }

    double fillCost = 0;
    for (std::size_t j = 0; j < k; ++j) fillCost += units[j] * candidate(j).basePrice;
    const double score = fillCost + visits * HOP_COST_GP;
    // Strictly lower only: a shorter prefix wins ties.
    if (found && !(score < best.score)) continue;
    found = true;
    best.shop = shop.shop;
    best.lineCount = 0;
    for (std::size_t j = 0; j < k; ++j) {
      // Entries past lineCount may still hold lines of an earlier prefix, so readers must stop at
      // lineCount.
      if (units[j] > 0) best.lines[best.lineCount++] = {shop.items[j], units[j]};
    }
    best.visits = visits;
    best.fillCost = fillCost;
    best.score = score;
    best.overshootBars = overshoot;
  }
  return best;
}

}  // namespace

std::optional<ClassPurchase> allocate(std::size_t metal, DemandClass demandClass, double bars,
                                      const ShopAccess& access) {
  // Written as !(bars > 0) so that NaN is refused along with zero and negative amounts.
  if (metal >= METALS.size() || !(bars > 0) || !std::isfinite(bars)) return std::nullopt;
  const ClassCandidates& candidates = CANDIDATES[metal][classPosition(demandClass)];
  std::optional<ClassPurchase> best;
  for (std::size_t s = 0; s < candidates.shopCount; ++s) {
    if (!shopOpen(candidates.shops[s].shop, access)) continue;
    const ClassPurchase plan = shopPlan(candidates.shops[s], bars);
    // On equal scores the shop that comes first among the candidates stays.
    if (!best || plan.score < best->score) best = plan;
  }
  return best;
}

void addPurchase(ItemCounts& counts, const ClassPurchase& purchase) {
  for (std::size_t i = 0; i < purchase.lineCount; ++i)
    counts[purchase.lines[i].item] += purchase.lines[i].units;
}

std::vector<ShoppingLine> shoppingLinesOf(const ItemCounts& counts) {
  std::vector<ShoppingLine> lines;
  for (std::size_t i = 0; i < FOUNDRY_ITEMS.size(); ++i) {
    if (!(counts[i] > 0)) continue;
    const FoundryItem& item = FOUNDRY_ITEMS[i];
    lines.push_back({item.shopId, item.id, counts[i], std::ceil(counts[i] / item.stock),
                     counts[i] * item.basePrice, static_cast<double>(item.restockSeconds)});
  }
  return lines;
}

double visitTotal(const ItemCounts& counts) {
  std::array<double, FOUNDRY_SHOPS.size()> busiest{};
  for (std::size_t i = 0; i < FOUNDRY_ITEMS.size(); ++i) {
    if (counts[i] > 0) {
      const double visits = std::ceil(counts[i] / FOUNDRY_ITEMS[i].stock);
      // One visit can draw on the stock of several items, so a shop counts its largest figure, not
      // the sum. Items needing 3 and 5 visits at one shop and 2 at another make 7.
      busiest[ITEM_PLACES[i].shop] = std::max(busiest[ITEM_PLACES[i].shop], visits);
    }
  }
  double total = 0;
  for (double visits : busiest) total += visits;
  return total;
}

}  // namespace detail

std::optional<PurchasePlan> allocateClass(std::string_view metal, DemandClass demandClass, double bars,
                                          const UnlockOptions& options) {
  // An unknown metal name becomes METALS.size(), which allocate refuses, so the caller gets
  // nullopt.
  const std::optional<detail::ClassPurchase> purchase = detail::allocate(
      metalIndex(metal).value_or(METALS.size()), demandClass, bars, detail::shopAccess(options));
  if (!purchase) return std::nullopt;
  PurchasePlan plan;
  plan.shopId = FOUNDRY_SHOPS[purchase->shop].id;
  for (std::size_t i = 0; i < purchase->lineCount; ++i) {
    plan.lines.push_back({FOUNDRY_ITEMS[purchase->lines[i].item], purchase->lines[i].units});
  }
  plan.visits = purchase->visits;
  plan.fillCost = purchase->fillCost;
  plan.score = purchase->score;
  plan.overshootBars = purchase->overshootBars;
  return plan;
}

// Merges by item id, so an item already listed keeps its place and a new one goes to the end.
void addCount(std::vector<PurchaseLine>& counts, const FoundryItem& item, double count) {
  for (PurchaseLine& line : counts) {
    if (line.item.id == item.id) {
      line.count += count;
      return;
    }
  }
  counts.push_back({item, count});
}

double shopVisitTotal(const std::vector<ShoppingLine>& lines) {
  std::vector<std::pair<std::string_view, double>> largest;
  for (const ShoppingLine& line : lines) {
    // Applies the same rule as visitTotal to finished lines, which may come in any order because
    // shops are looked up by id.
    auto it =
        std::find_if(largest.begin(), largest.end(), [&](const auto& e) { return e.first == line.shopId; });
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
