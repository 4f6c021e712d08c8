#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "quillmere/host/resource_table.h"
#include "quillmere/updater/http.h"

namespace quillmere::updater {

// A found update, kept in the checking web view's resource table.
struct UpdateRecord : host::Resource {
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

// A downloaded archive whose signature has been checked.
struct DownloadedArchive : host::Resource {
  explicit DownloadedArchive(std::vector<std::uint8_t> data) : bytes(std::move(data)) {}
  std::vector<std::uint8_t> bytes;
};

}  // namespace quillmere::updater
