#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "quillmere/host/command.h"
#include "quillmere/host/resource_table.h"
#include "quillmere/updater/config.h"
#include "quillmere/updater/records.h"

namespace quillmere::host {

// A found update, kept in the checking web view's resource table.
struct UpdateResource final : Resource {
  explicit UpdateResource(updater::UpdateRecord found) : record(std::move(found)) {}
  updater::UpdateRecord record;
};

// A downloaded archive whose signature has been checked.
struct DownloadedArchive final : Resource {
  explicit DownloadedArchive(std::vector<std::uint8_t> data) : bytes(std::move(data)) {}
  std::vector<std::uint8_t> bytes;
};

using NamedHandler = std::pair<std::string, CommandHandler>;

// "plugin:updater|check", "|download", "|install" and "|download_and_install"
// over the update service's functions, ready to register. Throws
// updater::UpdaterError when an endpoint is not https.
std::vector<NamedHandler> updateCommands(updater::UpdaterConfig config);

}  // namespace quillmere::host
