/*
 * Sorts a URL into allow, download, launch or block, and prepares links for launching. The private
 * scheme and inline content load in the view, web and mail links are launched only if the user
 * followed them, and what matches no rule is blocked. launchableUrl then rebuilds mail links, and
 * linkFromOwnFrame reads the link out of a frame's JSON report.
 */
#include "quillmere/host/navigation.h"

#include <nlohmann/json.hpp>

#include "quillmere/host/mail_link.h"
#include "quillmere/host/scheme.h"

namespace quillmere::host {

namespace {

// `lower` is in lower case already.
bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

bool hasScheme(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() && url[scheme.size()] == ':' &&
         equalsIgnoringCase(url.substr(0, scheme.size()), scheme);
}

}  // namespace

NavigationDecision decideNavigation(std::string_view url, bool userFollowed) {
  if (isPrivateSchemeUrl(url) || url == "about:blank" || url == "about:srcdoc")
    return NavigationDecision::Allow;
  // A frame of inline content has an opaque origin of its own: it may load,
  // and it gets no bridge.
  if (hasScheme(url, "data")) return NavigationDecision::Allow;
  if (hasScheme(url, "blob") && isPrivateSchemeUrl(url.substr(5))) return NavigationDecision::Download;
  if (hasScheme(url, "https") || hasScheme(url, "http") || hasScheme(url, "mailto")) {
    return userFollowed ? NavigationDecision::Launch : NavigationDecision::Block;
  }
  return NavigationDecision::Block;
}

std::optional<std::string> launchableUrl(std::string_view url) {
  if (hasScheme(url, "mailto")) return launchableMailLink(url);
  return std::string(url);
}

std::optional<std::string> linkFromOwnFrame(std::string_view report) {
  // With exceptions turned off, malformed JSON gives a discarded value, which is no object and so
  // ends in nullopt on the next line.
  const nlohmann::json parsed = nlohmann::json::parse(report, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  const auto link = parsed.find("link");
  const auto frame = parsed.find("url");
  if (link == parsed.end() || frame == parsed.end() || !link->is_string() || !frame->is_string()) {
    return std::nullopt;
  }
  if (!isPrivateSchemeUrl(frame->get_ref<const std::string&>())) return std::nullopt;
  return link->get<std::string>();
}

}  // namespace quillmere::host
