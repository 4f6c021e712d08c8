/*
 * Assembles the Giants' Foundry page from the settings. The levels up to the target are split into
 * bands, each band gets its candidate strategies and the picked one, and the picks are chained
 * into one result. The summary, the cards and the chart are then drawn from that result, so they
 * agree on the totals. An empty list of bands means that the target is already reached, and the
 * strategy and shopping cards are then left out.
 */
#include "quillmere/smithing/foundry_page.h"

#include <algorithm>

#include "foundry_page_parts.h"
#include "quillmere/core/format.h"
#include "quillmere/core/xp.h"
#include "quillmere/smithing/foundry_labels.h"

namespace quillmere::smithing {
namespace {

std::string levelText(int level) { return std::to_string(level); }

// Walks the bands and not the invalid keys, so the ranges come out in band order and a key that
// matches no band is ignored. Without a match there is no footer.
std::optional<MarkedText> reselectionFooter(const FoundryPlanResult& result,
                                            const std::vector<std::string>& invalidSelections) {
  std::vector<std::string> ranges;
  for (const FoundryBand& band : result.bands) {
    if (std::find(invalidSelections.begin(), invalidSelections.end(), band.key) != invalidSelections.end()) {
      ranges.push_back(detail::bandRange(band));
    }
  }
  if (ranges.empty()) return std::nullopt;
  std::string list;
  // The separator goes in only once the list has text, so two bands read as "15 to 20, 20 to 30".
  for (const std::string& range : ranges) list += (list.empty() ? "" : ", ") + range;
  return MarkedText{"", std::string(RESELECTION_FOOTER_EMPHASIS),
                    " because its unlock was removed; totals and the shopping list exclude " +
                        std::string(ranges.size() == 1 ? "this band" : "these bands") + ": " + list + "."};
}

// Reads the result, the invalid selections, the levels and the XP from the page, so it has to run
// after those are set. A reached target returns early with a title and one line, without tiles or
// footers.
FoundrySummary summary(const FoundryPagePlan& page) {
  FoundrySummary card;
  if (page.targetReached) {
    card.targetReachedTitle = "You're already there: level " + levelText(page.currentLevel) +
                              " meets a target of " + levelText(page.targetLevel) + ".";
    card.targetReachedLine = std::string(FOUNDRY_TARGET_REACHED_LINE);
    return card;
  }
  const FoundryTotals& totals = page.result.totals;
  // Clamped at zero: with 1200 XP against a target of 1000 the difference would be -200.
  const double needed = std::max(0.0, static_cast<double>(xpForLevel(page.targetLevel)) - page.currentXp);
  card.heading = "Giants' Foundry plan \u00b7 level " + levelText(page.currentLevel) + " \u2192 " +
                 levelText(page.targetLevel);
  card.xp = formatInteger(totals.xp);
  card.xpLine = std::string(FOUNDRY_XP_LINE_PREFIX) + formatInteger(needed) + " XP needed";
  card.tiles = {
      {std::string(SWORDS_TILE_LABEL), formatInteger(totals.swords), std::nullopt},
      {std::string(HOURS_TILE_LABEL), formatNumber(totals.totalHours, 1),
       formatNumber(totals.hours, 1) + " play + " + formatNumber(totals.shoppingHours, 1) + " shopping"},
      {std::string(TO_SPEND_TILE_LABEL), formatInteger(totals.materialGp), std::string(TO_SPEND_TILE_HINT)},
      {std::string(GP_BACK_TILE_LABEL), formatInteger(totals.commissionGp), std::string(GP_BACK_TILE_HINT)},
      {std::string(NET_GP_TILE_LABEL), formatSignedGp(totals.netGp), std::nullopt},
      {std::string(REPUTATION_TILE_LABEL), formatInteger(totals.reputation),
       std::string(REPUTATION_TILE_HINT)},
  };
  // Breaking even does not count as negative.
  card.netNegative = totals.netGp < 0;
  if (page.currentLevel < FOUNDRY_MIN_LEVEL) {
    card.minimumLevelFooter =
        MarkedText{"", std::string(MINIMUM_LEVEL_FOOTER_EMPHASIS), std::string(MINIMUM_LEVEL_FOOTER_REST)};
  }
  card.reselectionFooter = reselectionFooter(page.result, page.invalidSelections);
  // One band with a suggestion is enough to drop the prompt; the reselection footer is decided
  // separately, so both footers can appear together.
  const bool anyPick = std::any_of(page.result.bands.begin(), page.result.bands.end(),
                                   [](const FoundryBand& band) { return band.suggestion.has_value(); });
  if (!anyPick) {
    card.noPickFooter = MarkedText{std::string(NO_PICK_FOOTER_BEFORE), std::string(NO_PICK_FOOTER_EMPHASIS),
                                   std::string(NO_PICK_FOOTER_AFTER)};
  }
  return card;
}

}  // namespace

namespace detail {

// Lives outside the unnamed namespace because the chart and the cards call it too, which keeps the
// wording of a range the same across the page.
std::string bandRange(const FoundryBand& band) {
  return std::to_string(band.fromLevel) + " to " + std::to_string(band.toLevel);
}

}  // namespace detail

// Runs in two stages: the inputs, bands, rows and picks first, then the page, whose later parts
// read the fields set before them.
FoundryPagePlan calculateFoundryPagePlan(const SmithingSettings& settings) {
  const detail::FoundryInputs inputs = detail::foundryInputs(settings);
  const std::vector<FoundryBand> bands = planBands(inputs.currentXp, inputs.targetLevel, inputs.options.grog);
  std::vector<std::vector<StrategyRow>> rows;
  std::vector<std::optional<StrategyRow>> pickedRows;
  rows.reserve(bands.size());
  pickedRows.reserve(bands.size());
  // Fills both lists in step with the bands, so one index addresses a band, its rows and its pick.
  // The cards rely on this pairing.
  for (const FoundryBand& band : bands) {
    rows.push_back(suggestStrategiesForBand(band, inputs.options));
    // Takes the rows just added, so it has to follow the push above.
    pickedRows.push_back(detail::pickedRow(inputs, band, rows.back()));
  }
  FoundryPlanContext context = detail::chainPickedBands(inputs, bands, pickedRows);

  FoundryPagePlan page;
  // The context gives up its result here; code below has to use the copy held by the page.
  page.result = std::move(context.result);
  page.invalidSelections = std::move(context.invalidSelections);
  page.currentXp = inputs.currentXp;
  page.currentLevel = levelForXp(inputs.currentXp);
  page.targetLevel = inputs.targetLevel;
  page.mouldScore = static_cast<int>(inputs.options.mouldScore);
  // Has to be set before the summary is built, which branches on it.
  page.targetReached = bands.empty();
  page.summary = summary(page);
  if (!bands.empty()) {
    page.strategy = detail::strategyCard(settings, inputs, bands, rows);
    // The cast drops a fraction of a second for display, while the chart below gets the unrounded
    // value.
    page.shopping = detail::shoppingCard(page.result, static_cast<int>(inputs.options.secondsPerVisit));
  }
  page.explanatory = foundryExplanatoryText();
  // Drawn even for a reached target; without bands it simply has no entries.
  page.chart = foundryChartOf(page.result, inputs.options.secondsPerVisit);
  return page;
}

ExplanatoryText foundryExplanatoryText() {
  ExplanatoryText text;
  text.sections.push_back({std::string(FOUNDRY_ABOUT_HEADING), {std::string(FOUNDRY_ABOUT_INTRO)}, {}});
  text.sections.push_back(
      {std::string(FOUNDRY_WORKS_HEADING),
       {std::string(FOUNDRY_WORKS_QUALITY_PARAGRAPH), std::string(FOUNDRY_WORKS_SHOPPING_PARAGRAPH),
        std::string(FOUNDRY_WORKS_OWNED_PARAGRAPH)},
       {}});
  text.sections.push_back(
      {std::string(FOUNDRY_SCOPE_HEADING), {}, {FOUNDRY_SCOPE_BULLETS.begin(), FOUNDRY_SCOPE_BULLETS.end()}});
  text.faq.push_back({std::string(FOUNDRY_FAQ_ORE_QUESTION),
                      {std::string(FOUNDRY_FAQ_ORE_ANSWER_BEFORE),
                       TextLink{std::string(BLAST_FURNACE_LINK_TEXT), std::string(BLAST_FURNACE_HREF)},
                       std::string(FOUNDRY_FAQ_ORE_ANSWER_AFTER)}});
  text.faq.push_back(
      {std::string(FOUNDRY_FAQ_BEST_QUESTION), {std::string(FOUNDRY_FAQ_BEST_ANSWER), std::nullopt, ""}});
  return text;
}

}  // namespace quillmere::smithing
