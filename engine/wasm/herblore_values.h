/*
 * Readers pull named fields out of a JavaScript value through `field` and the typed `...Or`
 * helpers, and `itemsOf` flattens the accepted collection shapes so that the list and map readers
 * share one loop. Writers go the other way, building a fresh JavaScript object or array member by
 * member, with `toJs` overloads nesting inside one another. The key strings are the contract with
 * the pages, so a change to one must be made on both sides.
 */
#pragma once

// Conversions between the herblore engine's records and plain JavaScript
// values for bindings_herblore.cpp. Readers never throw: a missing or
// mistyped field takes its default.
#include <emscripten/val.h>

#include <string>
#include <utility>
#include <vector>

#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/ranking.h"

namespace quillmere::herblore::js {

using emscripten::val;

// JavaScript's typeof reports "object" for null too, hence the second test.
inline bool isObject(const val& value) {
  return value.typeOf().as<std::string>() == "object" && !value.isNull();
}

// Looking up a property on null or undefined throws in JavaScript. Returning undefined instead
// lets the `...Or` helpers supply their fallback.
inline val field(const val& object, const char* name) {
  return isObject(object) ? object[name] : val::undefined();
}

// NaN and the infinities are numbers to typeof, so they pass through instead of taking the
// fallback.
inline double numberOr(const val& value, double fallback) {
  return value.typeOf().as<std::string>() == "number" ? value.as<double>() : fallback;
}
inline bool booleanOr(const val& value, bool fallback) {
  return value.typeOf().as<std::string>() == "boolean" ? value.as<bool>() : fallback;
}
inline std::string stringOr(const val& value, const std::string& fallback = "") {
  return value.isString() ? value.as<std::string>() : fallback;
}

// The items of an array, a Set or a Map (as [key, value] pairs), or the
// [key, value] pairs of a plain object.
inline std::vector<val> itemsOf(const val& collection) {
  std::vector<val> items;
  if (!isObject(collection)) return items;
  val array = collection;
  if (!collection.isArray()) {
    // Object.entries would give an empty list for a Set or Map, whose contents are not properties.
    // With this branch a Map from "a" to 1 and the plain object {a: 1} both yield the one pair
    // ["a", 1].
    const bool iterable = collection.instanceof (val::global("Set")) || collection.instanceof
        (val::global("Map"));
    array = iterable ? val::global("Array").call<val>("from", collection)
                     : val::global("Object").call<val>("entries", collection);
  }
  const int length = array["length"].as<int>();
  for (int i = 0; i < length; ++i) items.push_back(array[i]);
  return items;
}

// Items that are not strings are dropped: ["a", 3, "b"] gives "a" and "b". A plain object gives
// nothing, since its items are pairs.
inline std::vector<std::string> stringsOf(const val& collection) {
  std::vector<std::string> strings;
  for (const val& item : itemsOf(collection)) {
    if (item.isString()) strings.push_back(item.as<std::string>());
  }
  return strings;
}

// Keeps order and repeated ids as separate entries. A pair without a string id is skipped, while
// one with a missing or non-numeric amount stays with 0 units.
inline HerbUnits herbUnitsOf(const val& collection) {
  HerbUnits units;
  for (const val& pair : itemsOf(collection)) {
    if (!pair.isArray() || !pair[0].isString()) continue;
    units.push_back({pair[0].as<std::string>(), numberOr(pair[1], 0)});
  }
  return units;
}

// The values are positional and must follow the member order of FarmingSetup. The level is not
// clamped here.
inline FarmingSetup farmingOf(const val& setup) {
  return {numberOr(field(setup, "farmingLevel"), 99), compostTierFromKey(stringOr(field(setup, "compost"))),
          booleanOr(field(setup, "magicSecateurs"), true)};
}

inline AllocationOptions allocationOf(const val& options) {
  AllocationOptions result;
  const val enabled = field(options, "enabledPotionIds");
  // An empty list differs from a missing one: [] enables no potions, while undefined or null
  // selects the default set.
  if (isObject(enabled)) {
    for (std::string& id : stringsOf(enabled)) result.enabledPotionIds.insert(std::move(id));
  } else {
    result.enabledPotionIds = defaultEnabledPotionIds();
  }
  for (const val& pair : itemsOf(field(options, "overrides"))) {
    if (pair.isArray() && pair[0].isString() && pair[1].isString()) {
      // The last entry wins for a repeated key: ["a", "x"] followed by ["a", "y"] leaves "a"
      // mapped to "y".
      result.overrides.insert_or_assign(pair[0].as<std::string>(), pair[1].as<std::string>());
    }
  }
  result.herbloreLevel = numberOr(field(options, "herbloreLevel"), 99);
  result.gateByLevel = booleanOr(field(options, "gateByLevel"), false);
  return result;
}

inline PasteAmounts pasteOf(const val& paste) {
  return {numberOr(field(paste, "mox"), 0), numberOr(field(paste, "aga"), 0),
          numberOr(field(paste, "lye"), 0)};
}

inline val stringValue(std::string_view text) { return val(std::string(text)); }

// Uses the same three keys that `pasteOf` reads, so the amounts survive a round trip.
inline val toJs(const PasteAmounts& paste) {
  val object = val::object();
  object.set("mox", paste.mox);
  object.set("aga", paste.aga);
  object.set("lye", paste.lye);
  return object;
}

inline val toJs(const Herb& herb) {
  val object = val::object();
  object.set("id", stringValue(herb.id));
  object.set("name", stringValue(herb.name));
  object.set("seedId", herb.seedId);
  object.set("grimyId", herb.grimyId);
  object.set("cleanId", herb.cleanId);
  object.set("unfPotionId", herb.unfPotionId);
  object.set("cleanLevel", herb.cleanLevel);
  object.set("cleanXp", herb.cleanXp);
  object.set("ctsLow", herb.ctsLow);
  object.set("ctsHigh", herb.ctsHigh);
  // The key is left out when the flag is false, so pages see undefined, not false.
  if (herb.ctsLowApprox) object.set("ctsLowApprox", true);
  object.set("paste", stringValue(pasteColourKey(herb.paste)));
  object.set("pastePerHerb", herb.pastePerHerb);
  return object;
}

inline val toJs(const Potion& potion) {
  val object = val::object();
  object.set("id", stringValue(potion.id));
  object.set("name", stringValue(potion.name));
  object.set("level", potion.level);
  object.set("xp", potion.xp);
  object.set("herbId", stringValue(potion.herbId));
  object.set("secondary", stringValue(potion.secondary));
  object.set("secondaryCategory", stringValue(potion.secondaryCategory));
  object.set("members", potion.members);
  // Always present, with null for no quest, unlike `baseNote` below, which is omitted when empty.
  object.set("questLocked", potion.questLocked.empty() ? val::null() : stringValue(potion.questLocked));
  object.set("allocationEligible", potion.allocationEligible);
  if (!potion.baseNote.empty()) object.set("baseNote", stringValue(potion.baseNote));
  return object;
}

// Lets a lookup that found nothing go out as null.
inline val toJs(const Potion* potion) { return potion == nullptr ? val::null() : toJs(*potion); }

inline val toJs(const RewardRecipe& recipe) {
  val object = val::object();
  object.set("id", stringValue(recipe.id));
  object.set("name", stringValue(recipe.name));
  object.set("cost", toJs(recipe.cost));
  object.set("level", recipe.level);
  object.set("xp", recipe.xp);
  return object;
}

inline val toJs(const Monster& monster) {
  val object = val::object();
  object.set("id", monster.id);
  object.set("name", stringValue(monster.name));
  object.set("combat", monster.combat);
  // Both flags appear only when true.
  if (monster.isBoss) object.set("isBoss", true);
  if (monster.isSuperior) object.set("isSuperior", true);
  val drops = val::array();
  for (const MonsterDrop& drop : monster.drops) {
    val entry = val::object();
    entry.set("herbId", stringValue(drop.herbId));
    entry.set("kind", stringValue(dropKindKey(drop.kind)));
    entry.set("perKill", drop.perKill);
    drops.call<void>("push", entry);
  }
  object.set("drops", drops);
  return object;
}

inline val pair(const val& first, const val& second) {
  val entry = val::array();
  entry.call<void>("push", first);
  entry.call<void>("push", second);
  return entry;
}

// An array of pairs, not an object keyed by herb, keeps order and repeats: 2 and then 3 units of
// "h" become [["h", 2], ["h", 3]]. `herbUnitsOf` reads this shape back.
inline val toJs(const HerbUnits& units) {
  val entries = val::array();
  for (const HerbUnit& unit : units) entries.call<void>("push", pair(val(unit.herbId), val(unit.units)));
  return entries;
}

// `convert` must return something `push` accepts. The overloaded `toJs` cannot be passed by name,
// as its type could not be deduced; wrap it in a lambda.
template <typename T, typename Convert>
val arrayOf(const std::vector<T>& items, Convert convert) {
  val array = val::array();
  for (const T& item : items) array.call<void>("push", convert(item));
  return array;
}

}  // namespace quillmere::herblore::js
