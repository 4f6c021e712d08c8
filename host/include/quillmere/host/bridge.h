#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "quillmere/host/command_registry.h"
#include "quillmere/host/permissions.h"
#include "quillmere/host/worker_pool.h"

namespace quillmere::host {

// Names shared by the page-side bridge script and the isolated relay.
inline constexpr std::string_view BRIDGE_OBJECT = "__QUILLMERE__";
inline constexpr std::string_view HOST_FLAG = "__QUILLMERE_HOST__";
inline constexpr std::string_view BRIDGE_HANDLER = "quillmereBridge";
// Where the relay reports links the user activates in a frame.
inline constexpr std::string_view LINK_HANDLER = "quillmereLink";
inline constexpr std::string_view BRIDGE_WORLD = "quillmere-bridge";

// Injected into every frame's page world before the page's scripts; it
// defines the bridge object and the flag only in frames of the private scheme.
std::string bridgeScript();
// Injected into the isolated world, which alone can reach the raw message
// handlers: forwards calls, and reports links the user activates, with the
// frame's real location.
std::string relayScript();
// Evaluated in the isolated world of the main frame to deliver one channel
// message to the page's callback.
std::string channelDeliveryScript(std::uint32_t callbackId, const Json& message);

// Routes a raw message of the relay to its command. `reply` may be called
// from any thread; the platform layer carries it back to the main thread. It
// is not called at all when `resources`, the calling page's table, has been
// retired by the time the command answers.
class Bridge {
 public:
  Bridge(const CommandRegistry& commands, const PermissionTable& permissions, WorkerPool& workers)
      : commands_(commands), permissions_(permissions), workers_(workers) {}

  // `message` is the relay's JSON text: {"cmd", "args", "url"}.
  void receive(std::string_view message, const std::string& windowLabel,
               std::shared_ptr<ResourceTable> resources, std::shared_ptr<ChannelSender> channels,
               Reply reply) const;

 private:
  const CommandRegistry& commands_;
  const PermissionTable& permissions_;
  WorkerPool& workers_;
};

}  // namespace quillmere::host
