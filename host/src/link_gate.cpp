#include "quillmere/host/link_gate.h"

#include <algorithm>

namespace quillmere::host {

namespace {

// Reports that never met their partner: a page may keep a click from
// navigating, and a frame without the relay never confirms.
constexpr std::size_t MAX_WAITING = 16;

}  // namespace

bool ExternalLinkGate::pair(std::deque<Report>& waiting, std::deque<Report>& other, const std::string& url,
                            Clock::time_point now) {
  for (std::deque<Report>* reports : {&waiting, &other}) {
    std::erase_if(*reports, [now](const Report& report) { return now - report.at > PAIRING_TIME; });
  }
  const auto partner =
      std::find_if(other.begin(), other.end(), [&url](const Report& report) { return report.url == url; });
  if (partner != other.end()) {
    other.erase(partner);
    return true;
  }
  if (waiting.size() == MAX_WAITING) waiting.pop_front();
  waiting.push_back({url, now});
  return false;
}

bool ExternalLinkGate::linkActivated(const std::string& url, Clock::time_point now) {
  return pair(activations_, navigations_, url, now);
}

bool ExternalLinkGate::navigationWithGesture(const std::string& url, Clock::time_point now) {
  return pair(navigations_, activations_, url, now);
}

}  // namespace quillmere::host
