/*
 * Prints the Herblore results as plain text for a terminal. A bank result is first turned into
 * ready strings by bankPageTexts, which the section printers then lay out in a fixed order. A
 * monster report brings its strings with it, and a ranking is formatted row by row. The sections
 * after the first open with a blank line of their own, so they can follow one another without
 * extra spacing.
 */
#include "herblore_output.h"

#include <algorithm>
#include <string>

#include "quillmere/core/format.h"
#include "quillmere/herblore/bank_page.h"
#include "quillmere/herblore/labels.h"
#include "text_table.h"

namespace quillmere::cli {
namespace {

using namespace quillmere::herblore;

// Each optional count brings its own separator, so an absent one leaves no stray dot.
void printItemCounts(const BankItemCounts& counts, std::ostream& out) {
  out << counts.herbItems;
  if (counts.pasteStacks) out << " \u00b7 " << *counts.pasteStacks;
  out << " \u00b7 " << counts.ignored;
  if (counts.capped) out << " \u00b7 " << *counts.capped;
  out << "\n";
  // Only the line is tested, so the names must be set whenever the line is.
  if (counts.unrecognizedLine) out << *counts.unrecognizedLine << " " << *counts.unrecognizedNames << "\n";
}

void printTotals(const BankPageTexts& texts, std::ostream& out) {
  out << "\n" << TOTAL_BANKED_XP_LABEL << ": " << texts.grandTotal << "\n";
  out << "  " << FROM_POTIONS_LABEL << ": " << texts.potionXp << "\n";
  out << "  " << FROM_MIXOLOGY_LABEL << ": " << texts.mixologyXp << " (" << OPTIMAL_CASE_HINT << ")\n";
}

// Prints either a table or a line saying there are no potions. The leftover line is outside that
// choice and can follow both.
void printPotionBreakdown(const BankPageTexts& texts, std::ostream& out) {
  out << "\n" << POTION_BREAKDOWN_TITLE << "\n";
  if (texts.breakdown.empty()) {
    out << NO_POTIONS_LINE << "\n";
  } else {
    // The last column holds the shortages of a limit by secondaries; empty, it prints nothing.
    TextTable table({{"Potion", Align::Left}, {"Units"}, {"XP"}, {"", Align::Left}});
    for (const BankBreakdownRow& row : texts.breakdown)
      table.addRow(
          {row.potionName + " (" + row.herbName + ")", row.units, row.xp, row.shortText.value_or("")});
    table.print(out);
  }
  if (texts.leftoverLine) out << *texts.leftoverLine << "\n";
}

// `locked` comes in separately because it belongs to the computed result, not to the page texts.
// It only adds a note; the paste table is printed either way.
void printMixology(bool locked, const BankPageTexts& texts, std::ostream& out) {
  out << "\n" << MIXOLOGY_TITLE << "\n";
  if (locked) out << MIXOLOGY_LOCKED_NOTE << "\n";
  TextTable paste({{"Paste", Align::Left}, {"Pool"}, {"", Align::Left}});
  for (const PasteTile& tile : texts.pasteTiles) paste.addRow({tile.label, tile.amount, tile.sources});
  paste.print(out);
  if (texts.pastePoolEmpty) out << EMPTY_PASTE_POOL_LINE << "\n";
  // Without XP lines the section ends here, so the recipe mix is left out as well, even if it has
  // entries.
  if (!texts.mixologyLines) return;

  const MixologyXpLines& lines = *texts.mixologyLines;
  out << "\n";
  TextTable xp({{"", Align::Left}, {"XP"}});
  xp.addRow({lines.refiningLabel, lines.refiningXp});
  xp.addRow({std::string(DELIVERY_XP_LABEL), lines.deliveryXp});
  xp.addRow({std::string(PROCESSING_BONUS_LABEL), lines.speedupXp});
  xp.addRow({std::string(MIXOLOGY_XP_LABEL), lines.totalXp});
  xp.print(out);
  // Returning here keeps a title and an empty table from being printed when there are no recipes.
  if (texts.recipeMix.empty()) return;

  out << "\n" << OPTIMAL_RECIPE_MIX_TITLE << "\n";
  TextTable recipes({{"Recipe", Align::Left}, {"Count"}});
  for (const RecipeLine& recipe : texts.recipeMix) recipes.addRow({recipe.name, recipe.count});
  recipes.print(out);
}

}  // namespace

// The texts are made once and shared by the four sections, so their figures come from the same
// formatting pass.
void printBankXp(const ComputeResult& result, std::ostream& out) {
  const BankPageTexts texts = bankPageTexts(result);
  printItemCounts(texts.counts, out);
  printTotals(texts, out);
  printPotionBreakdown(texts, out);
  printMixology(result.mixology.locked, texts, out);
}

// The report's monster must not be null, as it is dereferenced at once; the monster run throws
// before printing when it has none.
void printMonster(const MonsterReport& report, std::ostream& out) {
  const MonsterXpTexts& texts = report.result.texts;
  out << report.monster->name << " (combat " << report.monster->combat << ") at "
      << formatInteger(report.result.killsPerHour) << " kills/hour\n";
  out << "  " << HERBS_PER_HOUR_LABEL << ": " << texts.herbsPerHour << "\n";
  out << "  " << SEEDS_PER_HOUR_LABEL << ": " << texts.seedsPerHour << "\n";
  out << "\n" << HERBLORE_XP_PER_HOUR_TITLE << "\n";
  out << "  " << ALL_AS_POTIONS_LABEL << ": " << texts.allAsPotions << "\n";
  out << "  " << ALL_AS_MIXOLOGY_LABEL << ": " << texts.allAsMixology << " (" << OPTIMAL_HINT << ")\n";
  out << "  " << BANK_SETUP_LABEL << ": " << texts.bankSetup << " (" << texts.bankSetupHint << ")\n";

  out << "\n" << PER_HERB_BREAKDOWN_TITLE << "\n";
  TextTable table({{"Herb", Align::Left}, {"Seeds/hr"}, {"Herbs/hr"}, {"Potion XP/hr"}});
  for (const MonsterHerbLine& row : texts.rows) {
    std::string name(row.herbName);
    // The note is added to the herb's name rather than given a column, and the test avoids a
    // trailing space when there is none.
    if (!row.potionNote.empty()) name += " " + row.potionNote;
    table.addRow({name, row.seedsPerHour, row.herbsPerHour, row.potionXpPerHour});
  }
  table.print(out);
}

// Numbers the rows from 1 in the order received, without sorting. The closing line uses
// farmableCount instead of the number of rows, because the entries may have been cut by a limit.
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
