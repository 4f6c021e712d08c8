#pragma once

#include <string>
#include <vector>

#include "quillmere/host/application.h"
#include "quillmere/host/update_service.h"

namespace quillmere::host {

// This build's services in their order (updates, process, application
// information), with the start hook that does nothing.
ApplicationBuilder quillmereBuilder(UpdateServiceSettings updates = {});

// The executable's entry: the start sequence with this build's services.
int runQuillmere(Platform& platform, UriLauncher& launcher, const AssetTable& assets,
                 std::vector<std::string> arguments);

}  // namespace quillmere::host
