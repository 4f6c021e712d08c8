#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/herblore/aggregate.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/data.h"
#include "quillmere/herblore/drops.h"

namespace quillmere::herblore {

// Texts of the Bank XP and Monster XP pages, spelled as the pages show them;
// the CLI prints the same. "·" is U+00B7, "→" U+2192, "—" U+2014.

inline constexpr std::string_view TOTAL_BANKED_XP_LABEL = "Total banked Herblore XP";
inline constexpr std::string_view FROM_POTIONS_LABEL = "From potions";
inline constexpr std::string_view FROM_MIXOLOGY_LABEL = "From Mixology";
inline constexpr std::string_view OPTIMAL_CASE_HINT = "optimal-case";

inline constexpr std::string_view POTION_BREAKDOWN_TITLE = "Potion XP breakdown";
inline constexpr std::string_view NO_POTIONS_LINE =
    "No potions yet. Add your bank in Settings \u2192 Bank export.";

inline constexpr std::string_view MIXOLOGY_TITLE = "Mastering Mixology";
static_assert(MIXOLOGY_MIN_LEVEL == 60, "update the Mixology lock note");
inline constexpr std::string_view MIXOLOGY_LOCKED_NOTE =
    "Mixology is locked below Herblore 60, so these reagents aren't counted while level-gating is on.";
inline constexpr std::string_view EMPTY_PASTE_POOL_LINE =
    "No leftover herbs or bank paste yet. Disable potions you don't want to make and their herbs will flow "
    "here.";
inline constexpr std::string_view DELIVERY_XP_LABEL = "Reward potions \u00b7 optimal delivery";
static_assert(SPEEDUP_XP_PER_POTION == 14, "update the processing bonus label");
inline constexpr std::string_view PROCESSING_BONUS_LABEL = "Processing bonus \u00b7 +14 per potion";
inline constexpr std::string_view MIXOLOGY_XP_LABEL = "Mixology XP";
inline constexpr std::string_view OPTIMAL_RECIPE_MIX_TITLE = "Optimal recipe mix";

inline constexpr std::string_view HERBS_PER_HOUR_LABEL = "Herbs / hr";
inline constexpr std::string_view SEEDS_PER_HOUR_LABEL = "Seeds / hr";
inline constexpr std::string_view HERBLORE_XP_PER_HOUR_TITLE = "Herblore XP / hr";
inline constexpr std::string_view ALL_AS_POTIONS_LABEL = "All as potions";
inline constexpr std::string_view ALL_AS_MIXOLOGY_LABEL = "All as Mixology";
inline constexpr std::string_view OPTIMAL_HINT = "optimal";
inline constexpr std::string_view BANK_SETUP_LABEL = "Your Bank setup";
inline constexpr std::string_view PER_HERB_BREAKDOWN_TITLE = "Per-herb breakdown";

// "9 herb items", "1 paste stack", "2 non-herb items ignored": the singular
// for exactly one.
std::string herbItemsBadge(double count);
std::string pasteStacksBadge(double count);
std::string ignoredItemsLabel(double count);
// "3 quantities above the largest stack counted as 2,147,483,647"
std::string cappedQuantitiesLabel(double count);

// "7 herb-like items not recognized:" and the first six as "Name (#id)",
// followed by "…" when there are more.
std::string unrecognizedHerbishLine(double count);
std::string unrecognizedHerbishNames(const std::vector<HerbishItem>& items);

// "5 herbs → Mixology (Ranarr weed, Snapdragon, Dwarf weed, Harralander…)":
// the first four leftover herbs, in the order the bank first names them.
std::string leftoverHerbsLine(const HerbUnits& leftover);

// "Refining · 12.5 leftover herbs", "Refining · 1 leftover herb"
std::string refiningLabel(double leftoverHerbUnits);
// "0 from herbs · 9,276 in bank", under a paste tile: the paste ground from
// leftover herbs and the paste on hand.
std::string pasteSourcesLine(double fromHerbs, double onHand);
// "×405"
std::string recipeCountLabel(double count);
// "229 in bank", beside a secondary in the Potions tab.
std::string secondaryOwnedLabel(double count);

// "57,252 from potions + 0 from Mixology": the XP of each part.
std::string bankSetupHint(const BankSetupXp& configured);
// "229 xp/kill"
std::string xpPerKillBadge(double xpPerKill);
// "225 farmable monsters"
std::string farmableMonstersLine(double count);

// The result card's description at a kill rate.
std::string monsterResultDescription(double killsPerHour);
// "cb 96"
std::string combatHint(int combat);
// "→ Attack potion", after a herb's name.
std::string bestPotionNote(std::string_view potionName);
// The Monster XP page's note on where its drop tables come from, counting them.
std::string monsterDropSourceParagraph();
// "1 / 23": the page counted from 1.
std::string rankingPageLabel(int pageIndex, int pageCount);

}  // namespace quillmere::herblore
