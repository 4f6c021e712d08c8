/*
 * Builds the short display texts of the herblore pages from figures that are already worked out.
 * Each public function formats its arguments with countLabel, formatInteger or plain concatenation
 * and returns a new string, so calls share no state and may come in any order. The helpers in the
 * unnamed namespace turn ids into readable text and shorten long lists.
 */
#include "quillmere/herblore/labels.h"

#include <algorithm>
#include <string>

#include "quillmere/core/format.h"
#include "quillmere/core/json_writer.h"

namespace quillmere::herblore {
namespace {

// An id that findHerb does not know is shown as it stands, so the text never has an empty gap
// where a name should be.
std::string herbName(std::string_view herbId) {
  const Herb* herb = findHerb(herbId);
  return std::string(herb == nullptr ? herbId : herb->name);
}

// The first `shown` texts joined by ", ", with "…" when there were more.
template <typename Items, typename Text>
std::string firstOf(const Items& items, std::size_t shown, Text text) {
  std::string joined;
  // The separator goes before each text but the first, and the ellipsis follows the last one
  // directly: five texts with `shown` 4 give "A, B, C, D…". An empty list gives an empty string.
  for (std::size_t i = 0; i < std::min(shown, items.size()); ++i)
    joined += (i > 0 ? ", " : "") + text(items[i]);
  return items.size() > shown ? joined + "\u2026" : joined;
}

// An item id written as the pages' script writes a number: below 10^21 in
// plain digits, where the shortest form would switch to an exponent at 10^16.
std::string itemIdText(double id) {
  const std::string shortest = toJson(id);
  const std::size_t exponentAt = shortest.find('e');
  if (exponentAt == std::string::npos || id >= 1e21) return shortest;
  // The mantissa without its point holds the leading digits, and a number with exponent e has e +
  // 1 digits, so zeros fill the rest: 1.5 with exponent 16 becomes "15" and then 15 zeros. This
  // relies on ids being whole numbers; a negative exponent would break the resize.
  std::string digits = shortest.substr(0, exponentAt);
  std::erase(digits, '.');
  digits.resize(static_cast<std::size_t>(std::stoi(shortest.substr(exponentAt + 1))) + 1, '0');
  return digits;
}

}  // namespace

std::string herbItemsBadge(double count) { return countLabel(count, "herb item", "herb items"); }

std::string pasteStacksBadge(double count) { return countLabel(count, "paste stack", "paste stacks"); }

std::string ignoredItemsLabel(double count) {
  return countLabel(count, "non-herb item ignored", "non-herb items ignored");
}

std::string cappedQuantitiesLabel(double count) {
  return countLabel(count, "quantity", "quantities") + " above the largest stack counted as " +
         formatInteger(BANK_STACK_MAX);
}

// Ends in a colon because the names come separately, from unrecognizedHerbishNames.
std::string unrecognizedHerbishLine(double count) {
  return countLabel(count, "herb-like item not recognized:", "herb-like items not recognized:");
}

std::string unrecognizedHerbishNames(const std::vector<HerbishItem>& items) {
  return firstOf(items, 6,
                 [](const HerbishItem& item) { return item.name + " (#" + itemIdText(item.id) + ")"; });
}

std::string leftoverHerbsLine(const HerbUnits& leftover) {
  // The count is of entries, one per herb, not of the units they hold; all of them are counted
  // even though at most four are named.
  const std::string names = firstOf(leftover, 4, [](const HerbUnit& unit) { return herbName(unit.herbId); });
  return countLabel(static_cast<double>(leftover.size()), "herb", "herbs") + " \u2192 Mixology (" + names +
         ")";
}

std::string refiningLabel(double leftoverHerbUnits) {
  return "Refining \u00b7 " + countLabel(leftoverHerbUnits, 1, "leftover herb", "leftover herbs");
}

std::string pasteSourcesLine(double fromHerbs, double onHand) {
  return formatInteger(fromHerbs) + " from herbs \u00b7 " + formatInteger(onHand) + " in bank";
}

std::string recipeCountLabel(double count) { return "\u00d7" + formatInteger(count); }

std::string secondaryOwnedLabel(double count) { return formatInteger(count) + " in bank"; }

std::string bankSetupHint(const BankSetupXp& configured) {
  return formatInteger(configured.potionXpPerHour) + " from potions + " +
         formatInteger(configured.mixologyXpPerHour) + " from Mixology";
}

std::string xpPerKillBadge(double xpPerKill) { return formatInteger(xpPerKill) + " xp/kill"; }

std::string farmableMonstersLine(double count) {
  return countLabel(count, "farmable monster", "farmable monsters");
}

std::string monsterResultDescription(double killsPerHour) {
  return "At " + formatInteger(killsPerHour) +
         " kills/hour. \u201cYour Bank setup\u201d makes the potions you enabled in Settings \u2192 Potions "
         "and sends every other herb to Mixology.";
}

std::string combatHint(int combat) { return "cb " + std::to_string(combat); }

// The view is copied into a string first, since a string literal and a string_view cannot be
// joined with +.
std::string bestPotionNote(std::string_view potionName) { return "\u2192 " + std::string(potionName); }

std::string monsterDropSourceParagraph() {
  // The count is read from the table, so the sentence follows any change to MONSTERS.
  return "Drop tables come from the OSRS Wiki (via the osrsbox-db dataset) for " +
         formatInteger(static_cast<double>(MONSTERS.size())) +
         " monsters that drop herbs or herb seeds. Monsters with multiple versions share one drop list in "
         "the source "
         "data, so the tool takes the richest version's rate per herb instead of summing; otherwise "
         "multi-version "
         "monsters like Zombies would be overcounted several times over.";
}

// `pageIndex` counts from 0 and the label from 1: index 0 of 3 pages reads "1 / 3".
std::string rankingPageLabel(int pageIndex, int pageCount) {
  return std::to_string(pageIndex + 1) + " / " + std::to_string(pageCount);
}

}  // namespace quillmere::herblore
