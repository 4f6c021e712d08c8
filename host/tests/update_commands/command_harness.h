#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "quillmere/host/command.h"
#include "quillmere/host/update_commands.h"
#include "support/update_server.h"

namespace test_support {

// Keeps what the commands send to the page's channels.
class RecordingSender : public quillmere::host::ChannelSender {
 public:
  void send(std::uint32_t channelId, const nlohmann::ordered_json& message) override;
  std::vector<nlohmann::ordered_json> messages(std::uint32_t channelId) const;
  // The payloads, in index order, and whether the end marker came last.
  std::vector<nlohmann::ordered_json> events(std::uint32_t channelId, bool* ended = nullptr) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::uint32_t, std::vector<nlohmann::ordered_json>> messages_;
};

// Calls the update commands the way the host does, for one web view.
class CommandHarness {
 public:
  explicit CommandHarness(quillmere::updater::UpdaterConfig config);

  quillmere::host::CommandResult call(const std::string& command, const nlohmann::ordered_json& arguments);

  std::shared_ptr<quillmere::host::ResourceTable> resources =
      std::make_shared<quillmere::host::ResourceTable>();
  std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();

 private:
  std::map<std::string, quillmere::host::CommandHandler> handlers_;
};

// The release server fixture with a harness whose update service points at it.
class CommandServerFixture : public UpdateServerFixture {
 public:
  std::unique_ptr<CommandHarness> harness(const std::vector<std::string>& endpoints = {"/latest.json"},
                                          const std::string& currentVersion = "0.1.5") const {
    return std::make_unique<CommandHarness>(config(endpoints, currentVersion));
  }
};

// The error text of a failed call, or "" for a success.
std::string errorOf(const quillmere::host::CommandResult& result);
// The value of a successful call; fails the test otherwise.
nlohmann::ordered_json valueOf(const quillmere::host::CommandResult& result);

}  // namespace test_support
