#pragma once

#include <chrono>
#include <deque>
#include <string>

namespace quillmere::host {

// Opens an address outside the app only when two reports agree within a
// moment: the isolated relay of one of the app's own frames saw the user
// activate a link to it (page scripts cannot reach that world, and a
// script's click() is not a trusted event), and WebKit reports a user
// gesture for the navigation to it. Either report may come first. Used on
// the main thread only.
class ExternalLinkGate {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds PAIRING_TIME{2000};

  // Each returns true when `url` is to be opened now.
  bool linkActivated(const std::string& url, Clock::time_point now);
  bool navigationWithGesture(const std::string& url, Clock::time_point now);

 private:
  struct Report {
    std::string url;
    Clock::time_point at;
  };
  static bool pair(std::deque<Report>& waiting, std::deque<Report>& other, const std::string& url,
                   Clock::time_point now);

  std::deque<Report> activations_;
  std::deque<Report> navigations_;
};

}  // namespace quillmere::host
