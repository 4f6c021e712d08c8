/*
 * Turns the computed foundry plan into the texts and flags of two cards. The strategy card pairs
 * each band with its candidate rows and marks the saved pick, while the shopping card lists what
 * the suggested strategies need, shop by shop. The first reads picks from the settings, the second
 * reads only the plan's result. A pick that can't be sourced is therefore explained on the
 * strategy card, while the shopping card simply passes over a band without a suggestion.
 */
#include <algorithm>

#include "foundry_page_parts.h"
#include "quillmere/core/format.h"
#include "quillmere/smithing/format.h"
#include "quillmere/smithing/foundry_labels.h"
#include "quillmere/smithing/foundry_rows.h"

namespace quillmere::smithing::detail {
namespace {

// Expects the pick to be filtered by the caller, and takes the band only for the wording of the
// select label.
StrategyRowView rowView(const StrategyRow& row, const FoundryBand& band,
                        const std::optional<std::string>& pick) {
  StrategyRowView view;
  view.row = row;
  view.label = alloyLabel(row.alloy);
  view.scoreLine = "score " + std::to_string(row.alloy.score);
  view.hoursTooltip = formatHoursSplit(row);
  view.xpPerSword = formatInteger(row.xpPerSword);
  view.narrowLine = " \u00b7 " + view.xpPerSword + " xp/sword \u00b7 " + view.hoursTooltip;
  if (!row.supplyOk) view.hintBadge = row.missingUnlockHint;
  view.selectLabel = "Use " + view.label + " for levels " + bandRange(band);
  view.quality = formatInteger(row.quality);
  view.swords = formatInteger(row.swords);
  view.hours = formatTotalHours(row);
  view.materialGp = formatInteger(row.materialGp);
  view.commissionGp = formatInteger(row.commissionGp);
  view.netGp = formatSignedGp(row.netGp);
  // Net gp divided by the XP of one sword: a net of -300 at 1500 XP gives -0.20 gp per XP.
  view.netGpPerXp = formatSignedNumber(row.netGp / row.xpPerSword, 2);
  view.bandNetGp = formatSignedGp(bandNetGp(row));
  // The same test as in strategyCard, which warns about the whole card when a row fails it; the
  // two have to stay alike.
  view.degenerate = row.quality <= 0;
  view.negative = row.netGp < 0;
  // An empty pick equals no id, so without a pick every row stays unmarked.
  view.picked = pick == row.alloy.id;
  return view;
}

// Tells three cases apart: a pick that can be sourced gets its label, one that can't gets the
// reselection warning, and a missing or unknown one gets neither.
StrategyBandView bandView(const FoundryBand& band, const std::vector<StrategyRow>& rows,
                          const SmithingSettings& settings) {
  StrategyBandView view;
  view.band = band;
  view.range = bandRange(band);
  if (settings.grog) view.grogBadge = std::string(GROG_BADGE_LABEL);
  const auto index = bandIndex(band.key);
  // A key without an index is treated like a band without a saved pick.
  const std::optional<std::string> pick = index ? bandEntry(settings.selections, *index) : std::nullopt;
  const auto picked = std::find_if(rows.begin(), rows.end(),
                                   [&](const StrategyRow& row) { return pick && row.alloy.id == *pick; });
  // The supply test separates a pick that is merely found from one that counts; a found but
  // blocked pick is still marked in its row.
  const bool usablePick = picked != rows.end() && picked->supplyOk;
  if (usablePick) {
    view.pickLabel = alloyLabel(picked->alloy);
  } else if (picked != rows.end()) {
    view.needsReselection = true;
    std::string warning =
        "Your saved pick (" + alloyLabel(picked->alloy) + ") can't be sourced with the current unlocks";
    if (picked->missingUnlockHint) warning += ": " + *picked->missingUnlockHint;
    view.reselectionWarning =
        warning +
        ". Totals and the shopping list leave this band out until you pick another strategy "
        "(or restore the unlock; your pick is kept).";
  }
  // Sorting affects only the display order. The iterator to the pick points into the unsorted
  // rows, so those must stay untouched while it is in use.
  for (const StrategyRow& row : sortRows(rows, settings.sortBy)) {
    view.rows.push_back(rowView(row, band, picked != rows.end() ? pick : std::nullopt));
  }
  // Also shown next to the reselection warning, since a blocked pick adds nothing to the shopping
  // list either.
  if (!usablePick) view.pickPrompt = "Pick a strategy for " + view.range + " to build your shopping list.";
  // Chosen from the rows as passed in, so the user's sort order plays no part.
  if (const StrategyRow* best = bestNetRow(rows)) view.bestNetAlloyId = std::string(best->alloy.id);
  return view;
}

// Makes one block per shop group. An id that matches no shop still gets a block, with the id as
// its name and without location or bank line; an unknown item likewise shows its id.
std::vector<ShopBlock> shopBlocks(const std::vector<ShoppingLine>& lines) {
  std::vector<ShopBlock> blocks;
  for (const ShopGroup& group : groupByShop(lines)) {
    ShopBlock& block = blocks.emplace_back();
    block.shopId = group.shopId;
    const FoundryShop* shop = findShop(group.shopId);
    block.name = std::string(shop ? shop->name : group.shopId);
    if (shop) {
      block.location = std::string(shop->location);
      if (shop->bankAccess.tier == TIER_C) block.tierCBadge = std::string(TIER_C_BADGE_LABEL);
      block.bankLine = "Bank: " + std::string(shop->bankAccess.nearestBank) + " \u00b7 " +
                       std::string(shop->bankAccess.teleportNote);
    }
    double visits = 0;
    for (const ShoppingLine& line : group.lines) {
      // Takes the largest count and not the sum, because one visit clears every line at the shop:
      // lines that need 3 and 5 visits take 5 together, not 8.
      visits = std::max(visits, line.visits);
      const FoundryItem* item = findFoundryItem(line.itemId);
      block.lines.push_back({line.itemId, std::string(item ? item->name : line.itemId),
                             formatInteger(line.count), formatInteger(line.visits), formatInteger(line.gp),
                             formatDuration(line.restockSeconds)});
    }
    block.visits = countLabel(visits, "visit", "visits");
  }
  return blocks;
}

// Lists the metals in the order of METALS, and returns nothing when no bars are left over, so the
// prefix never stands alone.
std::optional<std::string> leftoverLine(const ByMetal<double>& leftovers) {
  std::string list;
  for (std::size_t metal = 0; metal < METALS.size(); ++metal) {
    const std::optional<double>& bars = metalEntry(leftovers, metal);
    // Written as a negated comparison so that NaN is skipped along with zero and negative counts.
    if (!bars || !(*bars > 0)) continue;
    if (!list.empty()) list += " \u00b7 ";
    list += capitalize(METALS[metal]) + " " + formatInteger(*bars);
  }
  if (list.empty()) return std::nullopt;
  return std::string(LEFTOVER_LINE_PREFIX) + list;
}

}  // namespace

// Needs one list of rows for each band, in the same order, since both are read with one index.
StrategyCard strategyCard(const SmithingSettings& settings, const FoundryInputs& inputs,
                          const std::vector<FoundryBand>& bands,
                          const std::vector<std::vector<StrategyRow>>& rows) {
  StrategyCard card;
  bool degenerate = false;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    card.bands.push_back(bandView(bands[i], rows[i], settings));
    // Gathers over all bands, so that a single ruined row anywhere brings up one warning for the
    // card.
    for (const StrategyRow& row : rows[i]) degenerate = degenerate || row.quality <= 0;
  }
  if (degenerate) {
    card.degenerateWarning =
        "Current assumptions (mould score " + formatInteger(inputs.options.mouldScore) + ", " +
        countLabel(inputs.options.mistakes, "mistake/sword", "mistakes/sword") +
        ") drop some rows to quality 0, ruined swords at the " + formatInteger(handInXp(0)) +
        " XP floor. The assumption is degenerate; raise the mould score or lower mistakes.";
  }
  return card;
}

