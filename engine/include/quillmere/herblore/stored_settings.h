#pragma once

#include "quillmere/core/settings_file.h"
#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/data.h"
#include "quillmere/herblore/monsters.h"
#include "quillmere/herblore/settings.h"

namespace quillmere::herblore {

// The Herblore settings as both Herblore pages compute with them, from the
// store's entries (web/src/tools/herblore/herblore-stored-settings.ts). The
// store reads most "hc:" keys back as written and the engine takes a value
// of the wrong type as its default; here both steps are one.
HerbloreSettings storedHerbloreSettings(const StoredEntries& entries);

// The Monster XP page's own two keys.
struct StoredMonsterSettings {
  const Monster* monster = nullptr;  // none picked, or an id the table lacks
  double killsPerHour = KILLS_PER_HOUR_DEFAULT;
};
StoredMonsterSettings storedMonsterSettings(const StoredEntries& entries);

// What the Bank XP figures read of the settings.
BankSettings bankSettingsOf(const HerbloreSettings& settings);

}  // namespace quillmere::herblore
