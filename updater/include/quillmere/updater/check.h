#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "quillmere/updater/config.h"
#include "quillmere/updater/records.h"

namespace quillmere::updater {

struct CheckOptions {
  Headers headers;
  std::optional<std::chrono::milliseconds> timeout;
  std::optional<std::string> proxy;
  std::optional<std::string> target;
  bool allowDowngrades = false;
};

// The page's argument object; unknown members are ignored.
CheckOptions parseCheckOptions(const nlohmann::ordered_json& arguments);

// Asks the endpoints in order; nothing when there is no update. Throws
// UpdaterError with the text the page receives.
std::optional<UpdateRecord> checkForUpdate(const UpdaterConfig& config, const CheckOptions& options);

// What the page receives for a found update kept under `rid`.
nlohmann::ordered_json updateMetadata(const UpdateRecord& record, std::uint32_t rid);

// Shared by the commands' argument readers.
Headers parseHeaders(const nlohmann::ordered_json& value);
std::optional<std::chrono::milliseconds> parseTimeout(const nlohmann::ordered_json& arguments);

}  // namespace quillmere::updater
