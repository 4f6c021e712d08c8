/*
 * Turns strategy rows into display text, shop groups, scores and orderings. The functions work
 * from their arguments alone and share no state. bestNetRow returns a pointer into the caller's
 * vector, so that vector must outlive the pointer and not reallocate, while the others return
 * values of their own.
 */
#include "quillmere/smithing/foundry_rows.h"

#include "quillmere/core/format.h"
#include "quillmere/core/sort_by.h"

namespace quillmere::smithing {

std::string formatHoursSplit(const StrategyRow& row) {
  const std::string shop =
      row.shoppingHours ? formatNumber(*row.shoppingHours, 1) + "h" : std::string(EM_DASH);
  return formatNumber(row.hours, 1) + "h play + " + shop + " shop";
}

std::string formatTotalHours(const StrategyRow& row) {
  if (row.totalHours) return formatNumber(*row.totalHours, 1);
  return formatNumber(row.hours, 1) + " + " + std::string(EM_DASH);
}

std::vector<ShopGroup> groupByShop(const std::vector<ShoppingLine>& lines) {
  std::vector<ShopGroup> groups;
  for (const ShoppingLine& line : lines) {
    // Only neighbouring lines merge: shops A, A, B, A give three groups. One group per shop
    // therefore needs lines already ordered by shop.
    if (groups.empty() || groups.back().shopId != line.shopId) groups.push_back({line.shopId, {}});
    groups.back().lines.push_back(line);
  }
  return groups;
}

double strategyXpPerHour(const StrategyRow& row) {
  return row.xpPerSword * swordsPerHourForScore(row.alloy.score);
}

double bandNetGp(const StrategyRow& row) { return row.netGp * row.swords; }

const StrategyRow* bestNetRow(const std::vector<StrategyRow>& rows) {
  const StrategyRow* best = nullptr;
  for (const StrategyRow& row : rows) {
    // The strict comparison keeps the earliest of equal rows. A loss can still win, and null comes
    // back when no row has supplyOk.
    if (row.supplyOk && (best == nullptr || bandNetGp(row) > bandNetGp(*best))) best = &row;
  }
  return best;
}

std::vector<StrategyRow> sortRows(const std::vector<StrategyRow>& rows, std::string_view sortId) {
  std::vector<StrategyRow> sorted = rows;
  if (sortId == "netGp") {
    stableSortBy(sorted, SortOrder::Descending, [](const StrategyRow& row) { return row.netGp; });
  } else if (sortId == "xpPerHour") {
    stableSortBy(sorted, SortOrder::Descending, strategyXpPerHour);
  } else {
    // Also the order for an unrecognised sortId.
    stableSortBy(sorted, SortOrder::Ascending,
                 [](const StrategyRow& row) { return row.materialGp * row.swords; });
  }
  return sorted;
}

}  // namespace quillmere::smithing
