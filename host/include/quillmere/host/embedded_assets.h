#pragma once

#include "quillmere/host/asset_table.h"

namespace quillmere::host {

// The exported site compiled into the executable (generated at build time).
const AssetTable& embeddedAssets();

}  // namespace quillmere::host
