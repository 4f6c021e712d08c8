/*
 * Turns a bank computation into the formatted text of the bank page, and separately works out
 * progress toward a target level. computeBankPage runs the computation and hands its result to
 * bankPageTexts, which fills totals, item counts, potion rows, paste tiles and recipe lines.
 * Sections that do not apply keep their defaults. bankGoal takes plain numbers, so it can be
 * called again for a new target without parsing the bank.
 */
#include "quillmere/herblore/bank_page.h"

#include <algorithm>
#include <cmath>

#include "quillmere/core/clamp.h"
#include "quillmere/core/format.h"
#include "quillmere/core/sort_by.h"
#include "quillmere/core/xp.h"
#include "quillmere/herblore/labels.h"

namespace quillmere::herblore {
namespace {

bool isPaste(ItemKind kind) {
  return kind == ItemKind::Mox || kind == ItemKind::Aga || kind == ItemKind::Lye;
}

BankItemCounts itemCounts(const ParseResult& parse) {
  // Counts stacks, not quantities: one stack of 500 paste adds 1. The remaining recognised items
  // are reported as herb items, so a new item kind lands there unless isPaste covers it.
  const auto pasteStacks = static_cast<double>(std::count_if(
      parse.items.begin(), parse.items.end(), [](const BankItem& item) { return isPaste(item.cls.kind); }));
  BankItemCounts counts;
  counts.herbItems = herbItemsBadge(static_cast<double>(parse.items.size()) - pasteStacks);
  if (pasteStacks > 0) counts.pasteStacks = pasteStacksBadge(pasteStacks);
  counts.ignored = ignoredItemsLabel(parse.ignoredCount);
  if (parse.cappedCount > 0) counts.capped = cappedQuantitiesLabel(parse.cappedCount);
  if (!parse.unrecognizedHerbish.empty()) {
    counts.unrecognizedLine = unrecognizedHerbishLine(static_cast<double>(parse.unrecognizedHerbish.size()));
    counts.unrecognizedNames = unrecognizedHerbishNames(parse.unrecognizedHerbish);
  }
  return counts;
}

// The rows point into potions.results while sorting, which avoids copying entries; the text is
// copied out before returning.
std::vector<BankBreakdownRow> breakdownRows(const PotionXpResult& potions) {
  std::vector<const PotionXpEntry*> made;
  for (const PotionXpEntry& entry : potions.results) {
    // A potion that is short of its secondary is kept even when none was made, so the shortage
    // stays visible. Its XP is 0, which sorts it to the end.
    if ((entry.chosen && entry.units > 0) || !entry.shortText.empty()) made.push_back(&entry);
  }
  // The sort is stable, so potions with equal XP stay in table order.
  stableSortBy(made, SortOrder::Descending, [](const PotionXpEntry* entry) { return entry->xp; });
  std::vector<BankBreakdownRow> rows;
  rows.reserve(made.size());
  for (const PotionXpEntry* entry : made) {
    const Herb* herb = findHerb(entry->potion->herbId);
    rows.push_back({std::string(entry->potion->id), std::string(entry->potion->name),
                    std::string(herb == nullptr ? entry->potion->herbId : herb->name),
                    formatNumber(entry->units), formatInteger(entry->xp),
                    entry->shortText.empty() ? std::nullopt : std::optional(entry->shortText)});
  }
  return rows;
}

std::vector<RecipeLine> recipeMix(const MixologyResult& mix) {
  std::vector<const RecipeUse*> uses;
  // Pointers to the elements of mix are collected, so the loop has to bind by reference; a copy
  // would be gone after each pass.
  for (const RecipeUse& use : mix.recipeUsage) uses.push_back(&use);
  stableSortBy(uses, SortOrder::Descending, [](const RecipeUse* use) { return use->count; });
  std::vector<RecipeLine> lines;
  for (const RecipeUse* use : uses)
    lines.push_back({std::string(use->recipe->name), recipeCountLabel(use->count)});
  return lines;
}

}  // namespace

BankItemCounts bankItemCounts(std::string_view bankText) { return itemCounts(parseBank(bankText)); }

BankPageTexts bankPageTexts(const ComputeResult& result) {
  BankPageTexts texts;
  texts.grandTotal = formatInteger(result.grandTotal);
  texts.potionXp = formatInteger(result.potionXp);
  texts.mixologyXp = formatInteger(result.mixologyXp);
  // Without any XP there is nothing to divide by, so the shares stay unset. With 300 potion XP out
  // of 1,200 they are 25% and 75%.
  if (result.grandTotal > 0) {
    const double potionShare = result.potionXp / result.grandTotal * 100;
    texts.potionShare = potionShare;
    texts.potionShareLabel = "Potions " + formatInteger(potionShare) + "%";
    texts.mixologyShareLabel = "Mixology " + formatInteger(100 - potionShare) + "%";
  }

  texts.counts = itemCounts(result.parse);
  texts.breakdown = breakdownRows(result.potions);
  const HerbUnits& leftover = result.allocation.leftoverUnitsByHerb;
  if (!leftover.empty()) texts.leftoverLine = leftoverHerbsLine(leftover);

  const MixologyResult& mix = result.mixology;
  constexpr PasteColour COLOURS[] = {PasteColour::Mox, PasteColour::Aga, PasteColour::Lye};
  // A tile's position follows COLOURS, and the bound of 3 has to match both that array and
  // pasteTiles.
  for (std::size_t i = 0; i < 3; ++i) {
    const PasteColour colour = COLOURS[i];
    texts.pasteTiles[i] = {colour, capitalize(pasteColourKey(colour)), formatInteger(mix.paste[colour]),
                           pasteSourcesLine(mix.pasteFromHerbs[colour], mix.pasteOnHand[colour])};
  }
  texts.pastePoolEmpty = mix.paste.mox + mix.paste.aga + mix.paste.lye == 0;
  // The Mixology breakdown needs both access and paste. The tiles above are filled either way, so
  // a locked result still shows its paste.
  if (!mix.locked && !texts.pastePoolEmpty) {
    texts.mixologyLines = MixologyXpLines{refiningLabel(mix.leftoverHerbUnits), formatInteger(mix.refiningXp),
                                          formatInteger(mix.deliveryXp), formatInteger(mix.speedupXp),
                                          formatInteger(mix.totalXp)};
    texts.recipeMix = recipeMix(mix);
  }
  return texts;
}

BankPage computeBankPage(std::string_view bankText, const BankSettings& settings) {
  BankPage page{compute(bankText, settings), {}};
  // Reads the result already stored in the page, so the computation must come first.
  page.texts = bankPageTexts(page.result);
  return page;
}

// Measures progress from the first XP point of the current level. If that is 1,000, the target
// needs 1,500 and 200 is banked, then 500 is needed, 300 remains and progress is 40%.
BankGoal bankGoal(double grandTotal, double herbloreLevel, double targetLevel) {
  const int herblore = clampInteger(herbloreLevel, MIN_LEVEL, MAX_LEVEL, MAX_LEVEL);
  const int target = clampInteger(targetLevel, MIN_LEVEL, MAX_LEVEL, MAX_LEVEL);
  // Negative, infinite and NaN totals count as nothing banked, which keeps them out of the sums
  // and the text below.
  const double banked = std::isfinite(grandTotal) && grandTotal > 0 ? grandTotal : 0;
  BankGoal goal;
  // A target at or below the current level has no distance to measure, so the hint is filled in
  // and the progress fields are left alone.
  if (target <= herblore) {
    goal.hintBefore = "Set a ";
    goal.hintEmphasis = "target level";
    goal.hintAfter =
        " above your current Herblore level (" + formatInteger(herblore) + ") to see XP remaining.";
    return goal;
  }
  const double start = static_cast<double>(xpForLevel(herblore));
  const double afterBanking = start + banked;
  const double needed = std::max(0.0, static_cast<double>(xpForLevel(target)) - start);
  // Banking more than needed stops at 0 here, at 100 in the percentage and at the needed amount in
  // the summary. The level in the summary uses the full banked XP, so it can lie above the target.
  const double remaining = std::max(0.0, needed - banked);
  goal.shown = true;
  goal.heading = "Goal: level " + formatInteger(herblore) + " \u2192 " + formatInteger(target);
  goal.remaining = remaining > 0 ? formatInteger(remaining) + " XP to go" : "Target reached! \U0001F389";
  goal.progressPercent = needed > 0 ? std::min(100.0, banked / needed * 100) : 0;
  goal.summary = "Banked XP takes you to level " + formatInteger(levelForXp(afterBanking)) + ", with " +
                 formatInteger(std::min(banked, needed)) + " of " + formatInteger(needed) +
                 " XP toward the goal.";
  return goal;
}

}  // namespace quillmere::herblore
