#pragma once

#include "quillmere/host/asset_table.h"

namespace quillmere::host {

// The test site under tests/fixtures/site, embedded by the same build step.
const AssetTable& fixtureAssets();

}  // namespace quillmere::host
