#include "herblore_output.h"

#include <algorithm>
#include <string>

#include "quillmere/core/format.h"
#include "quillmere/herblore/labels.h"
#include "text_table.h"

namespace quillmere::cli {
namespace {

using namespace quillmere::herblore;

bool isPaste(ItemKind kind) {
  return kind == ItemKind::Mox || kind == ItemKind::Aga || kind == ItemKind::Lye;
}

std::string herbName(std::string_view herbId) {
  const Herb* herb = findHerb(herbId);
  return std::string(herb == nullptr ? herbId : herb->name);
}

// The potions made, most XP first (equal XP keeps table order).
std::vector<const PotionXpEntry*> madePotions(const PotionXpResult& potions) {
  std::vector<const PotionXpEntry*> made;
  for (const PotionXpEntry& entry : potions.results) {
    if (entry.chosen && entry.units > 0) made.push_back(&entry);
  }
  std::stable_sort(made.begin(), made.end(), [](auto* a, auto* b) { return a->xp > b->xp; });
  return made;
}

void printItemCounts(const ParseResult& parse, std::ostream& out) {
  const auto pasteStacks = std::count_if(parse.items.begin(), parse.items.end(),
                                         [](const BankItem& item) { return isPaste(item.cls.kind); });
  out << herbItemsBadge(static_cast<double>(parse.items.size() - pasteStacks));
  if (pasteStacks > 0) out << " \u00b7 " << pasteStacksBadge(static_cast<double>(pasteStacks));
  out << " \u00b7 " << ignoredItemsLabel(parse.ignoredCount) << "\n";
  if (!parse.unrecognizedHerbish.empty()) {
    out << unrecognizedHerbishLine(static_cast<double>(parse.unrecognizedHerbish.size())) << " "
        << unrecognizedHerbishNames(parse.unrecognizedHerbish) << "\n";
  }
}

void printTotals(const ComputeResult& result, std::ostream& out) {
  out << "\n" << TOTAL_BANKED_XP_LABEL << ": " << formatInteger(result.grandTotal) << "\n";
  out << "  " << FROM_POTIONS_LABEL << ": " << formatInteger(result.potionXp) << "\n";
  out << "  " << FROM_MIXOLOGY_LABEL << ": " << formatInteger(result.mixologyXp) << " (" << OPTIMAL_CASE_HINT
      << ")\n";
}

void printPotionBreakdown(const ComputeResult& result, std::ostream& out) {
  out << "\n" << POTION_BREAKDOWN_TITLE << "\n";
  const std::vector<const PotionXpEntry*> made = madePotions(result.potions);
  if (made.empty()) {
    out << NO_POTIONS_LINE << "\n";
  } else {
    TextTable table({{"Potion", Align::Left}, {"Units"}, {"XP"}});
    for (const PotionXpEntry* entry : made) {
      table.addRow({std::string(entry->potion->name) + " (" + herbName(entry->potion->herbId) + ")",
                    formatNumber(entry->units), formatInteger(entry->xp)});
    }
    table.print(out);
  }
  const HerbUnits& leftover = result.allocation.leftoverUnitsByHerb;
  if (!leftover.empty()) out << leftoverHerbsLine(leftover) << "\n";
}

void printMixology(const MixologyResult& mix, std::ostream& out) {
  out << "\n" << MIXOLOGY_TITLE << "\n";
  if (mix.locked) out << MIXOLOGY_LOCKED_NOTE << "\n";
  TextTable paste({{"Paste", Align::Left}, {"Pool"}, {"", Align::Left}});
  for (PasteColour colour : {PasteColour::Mox, PasteColour::Aga, PasteColour::Lye}) {
    paste.addRow({capitalize(enumKey(colour)), formatInteger(mix.paste[colour]),
                  pasteSourcesLine(mix.pasteFromHerbs[colour], mix.pasteOnHand[colour])});
  }
  paste.print(out);
  const bool emptyPool = mix.paste.mox + mix.paste.aga + mix.paste.lye == 0;
  if (emptyPool) out << EMPTY_PASTE_POOL_LINE << "\n";
  if (mix.locked || emptyPool) return;

  out << "\n";
  TextTable xp({{"", Align::Left}, {"XP"}});
  xp.addRow({refiningLabel(mix.leftoverHerbUnits), formatInteger(mix.refiningXp)});
  xp.addRow({std::string(DELIVERY_XP_LABEL), formatInteger(mix.deliveryXp)});
  xp.addRow({std::string(PROCESSING_BONUS_LABEL), formatInteger(mix.speedupXp)});
  xp.addRow({std::string(MIXOLOGY_XP_LABEL), formatInteger(mix.totalXp)});
  xp.print(out);
  if (mix.recipeUsage.empty()) return;

  std::vector<const RecipeUse*> uses;
  for (const RecipeUse& use : mix.recipeUsage) uses.push_back(&use);
  std::stable_sort(uses.begin(), uses.end(), [](auto* a, auto* b) { return a->count > b->count; });
  out << "\n" << OPTIMAL_RECIPE_MIX_TITLE << "\n";
  TextTable recipes({{"Recipe", Align::Left}, {"Count"}});
  for (const RecipeUse* use : uses)
    recipes.addRow({std::string(use->recipe->name), recipeCountLabel(use->count)});
  recipes.print(out);
}

}  // namespace

void printBankXp(const ComputeResult& result, std::ostream& out) {
  printItemCounts(result.parse, out);
  printTotals(result, out);
  printPotionBreakdown(result, out);
  printMixology(result.mixology, out);
}

void printMonster(const MonsterReport& report, std::ostream& out) {
  const MonsterYield& yield = report.yield;
  out << report.monster->name << " (combat " << report.monster->combat << ") at "
      << formatInteger(report.killsPerHour) << " kills/hour\n";
  out << "  " << HERBS_PER_HOUR_LABEL << ": " << formatNumber(yield.totalDirect + yield.totalHerbsFromSeeds)
      << "\n";
  out << "  " << SEEDS_PER_HOUR_LABEL << ": " << formatNumber(yield.totalSeeds) << "\n";
  out << "\n" << HERBLORE_XP_PER_HOUR_TITLE << "\n";
  out << "  " << ALL_AS_POTIONS_LABEL << ": " << formatInteger(yield.potionXpPerHour) << "\n";
  out << "  " << ALL_AS_MIXOLOGY_LABEL << ": " << formatInteger(report.mixologyXpPerHour) << " ("
      << OPTIMAL_HINT << ")\n";
  out << "  " << BANK_SETUP_LABEL << ": " << formatInteger(report.configured.totalXpPerHour) << " ("
      << bankSetupHint(report.configured) << ")\n";

  out << "\n" << PER_HERB_BREAKDOWN_TITLE << "\n";
  TextTable table({{"Herb", Align::Left}, {"Seeds/hr"}, {"Herbs/hr"}, {"Potion XP/hr"}});
  for (const MonsterHerbRow& row : yield.rows) {
    std::string name(row.herbName);
    if (row.bestPotion != nullptr) name += " \u2192 " + std::string(row.bestPotion->name);
    table.addRow({name, row.seedsPerHour == 0 ? std::string(EM_DASH) : formatNumber(row.seedsPerHour),
                  formatNumber(row.herbsPerHour), formatInteger(row.potionXpPerHour)});
  }
  table.print(out);
}

void printRanking(const RankingReport& report, std::ostream& out) {
  TextTable table({{""}, {"Monster", Align::Left}, {"XP per kill"}});
  for (std::size_t i = 0; i < report.entries.size(); ++i) {
    table.addRow({std::to_string(i + 1) + ".", std::string(report.entries[i].monster->name),
                  xpPerKillBadge(report.entries[i].xpPerKill)});
  }
  table.print(out);
  out << farmableMonstersLine(static_cast<double>(report.farmableCount)) << "\n";
}

}  // namespace quillmere::cli
