#pragma once

#include "quillmere/core/settings_file.h"
#include "quillmere/smithing/settings.h"

namespace quillmere::smithing {

// The Smithing settings (Giants' Foundry and Blast Furnace) as the pages'
// store reads them back from its entries
// (web/src/tools/smithing/smithing-stored-settings.ts): each key by its
// revive rule, the default where an entry is missing.
SmithingSettings storedSmithingSettings(const StoredEntries& entries);

}  // namespace quillmere::smithing
