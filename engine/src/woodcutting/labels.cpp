/*
 * Words the woodcutting settings for display: axe and modifier chips, small value labels, and
 * notes and banners that come back empty when their condition does not hold. The logs-to-level and
 * gather-time plans both draw on these texts. The axe texts compare the chosen axe with the one
 * effectiveWoodcuttingAxeId resolves, and mention the choice only when the two differ.
 */
#include "quillmere/woodcutting/labels.h"

#include "quillmere/core/format.h"

namespace quillmere::woodcutting {
namespace {

// Changes only ASCII A to Z, so the result does not depend on the locale and multi-byte UTF-8
// characters pass through intact.
std::string lowerCase(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

// An unknown id gives an empty string, which keeps the callers free of null checks.
std::string axeName(std::string_view id) {
  const WoodcuttingAxe* axe = findWoodcuttingAxe(id);
  return axe ? std::string(axe->name) : std::string();
}

}  // namespace

std::optional<std::string> axeFallbackNote(const WoodcuttingSettings& settings) {
  const WoodcuttingAxe* chosen = findWoodcuttingAxe(settings.axe);
  const std::string_view resolved = effectiveWoodcuttingAxeId(settings);
  // An unknown stored axe has no name or level to quote, so it yields no note even though another
  // axe is used in its place.
  if (chosen == nullptr || chosen->id == resolved) return std::nullopt;
  return std::string(chosen->name) + " needs Woodcutting " + std::to_string(chosen->woodcuttingLevel) +
         "; using the " + lowerCase(axeName(resolved)) + " until then.";
}

std::string woodcuttingAxeOptionLabel(const WoodcuttingAxe& axe) {
  std::string label = std::string(axe.name) + " (Woodcutting " + std::to_string(axe.woodcuttingLevel) + ")";
  if (axe.id == "crystal") label += ", needs Song of the Elves + 50 Agility";
  return label;
}

std::string effectiveAxeChipLabel(const WoodcuttingSettings& settings) {
  const std::string_view resolved = effectiveWoodcuttingAxeId(settings);
  std::string label = "Woodcutting " + std::to_string(currentWoodcuttingLevel(settings)) + " \u00b7 " +
                      lowerCase(axeName(resolved));
  const WoodcuttingAxe* chosen = findWoodcuttingAxe(settings.axe);
  // The chip names the resolved axe first and adds the chosen one, by id, only when that one is
  // known and not in use.
  if (chosen != nullptr && chosen->id != resolved) {
    label += " (" + std::string(chosen->id) + " needs " + std::to_string(chosen->woodcuttingLevel) + ")";
  }
  return label;
}

std::string formatHours(double hours) { return formatNumber(hours, 1); }

std::string woodcuttingTreeRequirementLabel(const WoodcuttingTree& tree) {
  return "Woodcutting " + std::to_string(tree.woodcuttingLevel);
}

std::vector<std::string> woodcuttingModifierChipLabels(const WoodcuttingSettings& settings) {
  std::vector<std::string> labels;
  if (settings.lumberjackOutfit) labels.emplace_back(LUMBERJACK_OUTFIT_CHIP_LABEL);
  if (settings.fellingAxeRations) labels.emplace_back(FELLING_AXE_RATIONS_CHIP_LABEL);
  if (settings.inGuild) labels.emplace_back(GUILD_BOOST_CHIP_LABEL);
  return labels;
}

std::optional<std::string> targetReachedBanner(const WoodcuttingSettings& settings) {
  if (!targetReached(settings)) return std::nullopt;
  return "You're already there: level " + std::to_string(currentWoodcuttingLevel(settings)) +
         " meets a target of " + std::to_string(woodcuttingTargetLevel(settings)) +
         ". The per-hour columns still apply; raise the target in Settings \u2192 Levels & target to plan a "
         "push.";
}

std::optional<std::string> minimumTreeLevelBanner(const WoodcuttingSettings& settings) {
  // The comparison is inclusive: at exactly the minimum level the banner is gone.
  if (currentWoodcuttingLevel(settings) >= LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL) return std::nullopt;
  return "Everything here unlocks at Woodcutting " + std::to_string(LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL) +
         "+. Levels 1 to 15 take minutes on any regular tree near a bank.";
}

std::optional<std::string> guildRequirementBanner(const WoodcuttingSettings& settings) {
  // The banner only informs. calculateWoodcuttingTreeRates applies the guild boost whenever
  // inGuild is set, also below this requirement, which is why the text can call the numbers live.
  if (!settings.inGuild || currentWoodcuttingLevel(settings) >= GUILD_WOODCUTTING_REQUIREMENT) {
    return std::nullopt;
  }
  return "The Woodcutting Guild needs " + std::to_string(GUILD_WOODCUTTING_REQUIREMENT) +
         " Woodcutting (boostable). Every number below is live, so you can already see what each tree will "
         "pay once you get in.";
}

}  // namespace quillmere::woodcutting
