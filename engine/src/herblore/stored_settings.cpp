/*
 * Turns stored entries into herblore and monster settings, then reshapes the herblore ones into
 * the input of the bank calculation. Each reader starts from a default-built settings object and
 * replaces a field only through a check or a fallback, so a missing or malformed entry costs that
 * one setting and not the rest. The order of the reads does not matter, since no field depends on
 * another.
 */
#include "quillmere/herblore/stored_settings.h"

#include <algorithm>
#include <cmath>

#include "quillmere/core/stored_value.h"
#include "quillmere/core/xp.h"

namespace quillmere::herblore {

namespace {

// An array's texts; the default set for anything else.
PotionIdSet storedPotionIds(const JsonValue* stored) {
  const JsonValue::Array* items = stored ? stored->array() : nullptr;
  // A missing entry and an empty array differ: the first enables the default set, the second gives
  // an empty set, so a choice to enable nothing survives a reload.
  if (items == nullptr) return defaultEnabledPotionIds();
  PotionIdSet ids;
  for (const JsonValue& item : *items) {
    // Items that are not texts are dropped one by one, and a repeated id collapses in the set.
    if (item.text()) ids.insert(*item.text());
  }
  return ids;
}

// An array's [herb, potion] pairs of two texts, read in order, so a herb's
// last pair counts; any other item is left out, as the pages read it.
// Anything but an array is no pins at all.
PinMap storedPins(const JsonValue* stored) {
  const JsonValue::Array* items = stored ? stored->array() : nullptr;
  PinMap pins;
  if (items == nullptr) return pins;
  for (const JsonValue& item : *items) {
    const JsonValue::Array* pair = item.array();
    if (pair == nullptr || pair->size() != 2) continue;
    const std::string* herbId = (*pair)[0].text();
    const std::string* potionId = (*pair)[1].text();
    if (herbId != nullptr && potionId != nullptr) pins.insert_or_assign(*herbId, *potionId);
  }
  return pins;
}

}  // namespace

HerbloreSettings storedHerbloreSettings(const StoredEntries& entries) {
  const HerbloreSettings defaults;
  // Looks up one level entry; the range and the fallback go to reviveInteger, so the three level
  // settings share the same limits.
  const auto level = [&](const char* key, double fallback) {
    return reviveInteger(entries.find(key), MIN_LEVEL, MAX_LEVEL, static_cast<int>(fallback));
  };
  HerbloreSettings settings;
  if (const std::string* bank = storedText(entries.find("hc:paste"))) settings.bankText = *bank;
  settings.farmingLevel = level("hc:farming", defaults.farmingLevel);
  settings.herbloreLevel = level("hc:herblore", defaults.herbloreLevel);
  settings.targetLevel = level("hc:target", defaults.targetLevel);
  settings.gateByLevel = reviveBoolean(entries.find("hc:gate"), defaults.gateByLevel);
  // Without a stored text the tier keeps the default that HerbloreSettings was built with.
  if (const std::string* compost = storedText(entries.find("hc:compost")))
    settings.compost = compostTierFromKey(*compost);
  settings.magicSecateurs = reviveBoolean(entries.find("hc:secateurs"), defaults.magicSecateurs);
  settings.enabledPotionIds = storedPotionIds(entries.find("hc:enabled"));
  settings.overrides = storedPins(entries.find("hc:overrides"));
  settings.limitBySecondaries =
      reviveBoolean(entries.find("hc:limitBySecondaries"), defaults.limitBySecondaries);
  return settings;
}

StoredMonsterSettings storedMonsterSettings(const StoredEntries& entries) {
  StoredMonsterSettings settings;
  const JsonValue* id = entries.find("hc:monsterId");
  // A number kept as text, such as "12", gives no number here and leaves the monster unset. 12.5
  // fails the floor test, and the upper bound of 1e9 keeps the cast within a 32-bit int.
  const double* number = id ? id->number() : nullptr;
  // Only a whole number in range can name a monster, as the pages read it.
  if (number && *number >= 0 && *number <= 1e9 && *number == std::floor(*number))
    settings.monster = findMonsterById(static_cast<int>(*number));
  settings.killsPerHour =
      reviveInteger(entries.find("hc:kph"), KILLS_PER_HOUR_MIN, KILLS_PER_HOUR_MAX, KILLS_PER_HOUR_DEFAULT);
  return settings;
}

// Splits the flat settings between the farming and the allocation part. The bank text and the
// target level are not carried over, so a caller that needs them has to read them from the
// settings.
BankSettings bankSettingsOf(const HerbloreSettings& settings) {
  BankSettings bank;
  bank.farming.farmingLevel = settings.farmingLevel;
  bank.farming.compost = settings.compost;
  bank.farming.magicSecateurs = settings.magicSecateurs;
  bank.allocation.enabledPotionIds = settings.enabledPotionIds;
  bank.allocation.overrides = settings.overrides;
  bank.allocation.herbloreLevel = settings.herbloreLevel;
  bank.allocation.gateByLevel = settings.gateByLevel;
  bank.allocation.limitBySecondaries = settings.limitBySecondaries;
  return bank;
}

}  // namespace quillmere::herblore
