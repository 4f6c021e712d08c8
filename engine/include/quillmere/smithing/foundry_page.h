#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/smithing/foundry_planner.h"
#include "quillmere/smithing/page_text.h"
#include "quillmere/smithing/settings.h"

namespace quillmere::smithing {

struct SummaryTile {
  std::string label;
  std::string value;
  std::optional<std::string> hint;
};

// The summary card: either the target-reached texts, or the plan's totals.
struct FoundrySummary {
  std::optional<std::string> targetReachedTitle;  // "You're already there: level 80 meets a target of 70."
  std::optional<std::string> targetReachedLine;
  std::string heading;  // "Giants' Foundry plan · level 15 → 70"
  std::string xp;       // the total XP, in large type
  std::string xpLine;   // "Smithing XP from selected strategies · 735,216 XP needed"
  std::vector<SummaryTile> tiles;
  bool netNegative = false;
  std::optional<MarkedText> minimumLevelFooter;
  std::optional<MarkedText> reselectionFooter;  // in the error colour
  std::optional<MarkedText> noPickFooter;
};

// A strategy row as printed.
struct StrategyRowView {
  StrategyRow row;
  std::string label;                     // "Bronze + Iron 9:19"
  std::string scoreLine;                 // "score 21"
  std::string narrowLine;                // " · 4,080 xp/sword · 0.2h play + 0.1h shop", narrow screens only
  std::optional<std::string> hintBadge;  // the missing-unlock hint of a row without supply
  std::string selectLabel;               // "Use Bronze + Iron 9:19 for levels 15 to 30"
  std::string quality;
  std::string xpPerSword;
  std::string swords;
  std::string hours;         // formatTotalHours
  std::string hoursTooltip;  // formatHoursSplit
  std::string materialGp;
  std::string commissionGp;
  std::string netGp;        // signed
  std::string netGpPerXp;   // signed, two decimals
  bool degenerate = false;  // quality 0 or less
  bool negative = false;    // net gp below 0
  bool picked = false;
};

struct StrategyBandView {
  FoundryBand band;
  std::string range;  // "15 to 30"
  std::optional<std::string> grogBadge;
  std::optional<std::string> pickLabel;  // the usable pick's alloy label
  bool needsReselection = false;         // the pick is a row without supply
  std::optional<std::string> reselectionWarning;
  std::vector<StrategyRowView> rows;  // in the chosen sort order
  std::optional<std::string> pickPrompt;
  // The sourceable row with the highest net gp: "Use best net for every band" picks it.
  std::optional<std::string> bestNetAlloyId;
};

struct StrategyCard {
  std::optional<std::string> degenerateWarning;
  std::vector<StrategyBandView> bands;
};

// A shopping line as printed; its figures are in the plan's shopping lines.
struct ShopLineView {
  std::string_view itemId;
  std::string item;  // the item's name
  std::string count;
  std::string visits;
  std::string gp;
  std::string restock;  // formatDuration of the restock seconds
};

struct ShopBlock {
  std::string_view shopId;
  std::string name;
  std::optional<std::string> location;
  std::optional<std::string> tierCBadge;
  std::string visits;  // "4 visits": the busiest line
  std::optional<std::string> bankLine;
  std::vector<ShopLineView> lines;
};

struct ShoppingBandView {
  std::string_view key;
  std::string heading;   // "Level 15 to 30"
  std::string pickLine;  // "Bronze + Iron 9:19 · 3 swords"
  std::optional<std::string> nothingToBuy;
  std::vector<ShopBlock> shops;
};

struct TotalLine {
  std::string label;
  std::string value;
  bool bold = false;
  bool negative = false;  // in the error colour
};

struct ShoppingCard {
  std::optional<std::string> emptyText;  // nothing else shows with it
  std::vector<ShoppingBandView> bands;
  std::optional<std::vector<ShopBlock>> aggregate;  // with more than one picked band
  std::optional<std::string> leftoverLine;
  std::vector<TotalLine> totals;
  std::string visitsNote;
};

// Everything the Giants' Foundry page shows, from one settings record.
struct FoundryPagePlan {
  FoundryPlanResult result;
  std::vector<std::string> invalidSelections;
  double currentXp = 0;
  int currentLevel = 1;
  int targetLevel = 1;
  int mouldScore = 0;
  bool targetReached = false;
  FoundrySummary summary;
  std::optional<StrategyCard> strategy;  // only while there are bands
  std::optional<ShoppingCard> shopping;  // likewise
  ExplanatoryText explanatory;
};

FoundryPagePlan calculateFoundryPagePlan(const SmithingSettings& settings);

// "Play time assumes roughly 14 swords per hour." at the rate of the picks.
std::string playRateSentence(const FoundryTotals& totals);

ExplanatoryText foundryExplanatoryText(const FoundryTotals& totals);

}  // namespace quillmere::smithing
