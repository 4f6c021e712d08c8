#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmere::host {

enum class NavigationDecision {
  Allow,     // stays inside the window
  Launch,    // handed to the user's browser or mail program
  Download,  // saved to a file the user picks, never shown in the window
  Block,     // dropped
};

// Pages of the private scheme and empty documents load in the window; a
// file the app's own pages made (a "blob:" address of its origin, such as
// the settings export) is saved; web and mail addresses the user follows go
// to the platform's launcher, never into the window; anything else (file:,
// javascript:, custom schemes, another origin's blob:) is dropped.
NavigationDecision decideNavigation(std::string_view url, bool userFollowed);

// What the launcher gets of an address: a mail address as
// launchableMailLink (mail_link.h) writes it, nothing when it has no plain
// recipients; other addresses unchanged.
std::optional<std::string> launchableUrl(std::string_view url);

// The link in a relay's report {"link", "url"} when the reporting frame is
// one of the app's own; nothing for a report from any other frame or one
// that does not parse.
std::optional<std::string> linkFromOwnFrame(std::string_view report);

}  // namespace quillmere::host
