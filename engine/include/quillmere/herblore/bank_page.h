#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/compute.h"

namespace quillmere::herblore {

// The "Load an example" bank of the Bank export tab.
inline constexpr std::string_view EXAMPLE_BANK =
    "207\tGrimy ranarr weed\t87\n"
    "3051\tGrimy snapdragon\t40\n"
    "217\tGrimy dwarf weed\t51\n"
    "205\tGrimy harralander\t130\n"
    "5295\tRanarr seed\t60\n"
    "5300\tSnapdragon seed\t24\n"
    "5304\tTorstol seed\t12\n"
    "97\tHarralander potion (unf)\t24\n"
    "269\tTorstol\t31\n"
    "30007\tAga paste\t9276\n"
    "30009\tLye paste\t6410\n"
    "231\tSnape grass\t229\n"
    "995\tCoins\t1499195";

// Everything the Bank XP page and the Bank export tab print, from one compute
// result: the pages lay these texts out and format nothing themselves.

struct BankItemCounts {
  std::string herbItems;                         // "9 herb items"
  std::optional<std::string> pasteStacks;        // "2 paste stacks", only with paste
  std::string ignored;                           // "2 non-herb items ignored"
  std::optional<std::string> capped;             // only when a quantity was past the largest stack
  std::optional<std::string> unrecognizedLine;   // "7 herb-like items not recognized:"
  std::optional<std::string> unrecognizedNames;  // the first six, then "…"

  static constexpr auto fields() {
    using R = BankItemCounts;
    return fieldList(field("herbItems", &R::herbItems), field("pasteStacks", &R::pasteStacks),
                     field("ignored", &R::ignored), field("capped", &R::capped),
                     field("unrecognizedLine", &R::unrecognizedLine),
                     field("unrecognizedNames", &R::unrecognizedNames));
  }
};

// The counts of a fresh parse of the export, for the Bank export tab.
BankItemCounts bankItemCounts(std::string_view bankText);

struct BankBreakdownRow {
  std::string potionId;
  std::string potionName;
  std::string herbName;
  std::string units;
  std::string xp;
  std::optional<std::string> shortText;  // "short 410 snape grass", only when limited by secondaries

  static constexpr auto fields() {
    using R = BankBreakdownRow;
    return fieldList(field("potionId", &R::potionId), field("potionName", &R::potionName),
                     field("herbName", &R::herbName), field("units", &R::units), field("xp", &R::xp),
                     field("shortText", &R::shortText));
  }
};

struct PasteTile {
  PasteColour colour = PasteColour::Mox;
  std::string label;    // "Mox"
  std::string amount;   // the pool, "9,276"
  std::string sources;  // "0 from herbs · 9,276 in bank"

  static constexpr auto fields() {
    using R = PasteTile;
    return fieldList(field("colour", &R::colour), field("label", &R::label), field("amount", &R::amount),
                     field("sources", &R::sources));
  }
};

struct RecipeLine {
  std::string name;
  std::string count;  // "×405"

  static constexpr auto fields() {
    return fieldList(field("name", &RecipeLine::name), field("count", &RecipeLine::count));
  }
};

struct MixologyXpLines {
  std::string refiningLabel;  // "Refining · 0 leftover herbs"
  std::string refiningXp;
  std::string deliveryXp;
  std::string speedupXp;
  std::string totalXp;

  static constexpr auto fields() {
    using R = MixologyXpLines;
    return fieldList(field("refiningLabel", &R::refiningLabel), field("refiningXp", &R::refiningXp),
                     field("deliveryXp", &R::deliveryXp), field("speedupXp", &R::speedupXp),
                     field("totalXp", &R::totalXp));
  }
};

struct BankPageTexts {
  std::string grandTotal;
  std::string potionXp;
  std::string mixologyXp;
  // The share bar, present when the grand total is above 0: the potions'
  // percent and the tooltips in whole percents ("Potions 48%", "Mixology 52%").
  std::optional<double> potionShare;
  std::string potionShareLabel;
  std::string mixologyShareLabel;

  BankItemCounts counts;
  // Potions made, most XP first; when limited by secondaries, then the best
  // potions that could make none, so that each shortage is shown.
  std::vector<BankBreakdownRow> breakdown;
  std::optional<std::string> leftoverLine;  // "2 herbs → Mixology (…)"

  std::array<PasteTile, 3> pasteTiles;
  bool pastePoolEmpty = true;
  std::optional<MixologyXpLines> mixologyLines;  // when not locked and the pool holds paste
  std::vector<RecipeLine> recipeMix;             // most used first

  static constexpr auto fields() {
    using R = BankPageTexts;
    return fieldList(field("grandTotal", &R::grandTotal), field("potionXp", &R::potionXp),
                     field("mixologyXp", &R::mixologyXp), field("potionShare", &R::potionShare),
                     field("potionShareLabel", &R::potionShareLabel),
                     field("mixologyShareLabel", &R::mixologyShareLabel), field("counts", &R::counts),
                     field("breakdown", &R::breakdown), field("leftoverLine", &R::leftoverLine),
                     field("pasteTiles", &R::pasteTiles), field("pastePoolEmpty", &R::pastePoolEmpty),
                     field("mixologyLines", &R::mixologyLines), field("recipeMix", &R::recipeMix));
  }
};

BankPageTexts bankPageTexts(const ComputeResult& result);

// The Bank XP page's result: the figures of `compute` and their texts.
struct BankPage {
  ComputeResult result;
  BankPageTexts texts;

  static constexpr auto fields() {
    return fieldList(field("result", &BankPage::result), field("texts", &BankPage::texts));
  }
};

BankPage computeBankPage(std::string_view bankText, const BankSettings& settings);

// The goal area of the total card: the player's XP is taken as the start of
// the Herblore level, and the banked XP counts toward the target level.
struct BankGoal {
  bool shown = false;          // the target is above the Herblore level
  std::string heading;         // "Goal: level 70 → 71"
  std::string remaining;       // "1,234 XP to go" or "Target reached! 🎉"
  double progressPercent = 0;  // 0..100
  std::string summary;         // "Banked XP takes you to level 72, with …"
  std::string hintBefore;      // without a goal: the hint around its bold words
  std::string hintEmphasis;
  std::string hintAfter;

  static constexpr auto fields() {
    using R = BankGoal;
    return fieldList(field("shown", &R::shown), field("heading", &R::heading),
                     field("remaining", &R::remaining), field("progressPercent", &R::progressPercent),
                     field("summary", &R::summary), field("hintBefore", &R::hintBefore),
                     field("hintEmphasis", &R::hintEmphasis), field("hintAfter", &R::hintAfter));
  }
};

// Levels are floored and clamped to 1..99 (99 when unreadable).
BankGoal bankGoal(double grandTotal, double herbloreLevel, double targetLevel);

}  // namespace quillmere::herblore
