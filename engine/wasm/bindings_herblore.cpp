/*
 * Exposes the herblore calculations to JavaScript. Each exported function takes loosely typed
 * values, turns them into C++ types through the readers in the anonymous namespace or the js
 * helpers, calls one calculation and usually converts the result back with js::toJs. Input of the
 * wrong type is skipped or replaced by a fallback in those readers, so the calculations receive
 * typed arguments. No state is kept here between calls: enabled potions, pins and settings arrive
 * with each call, and changed collections go back as results.
 */
#include <emscripten/bind.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "herblore_data.h"
#include "js_area.h"
#include "js_values.h"
#include "quillmere/herblore/bank_page.h"
#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/labels.h"
#include "quillmere/herblore/monster_page.h"
#include "quillmere/herblore/page_texts.h"
#include "quillmere/herblore/potions_tab.h"
#include "quillmere/herblore/ranking.h"
#include "quillmere/herblore/settings.h"

using emscripten::val;
using namespace quillmere;
using namespace quillmere::herblore;

namespace {

// Collections keyed by herb come as arrays of [key, value] pairs, Maps or
// plain objects; id sets as arrays or Sets.

template <typename Read>
void forEachEntry(const val& collection, Read read) {
  for (const val& pair : js::itemsOf(collection)) {
    // Entries that are not arrays, or whose key is not a string, are skipped without stopping the
    // rest.
    if (pair.isArray() && pair[0].isString()) read(pair[0].as<std::string>(), pair[1]);
  }
}

// Appends one entry per pair in the order given, so a herb listed twice stays as two entries. An
// amount that is not a number counts as 0, but its herb is kept.
HerbUnits herbUnitsFrom(const val& collection) {
  HerbUnits units;
  forEachEntry(collection, [&](std::string herbId, const val& amount) {
    units.push_back({std::move(herbId), js::numberOr(amount, 0)});
  });
  return units;
}

// Items that are not strings are dropped, and repeated ids collapse into one.
PotionIdSet idsFrom(const val& collection) {
  PotionIdSet ids;
  for (const val& item : js::itemsOf(collection)) {
    if (item.isString()) ids.insert(item.as<std::string>());
  }
  return ids;
}

PinMap pinsFrom(const val& collection) {
  PinMap pins;
  forEachEntry(collection, [&](std::string herbId, const val& potionId) {
    // For a repeated herb the last string value wins; a value that is not a string is ignored and
    // leaves an earlier pin in place.
    if (potionId.isString()) pins.insert_or_assign(std::move(herbId), potionId.as<std::string>());
  });
  return pins;
}

// Without a list of enabled potions, every potion without a quest lock is.
AllocationOptions allocationFrom(const val& options) {
  // The level fields are read from the same object as the potion lists, so callers can pass one
  // flat settings object.
  const MixologyOptions levels = js::read<MixologyOptions>(options);
  const val enabled = js::field(options, "enabledPotionIds");
  // What matters is whether a collection was given, not whether it has items: an empty one enables
  // nothing, while a missing one selects the defaults. The values are positional and must follow
  // the field order of AllocationOptions. The fallback for limitBySecondaries comes from a
  // default-constructed AllocationOptions, so that default is not repeated here.
  return {js::isObject(enabled) ? idsFrom(enabled) : defaultEnabledPotionIds(),
          pinsFrom(js::field(options, "overrides")), levels.herbloreLevel, levels.gateByLevel,
          js::booleanOr(js::field(options, "limitBySecondaries"), AllocationOptions{}.limitBySecondaries)};
}

std::vector<HerbChoice> choicesFrom(const val& collection) {
  std::vector<HerbChoice> choices;
  forEachEntry(collection, [&](std::string herbId, const val& potionId) {
    // A herb whose potion id is not a string is kept with a null potion instead of being dropped,
    // so code using the choices must expect null.
    choices.push_back(
        {std::move(herbId), potionId.isString() ? findPotion(potionId.as<std::string>()) : nullptr});
  });
  return choices;
}

// A stored id may be anything; only a whole number in range can name a monster.
const Monster* monsterFrom(const val& monsterId) {
  // The fallback of -1 fails the range test below, so a missing or non-numeric id ends as null.
  const double id = js::numberOr(monsterId, -1);
  // The range is tested before the cast because converting a double that does not fit an int is
  // undefined. The negated form also rejects NaN, and the floor comparison rejects fractions such
  // as 4.5.
  if (!(id >= 0 && id <= 1e9) || id != std::floor(id)) return nullptr;
  return findMonsterById(static_cast<int>(id));
}

// Turns a JavaScript number into a position or count. A value that is not a number gives the
// fallback, zero and below give 0, and fractions are cut off, so 2.7 becomes 2.
std::size_t indexFrom(const val& value, std::size_t fallback) {
  const double number = js::numberOr(value, static_cast<double>(fallback));
  // Written as a negation so that NaN lands here too instead of reaching the cast.
  if (!(number > 0)) return 0;
  // The cap keeps the cast within range even where size_t has 32 bits, as on wasm32.
  return number >= 1e9 ? static_cast<std::size_t>(1e9) : static_cast<std::size_t>(number);
}

}  // namespace

