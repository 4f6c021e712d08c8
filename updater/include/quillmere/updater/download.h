#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "quillmere/updater/config.h"
#include "quillmere/updater/records.h"

namespace quillmere::updater {

struct DownloadOptions {
  std::optional<Headers> headers;  // replaces the check's headers entirely
  std::optional<std::chrono::milliseconds> timeout;
};

DownloadOptions parseDownloadOptions(const nlohmann::ordered_json& arguments);

using DownloadEventHandler = std::function<void(const nlohmann::ordered_json& event)>;

// Fetches the record's archive into memory, reporting Started, Progress and
// Finished, then checks its signature and that its trusted comment is the
// release script's for the offered version on this build's platform.
// Nothing touches the disk.
// Throws UpdaterError.
std::vector<std::uint8_t> downloadArchive(const UpdaterConfig& config, const UpdateRecord& record,
                                          const DownloadOptions& options,
                                          const DownloadEventHandler& onEvent);

}  // namespace quillmere::updater
