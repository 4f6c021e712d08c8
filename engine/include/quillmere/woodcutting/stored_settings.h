#pragma once

#include "quillmere/core/settings_file.h"
#include "quillmere/woodcutting/settings.h"

namespace quillmere::woodcutting {

// The Woodcutting settings as the pages' store reads them back from its
// entries (web/src/tools/woodcutting/woodcutting-stored-settings.ts): each
// key by its revive rule, the default where an entry is missing.
WoodcuttingSettings storedWoodcuttingSettings(const StoredEntries& entries);

}  // namespace quillmere::woodcutting