EMSCRIPTEN_BINDINGS(herblore) {
  js::Area area("herblore");
  area.constant("DEFAULT_SETTINGS", HerbloreSettings{});
  area.constant("KILLS_PER_HOUR_DEFAULT", KILLS_PER_HOUR_DEFAULT);
  area.constant("KILLS_PER_HOUR_MIN", KILLS_PER_HOUR_MIN);
  area.constant("KILLS_PER_HOUR_MAX", KILLS_PER_HOUR_MAX);
  // Exported as a function, so the conversion to JavaScript values happens when it is called and
  // not while the bindings are registered.
  area.function("herbloreData", [] { return js::toJs(HerbloreData{}); });
  area.function("herbloreMonsters", [] { return js::toJs(MONSTERS); });
  area.function("parseBank", [](const val& text) { return js::toJs(parseBank(js::textOr(text))); });
  area.function("chooseBestPotion", [](const val& herbId, const val& options) {
    return js::toJs(chooseBestPotion(js::textOr(herbId), allocationFrom(options)));
  });
  area.function("computePotionXp", [](const val& choiceByHerb, const val& herbUnits) {
    return js::toJs(computePotionXp(choicesFrom(choiceByHerb), herbUnitsFrom(herbUnits)));
  });
  area.function("computeMixology", [](const val& leftover, const val& pasteOnHand, const val& options) {
    return js::toJs(computeMixology(herbUnitsFrom(leftover), js::read<PasteAmounts>(pasteOnHand),
                                    js::read<MixologyOptions>(options)));
  });
  // The one settings object is read twice, once for the farming fields and once for the allocation
  // fields.
  area.function("compute", [](const val& bankText, const val& settings) {
    return js::toJs(
        compute(js::textOr(bankText), {js::read<FarmingSetup>(settings), allocationFrom(settings)}));
  });
  area.constant("EXAMPLE_BANK", EXAMPLE_BANK);
  area.constant("MIXOLOGY_LOCKED_NOTE", MIXOLOGY_LOCKED_NOTE);
  area.constant("PROCESSING_BONUS_LABEL", PROCESSING_BONUS_LABEL);
  area.constant("SEED_YIELD_PARAGRAPH", SEED_YIELD_PARAGRAPH);
  area.function("computeBankPage", [](const val& bankText, const val& settings) {
    return js::toJs(
        computeBankPage(js::textOr(bankText), {js::read<FarmingSetup>(settings), allocationFrom(settings)}));
  });
  area.function("bankItemCounts",
                [](const val& bankText) { return js::toJs(bankItemCounts(js::textOr(bankText))); });
  // A missing level or target counts as the maximum level, and a missing total as 0 XP.
  area.function("bankGoal", [](const val& grandTotal, const val& herbloreLevel, const val& targetLevel) {
    return js::toJs(bankGoal(js::numberOr(grandTotal, 0), js::numberOr(herbloreLevel, MAX_LEVEL),
                             js::numberOr(targetLevel, MAX_LEVEL)));
  });
  // The bank text travels inside the options object here, unlike in compute, where it is an
  // argument of its own.
  area.function("potionsTab", [](const val& options) {
    return js::toJs(potionsTab(allocationFrom(options), js::textOr(js::field(options, "bankText"))));
  });
  area.function("defaultEnabledPotionIds", [] { return js::toJs(defaultEnabledPotionIds()); });
  // Works on a C++ copy of the enabled ids. The caller's collection is left as it was, so the
  // caller has to store the returned set; the same goes for the bulk toggle and the two override
  // functions below.
  area.function("togglePotion", [](const val& enabled, const val& potionId) {
    return js::toJs(togglePotion(idsFrom(enabled), js::textOr(potionId)));
  });
  area.function("bulkToggleCategory", [](const val& enabled, const val& category) {
    return js::toJs(bulkToggleCategory(idsFrom(enabled), js::textOr(category)));
  });
  area.function("setOverride", [](const val& pins, const val& herbId, const val& potionId) {
    return js::toJs(setOverride(pinsFrom(pins), js::textOr(herbId), js::textOr(potionId)));
  });
  area.function("clearOverride", [](const val& pins, const val& herbId) {
    return js::toJs(clearOverride(pinsFrom(pins), js::textOr(herbId)));
  });
  area.function("monsterHerbYield", [](const val& monsterId, const val& kills, const val& setup) {
    const Monster* monster = monsterFrom(monsterId);
    // An id that names no monster gives JavaScript null. The check must come before the call,
    // which dereferences the pointer.
    if (monster == nullptr) return val::null();
    return js::toJs(monsterHerbYield(*monster, js::numberOr(kills, 0), js::read<FarmingSetup>(setup)));
  });
  area.function("bankSetupXp", [](const val& herbUnits, const val& bankSetup) {
    return js::toJs(bankSetupXp(herbUnitsFrom(herbUnits), allocationFrom(bankSetup)));
  });
  // The result is returned directly, without the js::toJs conversion used for structured results.
  area.function("allAsMixologyXp",
                [](const val& herbUnits) { return allAsMixologyXp(herbUnitsFrom(herbUnits)); });
  area.function("farmableMonsterCount", [] { return static_cast<int>(farmableMonsters().size()); });
  // Takes the same two setups as the ranking functions below, read by the same readers, so the key
  // is built from the very values the ranking would use.
  area.function("rankingCacheKey", [](const val& farming, const val& bankSetup) {
    return rankingCacheKey(js::read<FarmingSetup>(farming), allocationFrom(bankSetup));
  });
  // Takes a start and a count, so a caller can value the monsters in slices. Without them it
  // starts at 0 and asks for as many as there are farmable monsters.
  area.function("valueFarmableMonsters", [](const val& farming, const val& bankSetup, const val& begin,
                                            const val& count) {
    return js::toJs(valueFarmableMonsters(js::read<FarmingSetup>(farming), allocationFrom(bankSetup),
                                          indexFrom(begin, 0), indexFrom(count, farmableMonsters().size())));
  });
  area.function("rankFarmableMonsters", [](const val& farming, const val& bankSetup) {
    return js::toJs(rankFarmableMonsters(js::read<FarmingSetup>(farming), allocationFrom(bankSetup)));
  });
  // The options and the paragraph after them are built once, while the bindings are registered,
  // not at each access.
  area.constant("MONSTER_OPTIONS", monsterOptions());
  area.constant("MONSTER_DROP_SOURCE_PARAGRAPH", monsterDropSourceParagraph());
  area.function("monsterXpResult", [](const val& monsterId, const val& killsPerHour, const val& settings) {
    const Monster* monster = monsterFrom(monsterId);
    // Same contract as monsterHerbYield: an unknown id gives null, not an empty result.
    if (monster == nullptr) return val::null();
    return js::toJs(monsterXpResult(*monster, js::numberOr(killsPerHour, 0), js::read<FarmingSetup>(settings),
                                    allocationFrom(settings)));
  });
  // Needs just the number of entries and the page index, so the ranking itself does not have to be
  // passed back in. Either one counts as 0 when it is not a number.
  area.function("farmRankingPage", [](const val& entryCount, const val& pageIndex) {
    return js::toJs(farmRankingPage(js::numberOr(entryCount, 0), js::numberOr(pageIndex, 0)));
  });
}
