/*
 * Rebuilds the woodcutting settings from stored entries. Each key is looked up and passed to a
 * revive helper together with the default of its field and, for numbers, the permitted range, so
 * each field is restored independently of the others.
 */
#include "quillmere/woodcutting/stored_settings.h"

#include "quillmere/core/stored_value.h"
#include "quillmere/core/xp.h"

namespace quillmere::woodcutting {

WoodcuttingSettings storedWoodcuttingSettings(const StoredEntries& entries) {
  const WoodcuttingSettings defaults;
  const auto level = [&](const char* key, double fallback) {
    return reviveInteger(entries.find(key), MIN_LEVEL, MAX_LEVEL, static_cast<int>(fallback));
  };
  WoodcuttingSettings settings;
  // The keys must stay as they are written, since a value saved under another name would not be
  // found.
  settings.currentLevel = level("woodcutting:v1:level", defaults.currentLevel);
  // XP gets no fallback from the defaults, unlike the other fields.
  settings.currentXp = reviveNullableXp(entries.find("woodcutting:v1:xp"));
  settings.xpMode = reviveBoolean(entries.find("woodcutting:v1:xpMode"), defaults.xpMode);
  settings.targetLevel = level("woodcutting:v1:target", defaults.targetLevel);
  settings.axe = reviveChoice(entries.find("woodcutting:v1:axe"), WOODCUTTING_AXE_IDS, defaults.axe);
  settings.inGuild = reviveBoolean(entries.find("woodcutting:v1:inGuild"), defaults.inGuild);
  settings.lumberjackOutfit =
      reviveBoolean(entries.find("woodcutting:v1:lumberjackOutfit"), defaults.lumberjackOutfit);
  settings.fellingAxeRations =
      reviveBoolean(entries.find("woodcutting:v1:fellingAxeRations"), defaults.fellingAxeRations);
  settings.gatherQuantity = reviveInteger(entries.find("woodcutting:v1:gatherQuantity"), GATHER_QUANTITY_MIN,
                                          GATHER_QUANTITY_MAX, static_cast<int>(defaults.gatherQuantity));
  return settings;
}

}  // namespace quillmere::woodcutting
