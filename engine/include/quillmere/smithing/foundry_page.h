#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/smithing/foundry_chart.h"
#include "quillmere/smithing/foundry_planner.h"
#include "quillmere/smithing/page_text.h"
#include "quillmere/smithing/settings.h"

namespace quillmere::smithing {

struct SummaryTile {
  std::string label;
  std::string value;
  std::optional<std::string> hint;

  static constexpr auto fields() {
    return fieldList(field("label", &SummaryTile::label), field("value", &SummaryTile::value),
                     field("hint", &SummaryTile::hint));
  }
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

  static constexpr auto fields() {
    return fieldList(field("targetReachedTitle", &FoundrySummary::targetReachedTitle),
                     field("targetReachedLine", &FoundrySummary::targetReachedLine),
                     field("heading", &FoundrySummary::heading), field("xp", &FoundrySummary::xp),
                     field("xpLine", &FoundrySummary::xpLine), field("tiles", &FoundrySummary::tiles),
                     field("netNegative", &FoundrySummary::netNegative),
                     field("minimumLevelFooter", &FoundrySummary::minimumLevelFooter),
                     field("reselectionFooter", &FoundrySummary::reselectionFooter),
                     field("noPickFooter", &FoundrySummary::noPickFooter));
  }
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
  std::string bandNetGp;    // signed: net gp over the whole band
  bool degenerate = false;  // quality 0 or less
  bool negative = false;    // net gp below 0
  bool picked = false;

  static constexpr auto fields() {
    return fieldList(
        field("row", &StrategyRowView::row), field("label", &StrategyRowView::label),
        field("scoreLine", &StrategyRowView::scoreLine), field("narrowLine", &StrategyRowView::narrowLine),
        field("hintBadge", &StrategyRowView::hintBadge), field("selectLabel", &StrategyRowView::selectLabel),
        field("quality", &StrategyRowView::quality), field("xpPerSword", &StrategyRowView::xpPerSword),
        field("swords", &StrategyRowView::swords), field("hours", &StrategyRowView::hours),
        field("hoursTooltip", &StrategyRowView::hoursTooltip),
        field("materialGp", &StrategyRowView::materialGp),
        field("commissionGp", &StrategyRowView::commissionGp), field("netGp", &StrategyRowView::netGp),
        field("netGpPerXp", &StrategyRowView::netGpPerXp), field("bandNetGp", &StrategyRowView::bandNetGp),
        field("degenerate", &StrategyRowView::degenerate), field("negative", &StrategyRowView::negative),
        field("picked", &StrategyRowView::picked));
  }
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
  // The sourceable row that nets the most over the band: "Use best net for every band" picks it.
  std::optional<std::string> bestNetAlloyId;

  static constexpr auto fields() {
    return fieldList(
        field("band", &StrategyBandView::band), field("range", &StrategyBandView::range),
        field("grogBadge", &StrategyBandView::grogBadge), field("pickLabel", &StrategyBandView::pickLabel),
        field("needsReselection", &StrategyBandView::needsReselection),
        field("reselectionWarning", &StrategyBandView::reselectionWarning),
        field("rows", &StrategyBandView::rows), field("pickPrompt", &StrategyBandView::pickPrompt),
        field("bestNetAlloyId", &StrategyBandView::bestNetAlloyId));
  }
};

struct StrategyCard {
  std::optional<std::string> degenerateWarning;
  std::vector<StrategyBandView> bands;

  static constexpr auto fields() {
    return fieldList(field("degenerateWarning", &StrategyCard::degenerateWarning),
                     field("bands", &StrategyCard::bands));
  }
};

// A shopping line as printed; its figures are in the plan's shopping lines.
struct ShopLineView {
  std::string_view itemId;
  std::string item;  // the item's name
  std::string count;
  std::string visits;
  std::string gp;
  std::string restock;  // formatDuration of the restock seconds

  static constexpr auto fields() {
    return fieldList(field("itemId", &ShopLineView::itemId), field("item", &ShopLineView::item),
                     field("count", &ShopLineView::count), field("visits", &ShopLineView::visits),
                     field("gp", &ShopLineView::gp), field("restock", &ShopLineView::restock));
  }
};

struct ShopBlock {
  std::string_view shopId;
  std::string name;
  std::optional<std::string> location;
  std::optional<std::string> tierCBadge;
  std::string visits;  // "4 visits": the busiest line
  std::optional<std::string> bankLine;
  std::vector<ShopLineView> lines;

  static constexpr auto fields() {
    return fieldList(field("shopId", &ShopBlock::shopId), field("name", &ShopBlock::name),
                     field("location", &ShopBlock::location), field("tierCBadge", &ShopBlock::tierCBadge),
                     field("visits", &ShopBlock::visits), field("bankLine", &ShopBlock::bankLine),
                     field("lines", &ShopBlock::lines));
  }
};

struct ShoppingBandView {
  std::string_view key;
  std::string heading;   // "Level 15 to 30"
  std::string pickLine;  // "Bronze + Iron 9:19 · 3 swords"
  std::optional<std::string> nothingToBuy;
  std::vector<ShopBlock> shops;

  static constexpr auto fields() {
    return fieldList(field("key", &ShoppingBandView::key), field("heading", &ShoppingBandView::heading),
                     field("pickLine", &ShoppingBandView::pickLine),
                     field("nothingToBuy", &ShoppingBandView::nothingToBuy),
                     field("shops", &ShoppingBandView::shops));
  }
};

struct TotalLine {
  std::string label;
  std::string value;
  bool bold = false;
  bool signedValue = false;  // coloured by its sign: the error colour below 0, else the primary colour
  bool negative = false;

  static constexpr auto fields() {
    return fieldList(field("label", &TotalLine::label), field("value", &TotalLine::value),
                     field("bold", &TotalLine::bold), field("signedValue", &TotalLine::signedValue),
                     field("negative", &TotalLine::negative));
  }
};

struct ShoppingCard {
  std::optional<std::string> emptyText;  // nothing else shows with it
  std::vector<ShoppingBandView> bands;
  std::optional<std::vector<ShopBlock>> aggregate;  // with more than one picked band
  std::optional<std::string> leftoverLine;
  std::vector<TotalLine> totals;
  std::string visitsNote;

  static constexpr auto fields() {
    return fieldList(field("emptyText", &ShoppingCard::emptyText), field("bands", &ShoppingCard::bands),
                     field("aggregate", &ShoppingCard::aggregate),
                     field("leftoverLine", &ShoppingCard::leftoverLine),
                     field("totals", &ShoppingCard::totals), field("visitsNote", &ShoppingCard::visitsNote));
  }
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
  FoundryChart chart;  // from the same plan, so the page never computes it twice

  static constexpr auto fields() {
    return fieldList(
        field("result", &FoundryPagePlan::result),
        field("invalidSelections", &FoundryPagePlan::invalidSelections),
        field("currentXp", &FoundryPagePlan::currentXp),
        field("currentLevel", &FoundryPagePlan::currentLevel),
        field("targetLevel", &FoundryPagePlan::targetLevel),
        field("mouldScore", &FoundryPagePlan::mouldScore),
        field("targetReached", &FoundryPagePlan::targetReached), field("summary", &FoundryPagePlan::summary),
        field("strategy", &FoundryPagePlan::strategy), field("shopping", &FoundryPagePlan::shopping),
        field("explanatory", &FoundryPagePlan::explanatory), field("chart", &FoundryPagePlan::chart));
  }
};

FoundryPagePlan calculateFoundryPagePlan(const SmithingSettings& settings);

ExplanatoryText foundryExplanatoryText();

}  // namespace quillmere::smithing
