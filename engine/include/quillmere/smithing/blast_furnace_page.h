#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillmere/smithing/blast_furnace.h"
#include "quillmere/smithing/page_text.h"
#include "quillmere/smithing/settings.h"

namespace quillmere::smithing {

// A rate-table row as printed: every figure formatted, "—" where nothing applies.
struct BlastFurnaceRowTexts {
  std::string xpPerBar;                         // "22.5 xp/bar"
  std::optional<std::string> gauntletsBadge;    // "gauntlets" / "no gauntlets", bars with a gauntlets XP
  std::optional<std::string> levelBadge;        // outlined "level 40" while locked
  std::optional<std::string> reselectionBadge;  // "needs re-selection" when the pick is locked
  std::string selectLabel;                      // "Smelt Gold bar"
  std::string barsPerHour;
  std::string xpPerHour;
  std::string totalGpPerHour;
  std::string gpPerXp;
  std::string hours;
  std::string totalGp;

  static constexpr auto fields() {
    return fieldList(field("xpPerBar", &BlastFurnaceRowTexts::xpPerBar),
                     field("gauntletsBadge", &BlastFurnaceRowTexts::gauntletsBadge),
                     field("levelBadge", &BlastFurnaceRowTexts::levelBadge),
                     field("reselectionBadge", &BlastFurnaceRowTexts::reselectionBadge),
                     field("selectLabel", &BlastFurnaceRowTexts::selectLabel),
                     field("barsPerHour", &BlastFurnaceRowTexts::barsPerHour),
                     field("xpPerHour", &BlastFurnaceRowTexts::xpPerHour),
                     field("totalGpPerHour", &BlastFurnaceRowTexts::totalGpPerHour),
                     field("gpPerXp", &BlastFurnaceRowTexts::gpPerXp),
                     field("hours", &BlastFurnaceRowTexts::hours),
                     field("totalGp", &BlastFurnaceRowTexts::totalGp));
  }
};

struct BlastFurnaceRow {
  BlastFurnaceBar bar;
  BlastFurnaceRates rates;
  BlastFurnacePlan plan;
  bool eligible = false;  // the current level reaches the bar's level
  bool selected = false;
  bool locked = false;  // cannot be picked
  bool stale = false;   // picked but locked
  bool reached = false;
  double totalGpPerHour = 0;      // ore, coffer and foreman
  std::optional<double> gpPerXp;  // none while the bar earns no XP
  BlastFurnaceRowTexts texts;

  static constexpr auto fields() {
    return fieldList(field("bar", &BlastFurnaceRow::bar), field("rates", &BlastFurnaceRow::rates),
                     field("plan", &BlastFurnaceRow::plan), field("eligible", &BlastFurnaceRow::eligible),
                     field("selected", &BlastFurnaceRow::selected), field("locked", &BlastFurnaceRow::locked),
                     field("stale", &BlastFurnaceRow::stale), field("reached", &BlastFurnaceRow::reached),
                     field("totalGpPerHour", &BlastFurnaceRow::totalGpPerHour),
                     field("gpPerXp", &BlastFurnaceRow::gpPerXp), field("texts", &BlastFurnaceRow::texts));
  }
};

struct BlastFurnaceOreLine {
  BlastFurnaceOreCount ore;
  double worlds = 0;  // fresh-stock hops
  std::string buy;
  std::string worldsText;
  std::string gp;

  static constexpr auto fields() {
    return fieldList(field("ore", &BlastFurnaceOreLine::ore), field("worlds", &BlastFurnaceOreLine::worlds),
                     field("buy", &BlastFurnaceOreLine::buy),
                     field("worldsText", &BlastFurnaceOreLine::worldsText),
                     field("gp", &BlastFurnaceOreLine::gp));
  }
};

struct CostLine {
  std::string label;
  std::optional<std::string> note;  // muted, after the label
  std::string amount;               // "1,470,450 gp"
  bool total = false;               // printed in bold

  static constexpr auto fields() {
    return fieldList(field("label", &CostLine::label), field("note", &CostLine::note),
                     field("amount", &CostLine::amount), field("total", &CostLine::total));
  }
};

struct BlastFurnaceShoppingList {
  std::string heading;  // the bar's name
  std::string summary;  // "58,818 bars · 20.3 h → level 70"
  std::vector<BlastFurnaceOreLine> ores;
  std::string stockLine;
  std::vector<CostLine> costLines;
  std::string footer;

  static constexpr auto fields() {
    return fieldList(field("heading", &BlastFurnaceShoppingList::heading),
                     field("summary", &BlastFurnaceShoppingList::summary),
                     field("ores", &BlastFurnaceShoppingList::ores),
                     field("stockLine", &BlastFurnaceShoppingList::stockLine),
                     field("costLines", &BlastFurnaceShoppingList::costLines),
                     field("footer", &BlastFurnaceShoppingList::footer));
  }
};

// The ore shopping list card: exactly one of the texts or the list applies,
// except that the base line goes with the reached text and the list.
struct BlastFurnaceDetail {
  std::optional<std::string> noPickText;
  std::optional<std::string> lockedWarning;
  std::optional<std::string> baseLine;
  std::optional<std::string> targetReachedText;
  std::optional<BlastFurnaceShoppingList> shoppingList;

  static constexpr auto fields() {
    return fieldList(field("noPickText", &BlastFurnaceDetail::noPickText),
                     field("lockedWarning", &BlastFurnaceDetail::lockedWarning),
                     field("baseLine", &BlastFurnaceDetail::baseLine),
                     field("targetReachedText", &BlastFurnaceDetail::targetReachedText),
                     field("shoppingList", &BlastFurnaceDetail::shoppingList));
  }
};

// Everything the Blast Furnace page shows, from one settings record.
struct BlastFurnacePagePlan {
  std::vector<BlastFurnaceRow> rows;  // by XP per hour, highest first
  int currentLevel = 1;
  int targetLevel = 1;
  int penaltyPercent = DEFAULT_PENALTY;
  int foremanGpPerHour = 0;
  std::string penaltyLabel;  // "Ironman penalty: 20% · edit"
  std::optional<std::string> targetReachedBanner;
  BlastFurnaceDetail detail;
  ExplanatoryText explanatory;

  static constexpr auto fields() {
    return fieldList(field("rows", &BlastFurnacePagePlan::rows),
                     field("currentLevel", &BlastFurnacePagePlan::currentLevel),
                     field("targetLevel", &BlastFurnacePagePlan::targetLevel),
                     field("penaltyPercent", &BlastFurnacePagePlan::penaltyPercent),
                     field("foremanGpPerHour", &BlastFurnacePagePlan::foremanGpPerHour),
                     field("penaltyLabel", &BlastFurnacePagePlan::penaltyLabel),
                     field("targetReachedBanner", &BlastFurnacePagePlan::targetReachedBanner),
                     field("detail", &BlastFurnacePagePlan::detail),
                     field("explanatory", &BlastFurnacePagePlan::explanatory));
  }
};

BlastFurnacePagePlan calculateBlastFurnacePagePlan(const SmithingSettings& settings);

// The Blast Furnace options of the settings at the current level.
BlastFurnaceOptions blastFurnaceOptions(const SmithingSettings& settings);

ExplanatoryText blastFurnaceExplanatoryText();

}  // namespace quillmere::smithing
