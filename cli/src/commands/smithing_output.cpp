/*
 * Turns finished smithing plans into plain terminal text. The two plan printers mostly copy
 * strings that the plan already carries and only decide order, headings and blank lines; the chart
 * printer gets raw figures and formats them itself. An optional text that is absent is either
 * skipped as a line, left as a blank table cell or dropped from a joined list. Each table is
 * filled row by row and printed once at the end, so its cells must be added in the order in which
 * its columns were declared.
 */
#include "smithing_output.h"

#include <optional>
#include <string>
#include <vector>

#include "quillmere/core/format.h"
#include "quillmere/smithing/blast_furnace_labels.h"
#include "quillmere/smithing/foundry_labels.h"
#include "text_table.h"

namespace quillmere::cli {
namespace {

using namespace quillmere::smithing;

constexpr std::string_view DOT = " \u00b7 ";

// Empty parts are skipped, so an absent badge leaves no stray separator: {"a", "", "b"} with ", "
// gives "a, b", and a list of empty parts gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

// Pairs with joined(), which drops the empty string again; used directly as a cell it keeps the
// later cells in their columns.
std::string orEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

// The emphasis is kept as ordinary text, since no styling is written to the stream.
std::string marked(const MarkedText& text) { return text.before + text.emphasis + text.after; }

// An absent text prints nothing at all, not even the line break, so callers can list optional
// lines one after another without checks.
void printLine(std::ostream& out, const std::optional<std::string>& text) {
  if (text) out << *text << "\n";
}

// Ten columns meet ten cells per row. The XP per bar stands under a blank heading right after the
// bar's name, so the headings from index 2 on begin with the bars per hour. Adding a cell means
// adding a column at the same position.
void printBlastFurnaceRows(const BlastFurnacePagePlan& plan, std::ostream& out) {
  // The radio column becomes a mark on the picked row.
  TextTable table({{"", Align::Left},
                   {std::string(BLAST_FURNACE_COLUMNS[1]), Align::Left},
                   {"", Align::Left},
                   {std::string(BLAST_FURNACE_COLUMNS[2])},
                   {std::string(BLAST_FURNACE_COLUMNS[3])},
                   {std::string(BLAST_FURNACE_COLUMNS[4])},
                   {std::string(BLAST_FURNACE_COLUMNS[5])},
                   {std::string(BLAST_FURNACE_COLUMNS[6])},
                   {std::string(BLAST_FURNACE_COLUMNS[7])},
                   {"", Align::Left}});
  for (const BlastFurnaceRow& row : plan.rows) {
    const BlastFurnaceRowTexts& t = row.texts;
    table.addRow(
        {row.selected ? "*" : "", std::string(row.bar.name), t.xpPerBar, t.barsPerHour, t.xpPerHour,
         t.totalGpPerHour, t.gpPerXp, t.hours, t.totalGp,
         joined({orEmpty(t.gauntletsBadge), orEmpty(t.levelBadge), orEmpty(t.reselectionBadge)}, ", ")});
  }
  table.print(out);
}

// The optional lines come first and do not exclude each other; whichever are set appear in this
// fixed order.
void printBlastFurnaceDetail(const BlastFurnaceDetail& detail, std::ostream& out) {
  out << "\n" << ORE_SHOPPING_LIST_TITLE << "\n";
  printLine(out, detail.noPickText);
  printLine(out, detail.lockedWarning);
  printLine(out, detail.baseLine);
  printLine(out, detail.targetReachedText);
  // Without a shopping list the card ends here, and the reference taken next relies on this check.
  if (!detail.shoppingList) return;
  const BlastFurnaceShoppingList& list = *detail.shoppingList;
  out << "\n" << list.heading << DOT << list.summary << "\n";
  out << ORE_SELLER_HEADING << DOT << ORE_SELLER_PLACE << "\n";
  TextTable ores({{std::string(ORE_SHOPPING_COLUMNS[0]), Align::Left},
                  {std::string(ORE_SHOPPING_COLUMNS[1])},
                  {std::string(ORE_SHOPPING_COLUMNS[2])},
                  {std::string(ORE_SHOPPING_COLUMNS[3])}});
  for (const BlastFurnaceOreLine& line : list.ores) {
    ores.addRow({std::string(line.ore.name), line.buy, line.worldsText, line.gp});
  }
  ores.print(out);
  out << list.stockLine << "\n\n";
  TextTable costs({{"", Align::Left}, {""}});
  for (const CostLine& line : list.costLines) {
    // The note shares the label's cell, after a space, so the table keeps two columns whether or
    // not a line has a note.
    costs.addRow({joined({line.label, orEmpty(line.note)}, " "), line.amount});
  }
  costs.print(out);
  out << "\n" << list.footer << "\n";
}

// A reached target replaces the whole summary: heading, tiles and footers are then left out. The
// title alone decides this, so a line that is set without a title is not printed.
void printSummary(const FoundrySummary& summary, std::ostream& out) {
  if (summary.targetReachedTitle) {
    out << *summary.targetReachedTitle << "\n" << orEmpty(summary.targetReachedLine) << "\n";
    return;
  }
  out << summary.heading << "\n" << summary.xp << " XP" << DOT << summary.xpLine << "\n\n";
  TextTable tiles({{"", Align::Left}, {""}, {"", Align::Left}});
  for (const SummaryTile& tile : summary.tiles) tiles.addRow({tile.label, tile.value, orEmpty(tile.hint)});
  tiles.print(out);
  // The braced list copies the three optionals and compiles only while they have the same type.
  // Those present are printed in this order, each after a blank line.
  for (const auto& footer : {summary.minimumLevelFooter, summary.reselectionFooter, summary.noPickFooter}) {
    if (footer) out << "\n" << marked(*footer) << "\n";
  }
}

// The heading grows from left to right with whatever is set. A range of "20-30" with a badge "B"
// and a pick "P" gives "Levels 20-30 (B) · P".
void printStrategyBand(const StrategyBandView& band, std::ostream& out) {
  std::string heading = "Levels " + band.range;
  if (band.grogBadge) heading += " (" + *band.grogBadge + ")";
  // DOT is a string_view, which operator+ does not join to a std::string, hence the conversion.
  if (band.pickLabel) heading += std::string(DOT) + *band.pickLabel;
  if (band.needsReselection) heading += std::string(DOT) + std::string(NEEDS_RESELECTION_BADGE_LABEL);
  out << "\n" << heading << "\n";
  printLine(out, band.reselectionWarning);
  // Index 0 of STRATEGY_COLUMNS is replaced by a blank heading for the pick mark, index 1 is
  // aligned left, and the loop adds the others with the default alignment. With the blank column
  // at the end there is one column more than STRATEGY_COLUMNS has entries, so the twelve cells of
  // a row below call for eleven entries.
  std::vector<Column> columns = {{"", Align::Left}, {std::string(STRATEGY_COLUMNS[1]), Align::Left}};
  for (std::size_t i = 2; i < STRATEGY_COLUMNS.size(); ++i)
    columns.push_back({std::string(STRATEGY_COLUMNS[i])});
  columns.push_back({"", Align::Left});
  TextTable table(std::move(columns));
  for (const StrategyRowView& row : band.rows) {
    table.addRow({row.picked ? "*" : "", row.label, row.quality, row.xpPerSword, row.swords, row.hours,
                  row.materialGp, row.commissionGp, row.netGp, row.netGpPerXp, row.bandNetGp,
                  joined({row.scoreLine, orEmpty(row.hintBadge)}, DOT)});
  }
  table.print(out);
  printLine(out, band.pickPrompt);
}

// Serves both the shops of a single band and the aggregate over the bands. An empty list prints
// nothing.
void printShopBlocks(const std::vector<ShopBlock>& blocks, std::ostream& out) {
  for (const ShopBlock& block : blocks) {
    out << "\n"
        << joined({block.name, orEmpty(block.location), orEmpty(block.tierCBadge), block.visits}, DOT)
        << "\n";
    printLine(out, block.bankLine);
    TextTable lines({{std::string(SHOP_COLUMNS[0]), Align::Left},
                     {std::string(SHOP_COLUMNS[1])},
                     {std::string(SHOP_COLUMNS[2])},
                     {std::string(SHOP_COLUMNS[3])},
                     {std::string(SHOP_COLUMNS[4])}});
    for (const ShopLineView& line : block.lines) {
      lines.addRow({line.item, line.count, line.visits, line.gp, line.restock});
    }
    lines.print(out);
  }
}

void printShopping(const ShoppingCard& card, std::ostream& out) {
  out << "\n" << SHOPPING_LIST_TITLE << "\n";
  // The empty text stands in for the whole card, totals and restock note included.
  if (card.emptyText) {
    out << *card.emptyText << "\n";
    return;
  }
  for (const ShoppingBandView& band : card.bands) {
    out << "\n" << band.heading << DOT << band.pickLine << "\n";
    printLine(out, band.nothingToBuy);
    printShopBlocks(band.shops, out);
  }
  if (card.aggregate) {
    out << "\n" << AGGREGATE_HEADING << " (" << AGGREGATE_NOTE << ")\n";
    printShopBlocks(*card.aggregate, out);
  }
  if (card.leftoverLine) out << "\n" << *card.leftoverLine << "\n";
  out << "\n";
  TextTable totals({{"", Align::Left}, {""}});
  for (const TotalLine& line : card.totals) totals.addRow({line.label, line.value});
  totals.print(out);
  out << "\n" << card.visitsNote << "\n" << RESTOCK_NOTE << "\n";
}

}  // namespace

// Unlike the foundry summary, a reached target does not cut the output short here: the banner is
// followed by the rows and the detail.
void printBlastFurnacePlan(std::ostream& out, const BlastFurnacePagePlan& plan) {
  if (plan.targetReachedBanner) out << *plan.targetReachedBanner << "\n\n";
  printBlastFurnaceRows(plan, out);
  printBlastFurnaceDetail(plan.detail, out);
}

// The summary is printed in each case, while strategy and shopping depend only on being set in the
// plan; a reached target is not checked again here.
void printFoundryPlan(std::ostream& out, const FoundryPagePlan& plan) {
  printSummary(plan.summary, out);
  if (plan.strategy) {
    out << "\n" << STRATEGY_CARD_TITLE << "\n";
    printLine(out, plan.strategy->degenerateWarning);
    for (const StrategyBandView& band : plan.strategy->bands) printStrategyBand(band, out);
  }
  if (plan.shopping) printShopping(*plan.shopping, out);
}

void printFoundryChart(std::ostream& out, const FoundryChart& chart) {
  // A chart without bands gets a hint on how to pick instead of a table with headings only.
  if (chart.bands.empty()) {
    out << "No band has a pick yet: pick an alloy with --select BAND=ALLOY.\n";
    return;
  }
  TextTable table({{"Levels", Align::Left},
                   {"Hours"},
                   {"Total hours"},
                   {"Gp spent"},
                   {"Total gp spent"},
                   {"Total net gp"}});
  for (const FoundryChartBand& band : chart.bands) {
    // Play and shopping hours are added before formatting. The running totals come from the chart
    // as they are and are not summed here, so the rows must stay in the chart's order to read as
    // totals.
    table.addRow({band.range, formatNumber(band.playHours + band.shoppingHours, 1),
                  formatNumber(band.cumulativeHours, 1), formatInteger(band.materialGp),
                  formatInteger(band.cumulativeMaterialGp), formatSignedGp(band.cumulativeNetGp)});
  }
  out << "Hours and gp by band\n\n";
  table.print(out);
}

}  // namespace quillmere::cli
