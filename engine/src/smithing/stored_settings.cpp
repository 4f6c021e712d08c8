/*
 * Rebuilds the smithing settings from stored entries, field by field, so that one unusable entry
 * does not discard the rest. storedSmithingSettings looks up each key and hands the result to a
 * revive helper or to one of the local readers, with a default-constructed SmithingSettings
 * supplying the fallbacks. Unlocks, owned bars and selections are read by walking the known tables
 * and asking the stored value for each entry, so unknown names in storage are dropped.
 */
#include "quillmere/smithing/stored_settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "quillmere/core/clamp.h"
#include "quillmere/core/stored_value.h"
#include "quillmere/core/xp.h"

namespace quillmere::smithing {

namespace {

// The views refer to the table's own characters, so the table must outlive the returned vector.
std::vector<std::string_view> idsOf(const auto& table) {
  std::vector<std::string_view> ids;
  for (const auto& entry : table) ids.push_back(entry.id);
  return ids;
}

// The known unlocks the array holds, in their known order.
std::vector<std::string> storedUnlocks(const JsonValue* stored) {
  std::vector<std::string> unlocks;
  const JsonValue::Array* items = stored ? stored->array() : nullptr;
  if (items == nullptr) return unlocks;
  // Walking the known ids also removes duplicates: an unlock stored twice comes out once.
  for (std::string_view id : UNLOCK_IDS) {
    // An item that is not text is passed over without spoiling the rest of the array.
    const bool held = std::any_of(items->begin(), items->end(),
                                  [id](const JsonValue& item) { return item.text() && *item.text() == id; });
    if (held) unlocks.emplace_back(id);
  }
  return unlocks;
}

// Per known metal, a finite count clamped to 0..OWNED_BARS_MAX.
ByMetal<double> storedOwnedBars(const JsonValue* stored) {
  ByMetal<double> owned;
  if (stored == nullptr || stored->object() == nullptr) return owned;
  for (std::size_t i = 0; i < METALS.size(); ++i) {
    const JsonValue* entry = stored->member(METALS[i]);
    const double* count = entry ? entry->number() : nullptr;
    // A count that is missing, of another kind or not finite leaves this metal's initial entry
    // untouched. The finite check comes before the clamp, so an infinite count is ignored instead
    // of becoming OWNED_BARS_MAX.
    if (count && std::isfinite(*count))
      metalEntry(owned, i) = clampInteger(*count, OWNED_BARS_MIN, OWNED_BARS_MAX, OWNED_BARS_MIN);
  }
  return owned;
}

// Per known band, a known alloy id.
ByBand<std::string> storedSelections(const JsonValue* stored) {
  ByBand<std::string> selections;
  if (stored == nullptr || stored->object() == nullptr) return selections;
  for (std::size_t i = 0; i < BAND_KEYS.size(); ++i) {
    const std::string* alloy = storedText(stored->member(BAND_KEYS[i]));
    // An alloy id that is no longer in the table leaves this band without a stored pick, while the
    // other bands are still read.
    if (alloy && alloyIndex(*alloy)) bandEntry(selections, i) = *alloy;
  }
  return selections;
}

}  // namespace

SmithingSettings storedSmithingSettings(const StoredEntries& entries) {
  const SmithingSettings defaults;
  // The cast cuts the fallback to a whole number, so a default with a fraction would lose it here.
  const auto integer = [&](const char* key, int min, int max, double fallback) {
    return reviveInteger(entries.find(key), min, max, static_cast<int>(fallback));
  };
  const auto flag = [&](const char* key, bool fallback) {
    return reviveBoolean(entries.find(key), fallback);
  };
  const std::vector<std::string_view> sortIds = idsOf(SORT_OPTIONS);

  SmithingSettings settings;
  // The key strings are the storage format: renaming one makes the value saved under the old name
  // unreachable, and the field falls back to its default.
  settings.currentLevel = integer("gf:v1:level", MIN_LEVEL, MAX_LEVEL, defaults.currentLevel);
  settings.currentXp = reviveNullableXp(entries.find("gf:v1:xp"));
  settings.xpMode = flag("gf:v1:xpMode", defaults.xpMode);
  settings.targetLevel = integer("gf:v1:target", MIN_LEVEL, MAX_LEVEL, defaults.targetLevel);
  settings.mouldPreset =
      reviveChoice(entries.find("gf:v1:mouldPreset"), MOULD_PRESET_IDS, defaults.mouldPreset);
  settings.customMouldScore =
      integer("gf:v1:mouldCustom", MOULD_SCORE_MIN, MOULD_SCORE_MAX, defaults.customMouldScore);
  settings.mistakes = integer("gf:v1:mistakes", MISTAKES_MIN, MISTAKES_MAX, defaults.mistakes);
  settings.grog = flag("gf:v1:grog", defaults.grog);
  settings.unlocks = storedUnlocks(entries.find("gf:v1:unlocks"));
  settings.includeTierC = flag("gf:v1:tierC", defaults.includeTierC);
  settings.ownedBars = storedOwnedBars(entries.find("gf:v1:ownedBars"));
  settings.selections = storedSelections(entries.find("gf:v1:selections"));
  settings.sortBy = reviveChoice(entries.find("gf:v1:sort"), sortIds, defaults.sortBy);
  settings.secondsPerVisit =
      integer("gf:v1:secsPerVisit", SECONDS_PER_VISIT_MIN, SECONDS_PER_VISIT_MAX, defaults.secondsPerVisit);
  settings.blastFurnacePenalty =
      integer("bf:v1:penalty", PENALTY_MIN, PENALTY_MAX, defaults.blastFurnacePenalty);
  settings.blastFurnaceCoalBag = flag("bf:v1:coalBag", defaults.blastFurnaceCoalBag);
  settings.blastFurnaceGauntlets = flag("bf:v1:gauntlets", defaults.blastFurnaceGauntlets);
  settings.blastFurnaceCharos = flag("bf:v1:charos", defaults.blastFurnaceCharos);
  const std::string* bar = storedText(entries.find("bf:v1:bar"));
  // The settings start out default-constructed, so an unknown bar id needs no else branch: the
  // default bar simply stays.
  if (bar && findBlastFurnaceBar(*bar)) settings.blastFurnaceBar = *bar;
  return settings;
}

}  // namespace quillmere::smithing
