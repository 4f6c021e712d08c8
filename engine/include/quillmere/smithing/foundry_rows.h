#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quillmere/smithing/foundry_planner.h"

namespace quillmere::smithing {

// "12.3h play + 1.5h shop", or "12.3h play + — shop" without shopping hours.
std::string formatHoursSplit(const StrategyRow& row);

// "13.8", or "12.3 + —" without a total.
std::string formatTotalHours(const StrategyRow& row);

struct ShopGroup {
  std::string_view shopId;
  std::vector<ShoppingLine> lines;
};

// Consecutive lines of one shop grouped, in order; a shop that comes back
// after another starts a new group.
std::vector<ShopGroup> groupByShop(const std::vector<ShoppingLine>& lines);

// The XP per hour a row earns: XP per sword × swords per hour of its score.
double strategyXpPerHour(const StrategyRow& row);

// The gp a row nets over its whole band: net gp per sword × the swords the
// band needs.
double bandNetGp(const StrategyRow& row);

// The sourceable row that nets the most over its band, the first of equals;
// none without a sourceable row. Comparing per sword would favour alloys
// whose swords give more XP, so fewer of them fill the band.
const StrategyRow* bestNetRow(const std::vector<StrategyRow>& rows);

// A sorted copy: "netGp" by net gp per sword and "xpPerHour" by XP per hour,
// highest first; "totalCost" (and any other id) by material gp per sword ×
// swords, lowest first. Equal keys keep their order.
std::vector<StrategyRow> sortRows(const std::vector<StrategyRow>& rows, std::string_view sortId);

}  // namespace quillmere::smithing
