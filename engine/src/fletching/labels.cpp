/*
 * Turns fletching settings, axes and logs into the text that a reader sees: chips, footnotes,
 * notes and banners. Levels, the supply mode and the usable axe come from the settings helpers, so
 * the text follows the same clamping as the numbers. Builders whose message may not apply return
 * an empty optional instead of blank text. The functions keep no state and can be called in any
 * order.
 */
#include "quillmere/fletching/labels.h"

#include "quillmere/core/format.h"

namespace quillmere::fletching {
namespace {

// A clause without a capital or a full stop, because decorationBasisLine places it inside three
// different sentences.
constexpr std::string_view DECORATION_MODEL_CLAUSE =
    "modeled as 4 \u00d7 the wood's shortbow (u) per totem (hiking staff for redwood); longbows give "
    "slightly more XP at +5 levels \u2014 not modeled";

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters pass through intact and
// the locale has no influence.
std::string lowerCase(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

// An id that matches no axe gives an empty string, which leaves a gap in the caller's sentence
// rather than failing.
std::string lowerCaseAxeName(std::string_view id) {
  const woodcutting::WoodcuttingAxe* axe = woodcutting::findWoodcuttingAxe(id);
  return axe ? lowerCase(axe->name) : std::string();
}

std::string seconds(int value) { return std::to_string(value) + " s"; }

}  // namespace

std::string formatHours(double hours) { return formatNumber(hours, 1); }

std::string formatSeconds(double value) { return formatNumber(value, 0) + " s"; }

// The log count is derived from the totem count, so the two halves of the label cannot disagree.
// With 5 totems and 8 logs per totem it would read 40 logs.
std::string runShapeChipLabel(bool logBasket) {
  const int totems = logBasket ? TOTEMS_PER_RUN_FULL : TOTEMS_PER_RUN_PARTIAL;
  return std::string(logBasket ? "full run: " : "partial run: ") + countLabel(totems, "totem", "totems") +
         " \u00b7 " + countLabel(totems * LOGS_PER_TOTEM, "log", "logs");
}

// Returns the middle of a sentence: fletchingKnifeFootnote adds the opening and the full stop. The
// basket picks the pair of run times, the same choice that runShape makes for the rates.
std::string knifeRunSecondsLabel(bool logBasket) {
  if (logBasket) {
    return "the full run drops " + seconds(RUN_SECONDS_FULL) + " \u2192 " +
           seconds(RUN_SECONDS_FULL_WITH_KNIFE);
  }
  return "the partial run drops " + seconds(RUN_SECONDS_PARTIAL) + " \u2192 " +
         seconds(RUN_SECONDS_PARTIAL_WITH_KNIFE);
}

std::string fletchingKnifeFootnote(bool logBasket) {
  return "Fletching knife: " + knifeRunSecondsLabel(logBasket) +
         ". It speeds the fletching actions in both modes; chopping speed never changes.";
}

std::string decorationBasisLine(std::string_view supplyMode, bool decorationsOn) {
  const std::string clause(DECORATION_MODEL_CLAUSE);
  // Tested before the toggle because decorationsOn has no effect in this mode: the self-sufficient
  // rates count decoration XP whatever the setting says.
  if (isSelfSufficient(supplyMode))
    return "Decorations are mandatory in chop-during mode \u2014 " + clause + ".";
  if (decorationsOn) return "Decorations fletched en route are " + clause + ".";
  return "Decorations arrive pre-fletched from the bank (no decoration XP counted); toggled on they are " +
         clause + ".";
}

// Names the axe that the level allows and, when that differs from the selected one, adds what the
// selection needs. A level of 50 with an axe that needs 61 gets a suffix ending in "needs 61)".
std::string effectiveAxeChipLabel(const FletchingSettings& settings) {
  const std::string_view resolved = effectiveFletchingAxeId(settings);
  std::string label = "Woodcutting " + std::to_string(fletchingWoodcuttingLevel(settings)) + " \u00b7 " +
                      lowerCaseAxeName(resolved);
  const woodcutting::WoodcuttingAxe* chosen = woodcutting::findWoodcuttingAxe(settings.axe);
  // An unknown selected id has no level requirement to quote, so it gets no suffix.
  if (chosen != nullptr && chosen->id != resolved) {
    label += " (" + std::string(chosen->id) + " needs " + std::to_string(chosen->woodcuttingLevel) + ")";
  }
  return label;
}

std::optional<std::string> axeFallbackNote(const FletchingSettings& settings) {
  const woodcutting::WoodcuttingAxe* chosen = woodcutting::findWoodcuttingAxe(settings.axe);
  const std::string_view resolved = effectiveFletchingAxeId(settings);
  // No note is due when the selected axe is the one in use, or when the selected id is unknown.
  // Past this line chosen is safe to dereference.
  if (chosen == nullptr || chosen->id == resolved) return std::nullopt;
  return std::string(chosen->name) + " needs Woodcutting " + std::to_string(chosen->woodcuttingLevel) +
         " \u2014 using the " + lowerCaseAxeName(resolved) + " until then.";
}

std::string woodcuttingAxeOptionLabel(const woodcutting::WoodcuttingAxe& axe) {
  std::string label = std::string(axe.name) + " (Woodcutting " + std::to_string(axe.woodcuttingLevel) + ")";
  if (axe.id == "crystal") label += " \u2014 needs Song of the Elves + 50 Agility";
  return label;
}

std::vector<FletchingAxeOption> fletchingAxeOptions() {
  std::vector<FletchingAxeOption> options;
  for (const woodcutting::WoodcuttingAxe& axe : woodcutting::WOODCUTTING_AXES)
    options.push_back({axe.id, woodcuttingAxeOptionLabel(axe)});
  return options;
}

std::string valeTotemLogFletchingLabel(const ValeTotemLog& log) {
  return "Fletching " + std::to_string(log.fletchingLevel);
}

std::string valeTotemLogWoodcuttingLabel(const ValeTotemLog& log) {
  return "Woodcutting " + std::to_string(log.woodcuttingLevel);
}

// The order of the pushes is the order of the chips. Decorations get a chip only when banked,
// since they are optional only there; a self-sufficient setup without the knife gives an empty
// list.
std::vector<std::string> valeTotemsChipLabels(const FletchingSettings& settings) {
  const bool banked = !isSelfSufficient(settings.supplyMode);
  std::vector<std::string> labels;
  if (settings.fletchingKnife) labels.emplace_back(FLETCHING_KNIFE_BADGE_LABEL);
  if (banked && settings.fletchDecorations) labels.emplace_back(DECORATIONS_BADGE_LABEL);
  if (banked) labels.emplace_back(BANKING_BADGE_LABEL);
  return labels;
}

// Meeting the target exactly counts as reaching it: level 70 with a target of 70 shows the banner,
// level 69 does not.
std::optional<std::string> targetReachedBanner(const FletchingSettings& settings) {
  if (!targetReached(settings)) return std::nullopt;
  return "You're already there: level " + std::to_string(currentFletchingLevel(settings)) +
         " meets a target of " + std::to_string(fletchingTargetLevel(settings)) +
         ". The per-hour columns still apply; raise the target in Settings \u2192 Levels & target to plan a "
         "push.";
}

// Uses the derived level, so in XP mode the entered XP decides whether this shows, not the level
// field.
std::optional<std::string> fletchingRequirementBanner(const FletchingSettings& settings) {
  if (currentFletchingLevel(settings) >= VALE_TOTEMS_FLETCHING_REQUIREMENT) return std::nullopt;
  return "Vale Totems needs " + std::to_string(VALE_TOTEMS_FLETCHING_REQUIREMENT) +
         " Fletching, so rows unlock at " + std::string(VALE_TOTEMS_UNLOCK_LEVELS_LABEL) +
         ". Every number below is live, so you can already see what each log will pay once you get there.";
}

}  // namespace quillmere::fletching
