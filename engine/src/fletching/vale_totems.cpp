/*
 * Builds the whole plan view from the settings: one row per log with rates, remaining effort,
 * flags and formatted text, followed by chips, banners and footnotes. Both supply modes are
 * computed for a row where they exist, then valeTotemRowCellValues picks the figures of the
 * selected mode and rowTexts formats those cells. Empty optionals carry "not applicable" through
 * to the text, where they become dashes. A row must therefore be filled in this order: rates,
 * targets and flags, cells, texts.
 */
#include "quillmere/fletching/vale_totems.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "quillmere/core/clamp.h"
#include "quillmere/core/format.h"
#include "quillmere/core/numbers.h"
#include "quillmere/core/xp.h"
#include "quillmere/fletching/labels.h"

namespace quillmere::fletching {
namespace {

std::string formatOrDash(const std::optional<double>& value, int digits) {
  return value ? formatNumber(*value, digits) : std::string(EM_DASH);
}

std::string secondsOrDash(const std::optional<double>& value) {
  return value ? formatSeconds(*value) : std::string(EM_DASH);
}

// ceil(remaining / (xpPerRun / logsPerRun)) in whole numbers: the XP per run
// is a whole number of tenths, so a remaining XP that is an exact multiple of
// the XP per log needs no extra log (a floating-point quotient can land just
// above the whole number).
double logsForXp(double remainingXp, double xpPerRun, int logsPerRun) {
  const double runTenths = std::round(xpPerRun * 10);
  // The negated test also catches NaN; zero would divide by zero below, and the upper bound keeps
  // the cast within std::int64_t.
  if (!(runTenths >= 1) || runTenths > 1e15) return 0;
  const auto numerator = static_cast<std::int64_t>(remainingXp) * 10 * logsPerRun;
  const auto denominator = static_cast<std::int64_t>(runTenths);
  // Adding denominator - 1 rounds the integer division up. At 250 XP and 50 logs a run, 100 XP
  // gives (50000 + 2499) / 2500 = 20 logs, and 101 XP gives (50500 + 2499) / 2500 = 21.
  return static_cast<double>((numerator + denominator - 1) / denominator);
}

double hoursForXp(double remainingXp, double xpPerHour) {
  // The test keeps a zero rate out of the division; the result is then 0 hours.
  return xpPerHour > 0 ? finiteOrZero(remainingXp / xpPerHour) : 0;
}

// Reads the row's cells and flags, so it must run after they are set.
ValeTotemRowTexts rowTexts(const ValeTotemsRow& row, bool targetIsReached) {
  const ValeTotemRowCells& cells = row.cells;
  ValeTotemRowTexts texts;
  texts.requirement = valeTotemLogFletchingLabel(row.totemLog);
  texts.metricsSubLine = valeTotemRowMetricsSubLineLabel(cells);
  texts.xpPerRun = formatOrDash(cells.xpPerRun, 1);
  texts.cycle = secondsOrDash(cells.cycleSeconds);
  texts.runsPerHour = formatOrDash(cells.runsPerHour, 1);
  texts.gatherPerRun = secondsOrDash(cells.gatherSecondsPerRun);
  texts.fletchingXpPerHour = formatOrDash(cells.fletchingXpPerHour, 1);
  texts.woodcuttingXpPerHour = formatOrDash(cells.woodcuttingXpPerHour, 1);
  // The level requirement goes under a real figure, not under a dash.
  if (cells.woodcuttingXpPerHour)
    texts.woodcuttingXpPerHourSubLine = valeTotemLogWoodcuttingLabel(row.totemLog);
  // Once the target is reached there is nothing left to count, so a dash is shown instead of a 0.
  texts.logs = targetIsReached ? std::string(EM_DASH) : formatOrDash(cells.logsToTarget, 0);
  texts.hours =
      targetIsReached || !cells.hoursToTarget ? std::string(EM_DASH) : formatHours(*cells.hoursToTarget);
  if (!row.fletchingEligible) texts.fletchingLevelBadge = texts.requirement;
  if (row.bankedOnly) {
    texts.bankedOnlyBadge = std::string(BANKED_ONLY_BADGE_LABEL);
    texts.bankedOnlyNarrowBadge = std::string(BANKED_ONLY_BADGE_NARROW_LABEL);
  }
  if (row.woodcuttingLocked) texts.woodcuttingLevelBadge = valeTotemLogWoodcuttingLabel(row.totemLog);
  return texts;
}

std::vector<std::string> footnotes(const FletchingSettings& settings) {
  std::vector<std::string> lines;
  // Just the knife line is conditional; the others appear for all settings, in this fixed order.
  if (settings.fletchingKnife) lines.push_back(fletchingKnifeFootnote(settings.logBasket));
  lines.push_back(decorationBasisLine(settings.supplyMode, settings.fletchDecorations));
  lines.emplace_back(DOWNTIME_CAVEAT_LINE);
  lines.emplace_back(BANKING_CALIBRATION_LINE);
  lines.emplace_back(NOT_MODELED_LINE);
  lines.emplace_back(WIKI_RANGES_LINE);
  return lines;
}

}  // namespace

ValeTotemRowCells valeTotemRowCellValues(const ValeTotemsRow& row, std::string_view supplyMode) {
  if (!isSelfSufficient(supplyMode)) {
    const ValeTotemRunRates& banked = row.rates.banked;
    // Gathering time and woodcutting XP stay empty here, since banked runs include no chopping.
    ValeTotemRowCells cells;
    cells.xpPerRun = banked.xpPerRun;
    cells.cycleSeconds = banked.cycleSeconds;
    cells.runsPerHour = banked.runsPerHour;
    cells.fletchingXpPerHour = banked.fletchingXpPerHour;
    cells.logsToTarget = row.logsToTarget.banked;
    cells.hoursToTarget = row.hoursToTarget.banked;
    return cells;
  }
  // The log has no self-sufficient rates, so all cells stay empty and the row shows dashes instead
  // of falling back to banked figures.
  if (!row.rates.selfSufficient) return {};
  const ValeTotemSelfSufficientRates& self = *row.rates.selfSufficient;
  return {
      .xpPerRun = self.xpPerRun,
      .cycleSeconds = self.cycleSeconds,
      .runsPerHour = self.runsPerHour,
      .fletchingXpPerHour = self.fletchingXpPerHour,
      .gatherSecondsPerRun = self.gatherSecondsPerRun,
      .woodcuttingXpPerHour = self.woodcuttingXpPerHour,
      .logsToTarget = row.logsToTarget.selfSufficient,
      .hoursToTarget = row.hoursToTarget.selfSufficient,
  };
}

std::string valeTotemRowMetricsSubLineLabel(const ValeTotemRowCells& cells) {
  if (!cells.runsPerHour || !cells.xpPerRun) return "\u2014 runs/h \u00b7 \u2014 xp/run";
  return formatNumber(*cells.runsPerHour, 1) + " runs/h \u00b7 " + formatNumber(*cells.xpPerRun, 1) +
         " xp/run";
}

ValeTotemsPlan calculateValeTotemsPlan(const FletchingSettings& settings) {
  const ValeTotemRateOptions options = valeTotemRateOptions(settings);
  // A whole number within the input range, which logsForXp can turn into an integer without losing
  // a fraction.
  const double experience = clampInteger(currentFletchingExperience(settings), 0, XP_INPUT_MAX, 0);

  ValeTotemsPlan plan;
  plan.supplyMode = valeTotemsSupplyMode(settings.supplyMode);
  plan.selfSufficient = isSelfSufficient(plan.supplyMode);
  plan.currentLevel = levelForXp(experience);
  plan.targetLevel = fletchingTargetLevel(settings);
  plan.targetReached = targetReached(settings);
  // XP beyond the target's threshold would make this negative; 0 gives zero logs and hours.
  const double remaining = std::max(0.0, static_cast<double>(xpForLevel(plan.targetLevel)) - experience);

  plan.rows.reserve(VALE_TOTEM_LOGS.size());
  for (const ValeTotemLog& log : VALE_TOTEM_LOGS) {
    // The row is completed in place, and the reference is dropped before the next emplace_back.
    ValeTotemsRow& row = plan.rows.emplace_back();
    row.totemLog = log;
    row.rates = computeValeTotemRates(log, options);
    const ValeTotemRunRates& banked = row.rates.banked;
    row.hoursToTarget.banked = hoursForXp(remaining, banked.fletchingXpPerHour);
    row.logsToTarget.banked = logsForXp(remaining, banked.xpPerRun, banked.logsPerRun);
    if (const auto& self = row.rates.selfSufficient) {
      row.hoursToTarget.selfSufficient = hoursForXp(remaining, self->fletchingXpPerHour);
      row.logsToTarget.selfSufficient = logsForXp(remaining, self->xpPerRun, self->logsPerRun);
    }
    row.fletchingEligible = plan.currentLevel >= log.fletchingLevel;
    // Set in self-sufficient mode alone. It excludes woodcuttingLocked, which needs the very rates
    // this flag finds absent.
    row.bankedOnly = plan.selfSufficient && !row.rates.selfSufficient;
    row.woodcuttingLocked =
        plan.selfSufficient && row.rates.selfSufficient && !row.rates.selfSufficient->woodcuttingEligible;
    // A banked-only row is not dimmed for that reason alone.
    row.dimmed = !row.fletchingEligible || row.woodcuttingLocked;
    row.cells = valeTotemRowCellValues(row, plan.supplyMode);
    row.texts = rowTexts(row, plan.targetReached);
  }

  plan.runShapeChipLabel = runShapeChipLabel(settings.logBasket);
  plan.chipLabels = valeTotemsChipLabels(settings);
  if (plan.selfSufficient) {
    plan.axeChipLabel = effectiveAxeChipLabel(settings);
    plan.selfSufficientNote = std::string(SELF_SUFFICIENT_NOTE);
  }
  plan.targetReachedBanner = targetReachedBanner(settings);
  plan.fletchingRequirementBanner = fletchingRequirementBanner(settings);
  plan.footnotes = footnotes(settings);
  return plan;
}

}  // namespace quillmere::fletching
