#pragma once

#include "quillmere/core/settings_file.h"
#include "quillmere/fletching/settings.h"

namespace quillmere::fletching {

// The Fletching settings as the pages' store reads them back from its
// entries (web/src/tools/fletching/fletching-stored-settings.ts): each key
// by its revive rule, the default where an entry is missing.
FletchingSettings storedFletchingSettings(const StoredEntries& entries);

}  // namespace quillmere::fletching
