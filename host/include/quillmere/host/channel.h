#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere::host {

// Delivers messages to the page's channel callbacks of one web view, in the
// order they are sent. Implemented by the platform layer.
class ChannelSender {
 public:
  virtual ~ChannelSender() = default;
  virtual void send(std::uint32_t channelId, const nlohmann::ordered_json& message) = 0;
};

// A page passes a channel as the text "__CHANNEL__:<id>". Every message the
// host sends carries the next `index` (from 0), so the page can restore the
// order: {index, message: payload}, and finally {index, end: true}.
class Channel {
 public:
  Channel(std::uint32_t id, std::shared_ptr<ChannelSender> sender) : id_(id), sender_(std::move(sender)) {}

  // The channel named by an argument value, if it is one.
  static std::optional<std::uint32_t> parseId(const nlohmann::ordered_json& value);

  std::uint32_t id() const { return id_; }
  void send(const nlohmann::ordered_json& payload);
  void end();

 private:
  std::uint32_t id_;
  std::shared_ptr<ChannelSender> sender_;
  std::atomic<std::uint64_t> nextIndex_{0};
};

}  // namespace quillmere::host
