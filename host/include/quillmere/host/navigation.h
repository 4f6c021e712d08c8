#pragma once

#include <string_view>

namespace quillmere::host {

enum class NavigationDecision {
  Allow,   // stays inside the window
  Launch,  // handed to the user's browser or mail program
  Block,   // dropped
};

// Pages of the private scheme and empty documents load in the window; web
// and mail addresses the user follows go to the platform's launcher, never
// into the window; anything else (file:, javascript:, custom schemes) is
// dropped.
NavigationDecision decideNavigation(std::string_view url, bool userFollowed);

}  // namespace quillmere::host
