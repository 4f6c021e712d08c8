/*
 * Rebuilds fletching settings from stored entries, one key at a time. Each field is revived on its
 * own, so the order of the reads does not matter.
 */
#include "quillmere/fletching/stored_settings.h"

#include "quillmere/core/stored_value.h"
#include "quillmere/core/xp.h"
#include "quillmere/woodcutting/data.h"

namespace quillmere::fletching {

FletchingSettings storedFletchingSettings(const StoredEntries& entries) {
  // A default-constructed object supplies the fallbacks, so the default values are not repeated
  // here.
  const FletchingSettings defaults;
  // Level fields share one range. The fallback arrives as a double and is cast because the reviver
  // takes an int.
  const auto level = [&](const char* key, double fallback) {
    return reviveInteger(entries.find(key), MIN_LEVEL, MAX_LEVEL, static_cast<int>(fallback));
  };
  const auto flag = [&](const char* key, bool fallback) {
    return reviveBoolean(entries.find(key), fallback);
  };
  FletchingSettings settings;
  settings.currentLevel = level("fletching:v1:level", defaults.currentLevel);
  // Has no fallback, because an absent XP value is meaningful: fletchingXpBoxValue then uses the
  // level.
  settings.currentXp = reviveNullableXp(entries.find("fletching:v1:xp"));
  settings.xpMode = flag("fletching:v1:xpMode", defaults.xpMode);
  settings.targetLevel = level("fletching:v1:target", defaults.targetLevel);
  // The list of known ids goes in with the value, so a mode added elsewhere must also be in that
  // list to be restored.
  settings.supplyMode =
      reviveChoice(entries.find("fletching:v1:supplyMode"), VALE_TOTEMS_SUPPLY_MODE_IDS, defaults.supplyMode);
  settings.woodcuttingLevel = level("fletching:v1:woodcuttingLevel", defaults.woodcuttingLevel);
  settings.axe =
      reviveChoice(entries.find("fletching:v1:axe"), woodcutting::WOODCUTTING_AXE_IDS, defaults.axe);
  settings.logBasket = flag("fletching:v1:logBasket", defaults.logBasket);
  settings.fletchingKnife = flag("fletching:v1:fletchingKnife", defaults.fletchingKnife);
  settings.fletchDecorations = flag("fletching:v1:fletchDecorations", defaults.fletchDecorations);
  return settings;
}

}  // namespace quillmere::fletching
