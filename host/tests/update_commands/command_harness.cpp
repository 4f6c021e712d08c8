/*
 * Lets a test call the update commands directly and inspect what they reply and send.
 * CommandHarness looks up a handler by name and passes it the shared resource table and a
 * RecordingSender, which files messages by channel until the test reads them. errorOf and valueOf
 * then unpack the reply.
 */
#include "update_commands/command_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test_support {

using quillmere::host::CommandError;
using quillmere::host::CommandResult;

void RecordingSender::send(std::uint32_t channelId, const nlohmann::ordered_json& message) {
  const std::lock_guard lock(mutex_);
  messages_[channelId].push_back(message);
}

std::vector<nlohmann::ordered_json> RecordingSender::messages(std::uint32_t channelId) const {
  // The lock is held while the list is copied, so a caller can go through the result while further
  // sends arrive.
  const std::lock_guard lock(mutex_);
  const auto found = messages_.find(channelId);
  return found == messages_.end() ? std::vector<nlohmann::ordered_json>{} : found->second;
}

std::vector<nlohmann::ordered_json> RecordingSender::events(std::uint32_t channelId, bool* ended) const {
  std::vector<nlohmann::ordered_json> sorted = messages(channelId);
  // Order comes from the index each message carries, not from arrival. An entry without a message
  // member adds no payload, but it can still supply the end flag below.
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a["index"] < b["index"]; });
  std::vector<nlohmann::ordered_json> payloads;
  for (const auto& message : sorted) {
    if (message.contains("message")) payloads.push_back(message["message"]);
  }
  if (ended) *ended = !sorted.empty() && sorted.back().value("end", false);
  return payloads;
}

CommandHarness::CommandHarness(quillmere::updater::UpdaterConfig config) {
  for (auto& [name, handler] : quillmere::host::updateCommands(std::move(config))) handlers_[name] = handler;
}

CommandResult CommandHarness::call(const std::string& command, const nlohmann::ordered_json& arguments) {
  std::optional<CommandResult> result;
  int replies = 0;
  // The handler must reply before it returns, because the callback refers to locals of this call.
  // An unknown command name makes at() throw.
  handlers_.at(command)({command, arguments, "main", resources, sender}, [&](CommandResult answer) {
    ++replies;
    result = std::move(answer);
  });
  EXPECT_EQ(replies, 1) << command;
  return result.value_or(CommandResult{CommandError{"no reply"}});
}

std::string errorOf(const CommandResult& result) {
  const auto* error = std::get_if<CommandError>(&result);
  return error ? error->message : "";
}

nlohmann::ordered_json valueOf(const CommandResult& result) {
  if (const auto* error = std::get_if<CommandError>(&result)) {
    // Records the failure without stopping the test, so the caller carries on with null.
    ADD_FAILURE() << "command failed: " << error->message;
    return nullptr;
  }
  return std::get<nlohmann::ordered_json>(result);
}

}  // namespace test_support
