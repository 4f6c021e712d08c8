/*
 * Reads channel ids out of command arguments and sends numbered messages to the page's callback.
 * Messages and the end mark share one counter, so after a message with index 4 the end mark
 * carries 5.
 */
#include "quillmere/host/channel.h"

#include <charconv>

namespace quillmere::host {

std::optional<std::uint32_t> Channel::parseId(const nlohmann::ordered_json& value) {
  constexpr std::string_view prefix = "__CHANNEL__:";
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if (!std::string_view(text).starts_with(prefix)) return std::nullopt;
  std::uint32_t id = 0;
  const char* first = text.data() + prefix.size();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, id);
  // The digits must fill the rest of the text: "__CHANNEL__:7" gives 7, while "__CHANNEL__:",
  // "__CHANNEL__:7x" and "__CHANNEL__:4294967296" give nothing.
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return id;
}

void Channel::send(const nlohmann::ordered_json& payload) {
  sender_->send(id_, {{"index", nextIndex_++}, {"message", payload}});
}

void Channel::end() { sender_->send(id_, {{"index", nextIndex_++}, {"end", true}}); }

}  // namespace quillmere::host
