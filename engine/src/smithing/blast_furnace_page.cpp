/*
 * Builds the blast furnace page from the smithing settings: one row for each bar, a detail card
 * for the saved pick and the explanatory text. The numbers are computed first, then turned into
 * display texts, and the rows are sorted by XP per hour at the end. The rows share one set of
 * options, one starting experience and one target, so values that depend on these alone are read
 * from the first row. The detail card reads finished rows and computes no plan of its own.
 */
#include "quillmere/smithing/blast_furnace_page.h"

#include <algorithm>
#include <cmath>

#include "quillmere/core/format.h"
#include "quillmere/core/sort_by.h"
#include "quillmere/smithing/blast_furnace_labels.h"
#include "quillmere/smithing/format.h"

namespace quillmere::smithing {
namespace {

std::string gp(double amount) { return formatInteger(amount) + " gp"; }

// Reads the flags, the hourly gp and the plan of the row, so those have to be set before this is
// called; a field set later would show up in the row but not in its texts.
BlastFurnaceRowTexts rowTexts(const BlastFurnaceRow& row, bool gauntlets) {
  BlastFurnaceRowTexts texts;
  texts.xpPerBar = formatNumber(row.rates.xpPerBar, 2) + " xp/bar";
  // A bar without a gauntlets rate gets no badge, whichever way the setting stands.
  if (row.bar.xpWithGauntlets) {
    texts.gauntletsBadge = std::string(gauntlets ? GAUNTLETS_BADGE_LABEL : NO_GAUNTLETS_BADGE_LABEL);
  }
  if (row.locked) texts.levelBadge = "level " + std::to_string(row.bar.level);
  if (row.stale) texts.reselectionBadge = std::string(NEEDS_RESELECTION_BADGE_LABEL);
  texts.selectLabel = "Smelt " + std::string(row.bar.name);
  texts.barsPerHour = formatInteger(row.rates.barsPerHour);
  texts.xpPerHour = formatNumber(row.rates.xpPerHour, 1);
  texts.totalGpPerHour = formatInteger(row.totalGpPerHour);
  // The ratio is unset when the bar gives no XP per hour, and a dash stands in for it. The two
  // plan columns below show the dash for another reason: the target is already met.
  texts.gpPerXp = row.gpPerXp ? formatGpPerXp(*row.gpPerXp) : std::string(EM_DASH);
  texts.hours = row.reached ? std::string(EM_DASH) : formatNumber(row.plan.hours, 1);
  texts.totalGp = row.reached ? std::string(EM_DASH) : formatInteger(row.plan.totalGp);
  return texts;
}

// Works back from the penalised smelt rate to the base rate by dividing by the factor. With a
// penalty of 20 the factor is 0.8, so an effective 800 bars per hour reads as a base of 1000.
std::string baseLine(const BlastFurnaceRates& rates) {
  const double factor = 1 - rates.penaltyPercent / 100.0;
  // Rounds half up to a whole percent, and the smelting share is the remainder, so the two add up
  // to 100. A share of 0.375 gives floor(38.0), which reads as 38% buying and 62% smelting.
  const double buying = std::floor(100 * rates.buyShare + 0.5);
  return "base " + formatInteger(rates.effectiveSmeltRate / factor) + " bars/h smelt \u00b7 " +
         formatInteger(ORE_BUY_RATE) + " ores/h buy \u00b7 both \u00d7" + formatFixed(factor, 2) +
         " \u2192 hour split " + formatInteger(buying) + "% buying / " + formatInteger(100 - buying) +
         "% smelting";
}

// Works from the plan in the row; detail calls it only for a bar that is unlocked and whose target
// is not yet reached.
BlastFurnaceShoppingList shoppingList(const BlastFurnaceRow& row, int targetLevel,
                                      const SmithingSettings& settings) {
  const BlastFurnacePlan& plan = row.plan;
  BlastFurnaceShoppingList list;
  list.heading = std::string(row.bar.name);
  list.summary = countLabel(plan.bars, "bar", "bars") + " \u00b7 " + formatNumber(plan.hours, 1) +
                 " h \u2192 level " + std::to_string(targetLevel);
  for (const BlastFurnaceOreCount& ore : plan.ores) {
    // A part of a stock still takes a whole world: an ore count of 2.5 stocks needs 3 worlds.
    const double worlds = std::ceil(ore.count / ORDAN_STOCK_PER_WORLD);
    list.ores.push_back(
        {ore, worlds, formatInteger(ore.count), formatInteger(worlds), formatInteger(ore.gp)});
  }
  list.stockLine = "Worlds = fresh-stock hops. Ordan stocks " + formatInteger(ORDAN_STOCK_PER_WORLD) +
                   " of each ore per world.";
  list.costLines.push_back({std::string(ORE_GP_LABEL), std::nullopt, gp(plan.oreGp), false});
  list.costLines.push_back(
      {std::string(COFFER_GP_LABEL),
       "(" + formatNumber(plan.hours, 1) + " h \u00d7 " + formatInteger(COFFER_GP_PER_HOUR) + " gp/h)",
       gp(plan.cofferGp), false});
  // Without a foreman cost the line is left out, and the Charos note goes with it.
  if (plan.foremanGp > 0) {
    std::string note(FOREMAN_GP_NOTE);
    if (settings.blastFurnaceCharos) note += FOREMAN_CHAROS_NOTE;
    list.costLines.push_back({std::string(FOREMAN_GP_LABEL), note, gp(plan.foremanGp), false});
  }
  list.costLines.push_back({std::string(TOTAL_GP_LABEL), std::nullopt, gp(plan.totalGp), true});
  list.footer = std::string(BLAST_FURNACE_FOOTER);
  // Both conditions count: the setting may be on while the picked bar has no gauntlets rate.
  if (settings.blastFurnaceGauntlets && row.bar.xpWithGauntlets)
    list.footer += BLAST_FURNACE_GAUNTLETS_FOOTER;
  return list;
}

// Fills the card in order of precedence: no pick, then a pick that is still locked, then an
// unlocked one. The first two return early, so the base line appears only for an unlocked bar.
// Such a bar gets either the target-reached text or a shopping list, not both.
BlastFurnaceDetail detail(const std::vector<BlastFurnaceRow>& rows, int currentLevel, int targetLevel,
                          const SmithingSettings& settings) {
  BlastFurnaceDetail card;
  // Searches by flag and not by position, so the sorting of the rows does not affect which bar is
  // found.
  const auto picked =
      std::find_if(rows.begin(), rows.end(), [](const BlastFurnaceRow& row) { return row.selected; });
  if (picked == rows.end()) {
    card.noPickText = std::string(ORE_SHOPPING_LIST_NO_PICK);
    return card;
  }
  if (!picked->eligible) {
    card.lockedWarning =
        "Your saved pick (" + std::string(picked->bar.name) + ") needs level " +
        std::to_string(picked->bar.level) + " Smithing, and you're level " + std::to_string(currentLevel) +
        ". The shopping list leaves it out until you pick another bar (or reach the level; your "
        "pick is kept).";
    return card;
  }
  card.baseLine = baseLine(picked->rates);
  if (picked->reached) {
    card.targetReachedText = std::string(ORE_SHOPPING_LIST_TARGET_REACHED);
  } else {
    card.shoppingList = shoppingList(*picked, targetLevel, settings);
  }
  return card;
}

}  // namespace

// Maps the settings to the options that the plan of each bar is computed with; a new option has to
// be added here to reach the page.
BlastFurnaceOptions blastFurnaceOptions(const SmithingSettings& settings) {
  return {
      .penaltyPercent = settings.blastFurnacePenalty,
      .coalBag = settings.blastFurnaceCoalBag,
      .gauntlets = settings.blastFurnaceGauntlets,
      .charos = settings.blastFurnaceCharos,
      .currentLevelForForeman = static_cast<double>(currentSmithingLevel(settings)),
  };
}

// Computes the rows in table order, sorts them, and only then builds what reads them: the penalty
// label, the banner and the detail card.
BlastFurnacePagePlan calculateBlastFurnacePagePlan(const SmithingSettings& settings) {
  const double experience = currentSmithingExperience(settings);
  const BlastFurnaceOptions options = blastFurnaceOptions(settings);
  // Without a saved bar the pointer stays null, and no row is marked as selected.
  const BlastFurnaceBar* picked =
      settings.blastFurnaceBar ? findBlastFurnaceBar(*settings.blastFurnaceBar) : nullptr;

  BlastFurnacePagePlan page;
  page.currentLevel = currentSmithingLevel(settings);
  page.targetLevel = smithingTargetLevel(settings);
  page.foremanGpPerHour = foremanGpPerHour(settings);
  page.rows.reserve(BLAST_FURNACE_BARS.size());
  for (const BlastFurnaceBar& bar : BLAST_FURNACE_BARS) {
    BlastFurnaceRow& row = page.rows.emplace_back();
    row.bar = bar;
    row.plan = computeBlastFurnacePlan(bar, options, experience, page.targetLevel);
    row.rates = row.plan.rates;
    row.eligible = page.currentLevel >= bar.level;
    // Compares addresses, not names. The loop therefore has to hold a reference to the table's
    // element, and the lookup has to point into that same table; with a copy of the bar no row
    // would match.
    row.selected = picked == &bar;
    row.locked = !row.eligible;
    // A saved pick above the current level stays selected and is flagged, so the page can ask for
    // a new one without dropping it.
    row.stale = row.selected && row.locked;
    row.reached = row.plan.neededXp == 0;
    row.totalGpPerHour = row.rates.oreGpPerHour + COFFER_GP_PER_HOUR + page.foremanGpPerHour;
    // The check avoids a division by zero. With 200,000 gp and 50,000 XP per hour the ratio is 4.
    if (row.rates.xpPerHour > 0) row.gpPerXp = row.totalGpPerHour / row.rates.xpPerHour;
    // Comes last in the loop because the texts are made from the fields set above.
    row.texts = rowTexts(row, settings.blastFurnaceGauntlets);
  }
  stableSortBy(page.rows, SortOrder::Descending,
               [](const BlastFurnaceRow& row) { return row.rates.xpPerHour; });
  // Taking the first row needs a bar table that is not empty. The figure comes from the computed
  // rates and not from the settings, so the label shows the penalty that the rates report.
  page.penaltyPercent = page.rows.front().rates.penaltyPercent;
  page.penaltyLabel = penaltyButtonLabel(page.penaltyPercent);
  // The plans were given the same experience and target, so the first row can speak for them.
  if (page.rows.front().reached) {
    page.targetReachedBanner =
        "You're already there: level " + std::to_string(page.currentLevel) + " meets a target of " +
        std::to_string(page.targetLevel) +
        ". The per-hour columns still apply; raise the target in Settings \u2192 Levels & "
        "target to plan a push.";
  }
  page.detail = detail(page.rows, page.currentLevel, page.targetLevel, settings);
  page.explanatory = blastFurnaceExplanatoryText();
  return page;
}

ExplanatoryText blastFurnaceExplanatoryText() {
  ExplanatoryText text;
  text.sections.push_back(
      {std::string(BLAST_FURNACE_ABOUT_HEADING), {std::string(BLAST_FURNACE_ABOUT_INTRO)}, {}});
  text.sections.push_back({std::string(BLAST_FURNACE_RATES_HEADING),
                           {blastFurnacePenaltyParagraph(), std::string(BLAST_FURNACE_COSTS_PARAGRAPH),
                            std::string(BLAST_FURNACE_PLAN_PARAGRAPH)},
                           {}});
  text.faq.push_back({std::string(BLAST_FURNACE_FAQ_RATES_QUESTION),
                      {std::string(BLAST_FURNACE_FAQ_RATES_ANSWER), std::nullopt, ""}});
  text.faq.push_back(
      {std::string(BLAST_FURNACE_FAQ_BAR_QUESTION),
       {std::string(BLAST_FURNACE_FAQ_BAR_ANSWER),
        TextLink{std::string(GIANTS_FOUNDRY_LINK_TEXT), std::string(GIANTS_FOUNDRY_HREF)}, "."}});
  text.faq.push_back({std::string(BLAST_FURNACE_FAQ_LIVE_QUESTION),
                      {std::string(BLAST_FURNACE_FAQ_LIVE_ANSWER), std::nullopt, ""}});
  return text;
}

std::string penaltyButtonLabel(int penaltyPercent) {
  return "Ironman penalty: " + std::to_string(penaltyPercent) + "% \u00b7 edit";
}

// Computes its gold figures with the rate function the page uses, so the text follows a change of
// the rates or of the default penalty. It ignores the user's settings: options not named in the
// call, such as the coal bag, keep their defaults. The bar table has to contain "gold", since the
// lookup's result is dereferenced.
std::string blastFurnacePenaltyParagraph() {
  // Captured as a pointer: clang-tidy's analyzer (14) takes a reference
  // captured by reference for an uninitialized value.
  const BlastFurnaceBar* gold = findBlastFurnaceBar("gold");
  const auto goldBarsPerHour = [gold](int penalty) {
    return formatInteger(
        computeBlastFurnaceRates(*gold, {.penaltyPercent = static_cast<double>(penalty), .gauntlets = true})
            .barsPerHour);
  };
  return "The one load-bearing assumption is the ironman penalty: buying from Ordan and smelting both slow "
         "down "
         "on an ironman, so a single percentage (default " +
         std::to_string(DEFAULT_PENALTY) + "%, adjustable from " + std::to_string(PENALTY_MIN) + " to " +
         std::to_string(PENALTY_MAX) + "%) scales both rates. Gold, for example, drops from about " +
         goldBarsPerHour(0) + " bars per hour at 0% to " + goldBarsPerHour(DEFAULT_PENALTY) +
         " at the default " + std::to_string(DEFAULT_PENALTY) + "%.";
}

}  // namespace quillmere::smithing
