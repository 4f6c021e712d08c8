#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "quillmere/host/channel.h"
#include "quillmere/host/resource_table.h"

namespace quillmere::host {

using Json = nlohmann::ordered_json;

// An error text; the page's promise is rejected with exactly this text.
struct CommandError {
  std::string message;
};

using CommandResult = std::variant<Json, CommandError>;

// Answers one call. It must be called exactly once, from any thread.
using Reply = std::function<void(CommandResult)>;

// One call of a host command by a page.
struct Invocation {
  std::string command;                       // "plugin:family|command"
  Json arguments;                            // the page's argument object
  std::string windowLabel;                   // "main"
  std::shared_ptr<ResourceTable> resources;  // of the calling web view
  std::shared_ptr<ChannelSender> channels;   // messages to the calling web view
};

// A command handler runs on a worker thread and may answer later.
using CommandHandler = std::function<void(Invocation invocation, Reply reply)>;

}  // namespace quillmere::host