// Lists the bands first, then the combined shops and the totals. If no band has a suggestion, the
// card holds only its empty text.
ShoppingCard shoppingCard(const FoundryPlanResult& result, int secondsPerVisit) {
  ShoppingCard card;
  for (const FoundryBand& band : result.bands) {
    if (!band.suggestion) continue;
    ShoppingBandView& view = card.bands.emplace_back();
    view.key = band.key;
    view.heading = "Level " + bandRange(band);
    view.pickLine = alloyLabel(band.suggestion->alloy) + " \u00b7 " +
                    countLabel(band.suggestion->swords, "sword", "swords");
    const auto index = bandIndex(band.key);
    const std::optional<std::vector<ShoppingLine>> lines =
        index ? bandEntry(result.shoppingByBand, *index) : std::nullopt;
    if (!lines || lines->empty()) {
      // With nothing to buy, the sword count gives the reason: 12 swords to make means that owned
      // bars cover them, while 0 swords means that XP carried into the band already fills it.
      view.nothingToBuy =
          std::string(band.suggestion->swords > 0 ? COVERED_BY_OWNED_BARS : COVERED_BY_CARRIED_XP);
    } else {
      view.shops = shopBlocks(*lines);
    }
  }
  if (card.bands.empty()) {
    card.emptyText = std::string(SHOPPING_LIST_EMPTY);
    return card;
  }
  // With a single band the combined list would only repeat that band's shops.
  if (card.bands.size() > 1) card.aggregate = shopBlocks(result.shoppingTotal);
  card.leftoverLine = leftoverLine(result.leftovers);

  const FoundryTotals& totals = result.totals;
  // The last flag of a line marks a loss, and only the net line can turn it on; a net of exactly
  // zero leaves it off.
  card.totals = {
      {std::string(TOTAL_TO_SPEND_LABEL), formatInteger(totals.materialGp) + " gp", true, false, false},
      {std::string(PAYS_BACK_LABEL), "+" + formatInteger(totals.commissionGp) + " gp", false, false, false},
      {std::string(NET_LABEL), formatSignedGp(totals.netGp) + " gp", true, true, totals.netGp < 0},
      {std::string(SHOPPING_TIME_LABEL),
       "\u2248 " + formatNumber(totals.shoppingHours, 1) + "h (at " + std::to_string(secondsPerVisit) +
           "s/visit)",
       false, false, false},
  };
  // Counts visits from the plan's totals rather than adding up the bands' blocks, which would
  // count a shop used by two bands twice.
  card.visitsNote =
      countLabel(totals.shoppingVisits, "world visit", "world visits") +
      " (one per shop hop, and a visit clears every line at that shop) \u00b7 commission gp (2\u00d7 the "
      "XP of each sword) is deposited straight into your bank as you hand in.";
  return card;
}

}  // namespace quillmere::smithing::detail
