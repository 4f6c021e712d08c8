#pragma once

#include <string>
#include <utility>
#include <vector>

#include "quillmere/host/command.h"
#include "quillmere/updater/config.h"

namespace quillmere::updater {

using NamedHandler = std::pair<std::string, host::CommandHandler>;

// "plugin:updater|check", "|download", "|install" and "|download_and_install",
// ready to register. Throws UpdaterError when an endpoint is not https.
std::vector<NamedHandler> updaterCommands(UpdaterConfig config);

}  // namespace quillmere::updater
