#include "quillmere/host/navigation.h"

#include "quillmere/host/bridge.h"

namespace quillmere::host {

namespace {

bool hasScheme(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size() || url[scheme.size()] != ':') return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    const char c = url[i] >= 'A' && url[i] <= 'Z' ? static_cast<char>(url[i] - 'A' + 'a') : url[i];
    if (c != scheme[i]) return false;
  }
  return true;
}

}  // namespace

NavigationDecision decideNavigation(std::string_view url, bool userFollowed) {
  if (isPrivateSchemeUrl(url) || url == "about:blank" || url == "about:srcdoc")
    return NavigationDecision::Allow;
  // A frame of inline content has an opaque origin of its own: it may load,
  // and it gets no bridge.
  if (hasScheme(url, "data")) return NavigationDecision::Allow;
  if (hasScheme(url, "https") || hasScheme(url, "http") || hasScheme(url, "mailto")) {
    return userFollowed ? NavigationDecision::Launch : NavigationDecision::Block;
  }
  return NavigationDecision::Block;
}

}  // namespace quillmere::host
