/*
 * Holds the wording of the Smithing settings dialog, tab by tab, as compile-time constants, with
 * one function for the note that depends on a setting. Numbers are typed into the texts, so
 * static_asserts beside them compare the game constants with the figures the texts quote; when one
 * fails, edit the text first and then the assert. The ids in the option arrays are the link to the
 * stored settings: a control shows the label, while the planners compare the id.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "quillmere/core/xp.h"
#include "quillmere/smithing/blast_furnace_data.h"
#include "quillmere/smithing/foundry_data.h"
#include "quillmere/smithing/settings.h"

namespace quillmere::smithing {

// Texts of the Smithing header and settings dialog. "·" is U+00B7, "→" U+2192,
// "−" U+2212, "≈" U+2248.

inline constexpr std::string_view SMITHING_TITLE = "Smithing";  // the header's title when no tool matches
inline constexpr std::string_view SETTINGS_BUTTON_LABEL = "Settings";
inline constexpr std::string_view SMITHING_SETTINGS_TITLE = "Smithing settings";
inline constexpr std::string_view SMITHING_SETTINGS_DESCRIPTION =
    "Shared across all smithing tools: your levels, Giants' Foundry assumptions and unlocks, and Blast "
    "Furnace "
    "assumptions.";

inline constexpr std::array SMITHING_SETTINGS_TABS = {
    IdLabel{"levels", "Levels & target"},
    IdLabel{"assumptions", "Foundry"},
    IdLabel{"unlocks", "Foundry unlocks"},
    IdLabel{"blastFurnace", "Blast Furnace"},
};
// Has to be one of the ids in SMITHING_SETTINGS_TABS, here the first.
inline constexpr std::string_view SETTINGS_TAB_DEFAULT = "levels";
// Repeats the id of the last tab, so renaming that tab means changing both strings.
inline constexpr std::string_view BLAST_FURNACE_SETTINGS_TAB = "blastFurnace";

// Tab "levels".
inline constexpr std::string_view CURRENT_SMITHING_LABEL = "Current Smithing";
inline constexpr std::string_view LEVEL_MODE_LABEL = "Level";
inline constexpr std::string_view XP_MODE_LABEL = "Exact XP";
inline constexpr std::string_view CURRENT_XP_LABEL = "Current XP";
// The trailing space separates the text from the level that follows it.
inline constexpr std::string_view XP_LEVEL_PREFIX = "= level ";
// currentSmithingExperience clamps a larger XP to this limit, so the upper end named in the hint
// has to be the same number.
static_assert(XP_INPUT_MAX == 200000000, "update the XP hint");
// With the mode on but no XP stored yet, the current level still decides.
inline constexpr std::string_view CURRENT_XP_HINT =
    "0 to 200,000,000; exact XP wins over the level while this mode is on.";
inline constexpr std::string_view CURRENT_LEVEL_LABEL = "Current level";
inline constexpr std::string_view TARGET_LEVEL_LABEL = "Target level";

// Tab "assumptions".
inline constexpr std::string_view MOULD_SCORE_LABEL = "Mould score";
// The presets are read by position: entry 0 is the 38 of the default label and entry 1 the 59 of
// the next, so reordering MOULD_PRESETS also trips this check.
static_assert(MOULD_PRESETS[0].score == 38 && MOULD_PRESETS[1].score == 59 && MOULD_SCORE_MIN == 0 &&
                  MOULD_SCORE_MAX == 69,
              "update the mould texts");

// The ids are the values SmithingSettings::mouldPreset takes. "custom" makes foundryMouldScore
// read the custom score; an id it does not know counts as "default".
inline constexpr std::array MOULD_PRESET_OPTIONS = {
    IdLabel{"default", "Default moulds (avg 38)"},
    IdLabel{"all", "All moulds unlocked (avg 59)"},
    IdLabel{"custom", "Custom score"},
};
// The range foundryMouldScore clamps to after flooring: 45.9 counts as 45 and 80 as 69.
inline constexpr std::string_view CUSTOM_SCORE_LABEL = "Custom score (0 to 69)";
// At the cap the deduction is 5 × 10 = 50 quality.
static_assert(QUALITY_PER_MISTAKE == 10 && MISTAKES_MAX == 5, "update the mistakes note");
inline constexpr std::string_view MISTAKES_LABEL = "Mistakes per sword";
inline constexpr std::string_view MISTAKES_NOTE = "(\u221210 quality each, 0 to 5)";
// clampSecondsPerVisit keeps the same range: 5 counts as 10 and 200 as 120.
static_assert(SECONDS_PER_VISIT_MIN == 10 && SECONDS_PER_VISIT_MAX == 120, "update the seconds note");
inline constexpr std::string_view SECONDS_PER_VISIT_LABEL = "Seconds per shop visit";
inline constexpr std::string_view SECONDS_PER_VISIT_NOTE = "(hop + walk + buy + bank, 10 to 120)";
// Entries 1 and 4 are the first and last levels in the note: 30 − 4 = 26 and 85 − 4 = 81.
static_assert(GROG_LEVEL_BOOST == 4 && BAND_BRACKETS[1] == 30 && BAND_BRACKETS[4] == 85,
              "update the grog texts");
inline constexpr std::string_view GROG_LABEL = "Kovac's grog (+4 levels)";
inline constexpr std::string_view GROG_NOTE =
    "Kovac's grog boosts Smithing +4, shifting deposit unlocks 30/50/70/85 \u2192 26/46/66/81. Band "
    "boundaries "
    "follow.";
inline constexpr std::string_view OWNED_BARS_LABEL = "Bars I already have";
inline constexpr std::string_view OWNED_BARS_NOTE =
    "Deducted from the shopping list before anything is priced, and never double-counted across bands.";
// Less XP per sword means more swords for the same XP gap, so counting 0 errs towards buying more.
// With any other value the note would be untrue.
static_assert(REFINEMENT_XP == 0, "update the refinement note");
inline constexpr std::string_view REFINEMENT_NOTE =
    "Refinement XP is counted as 0 in v1 (the real value is roughly 200 to 400 XP/sword), so the plan never "
    "under-buys materials.";

// "Hours = minigame time at base rates (≈15% faster with full Smiths' Uniform)
// + shopping time at 30s per world visit.", with the clamped seconds.
std::string foundryHoursNote(double secondsPerVisit);

// Tab "unlocks".
struct UnlockOption {
  // The value stored in SmithingSettings::unlocks; knownUnlocks drops an id it does not know, so a
  // misspelt one would have no effect.
  std::string_view id;
  std::string_view label;
  std::string_view note;

  static constexpr auto fields() {
    return fieldList(field("id", &UnlockOption::id), field("label", &UnlockOption::label),
                     field("note", &UnlockOption::note));
  }
};

// Each entry is filled by position as id, label, note. All three are string views, so a swapped
// pair still compiles.
inline constexpr std::array UNLOCK_OPTIONS = {
    UnlockOption{"members", "Members", "P2P worlds, required for every members shop"},
    UnlockOption{"ds1", "Dragon Slayer I", "Oziach's Armour (Edgeville), cheapest rune in the game"},
    UnlockOption{"qp32", "32 QP", "Champions' Guild \u2192 Scavvo's Rune Store (tier C)"},
    UnlockOption{"sote", "Song of the Elves", "Aneirin's Armour (Prifddinas), the volume shop"},
    UnlockOption{"cots", "Children of the Sun", "Fortis Blacksmith + Cam Torum Blacksmith (Varlamore)"},
    UnlockOption{"giantDwarf", "The Giant Dwarf", "Keldagrim item shops: Vigr's, Quality Weapons & Armour"},
    UnlockOption{"warriorsGuild", "Warriors' Guild", "Warrior Guild Armoury, bank inside the guild"},
};
// Compares the counts: a new unlock id needs an option here, and its spelling has to be matched by
// hand.
static_assert(UNLOCK_OPTIONS.size() == UNLOCK_IDS.size());
inline constexpr std::string_view TIER_C_SWITCH_LABEL = "Include tier-C shops";
inline constexpr std::string_view TIER_C_WARNING =
    "No nearby bank: Gaius' (Taverley) and Scavvo's (Champions' Guild) mean slow banking between visits.";

// Tab "blastFurnace".
static_assert(DEFAULT_PENALTY == 20 && FOREMAN_GP_PER_HOUR == 15000 && FOREMAN_GP_PER_HOUR_CHAROS == 7500 &&
                  FOREMAN_FREE_LEVEL == 60,
              "update the Blast Furnace tab texts");
// The lookups run at compile time. Comparing doubles with == works because the same literal gives
// the same value, even for 56.2, which binary cannot hold exactly.
static_assert(findBlastFurnaceBar("gold")->xpPerBar == 22.5 &&
                  *findBlastFurnaceBar("gold")->xpWithGauntlets == 56.2,
              "update the gauntlets note");
inline constexpr std::string_view PENALTY_LABEL = "Ironman penalty";
inline constexpr std::string_view PENALTY_UNIT = "%";
inline constexpr std::string_view PENALTY_NOTE =
    "Slows both the ore-buy and smelt rates. 0 = wiki-efficient with staminas \u00b7 20 = default no-stamina "
    "ironman.";
inline constexpr std::string_view COAL_BAG_LABEL = "Coal bag";
inline constexpr std::string_view COAL_BAG_NOTE =
    "Fewer coal trips, which raises the steel and mithril smelt rates (no effect on other bars).";
inline constexpr std::string_view GAUNTLETS_LABEL = "Goldsmith gauntlets";
inline constexpr std::string_view GAUNTLETS_NOTE =
    "Worn at the XP drop: gold bars give 56.2 XP instead of 22.5 (smelt pace dips slightly).";
inline constexpr std::string_view CHAROS_LABEL = "Ring of charos (a)";
// From FOREMAN_FREE_LEVEL up the fee is 0 with or without the ring, hence "below-60".
inline constexpr std::string_view CHAROS_NOTE =
    "Halves the below-60 foreman fee (15,000 \u2192 7,500 gp/hour).";

}  // namespace quillmere::smithing
