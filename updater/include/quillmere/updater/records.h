#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "quillmere/updater/http.h"

namespace quillmere::updater {

// A found update: what the download and the installation need of it.
struct UpdateRecord {
  std::string currentVersion;
  std::string version;              // canonical, without a leading "v"
  std::optional<std::string> date;  // RFC 3339
  std::optional<std::string> body;
  std::string downloadUrl;
  std::string signature;
  nlohmann::ordered_json rawJson;
  std::filesystem::path installLocation;
  Headers headers;  // the check's, without the added Accept
  std::optional<std::string> proxy;
};

}  // namespace quillmere::updater
