#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere::host {

// Which commands ("plugin:family|command") the pages of which window may
// call. Each grant lists window-label patterns ("*" matches any run of
// characters); a command without a grant for the window is refused.
class PermissionTable {
 public:
  void grant(const std::string& command, std::vector<std::string> windowPatterns);
  bool allows(std::string_view command, std::string_view windowLabel) const;
  std::size_t size() const { return grants_.size(); }

 private:
  std::map<std::string, std::vector<std::vector<std::string>>, std::less<>> grants_;
};

bool matchesWindowPattern(std::string_view pattern, std::string_view label);

// Exactly the commands the pages invoke: resource closing, the four update
// commands and the process restart (not its exit). A test compares the list
// with the pages' calls.
inline constexpr std::array<std::string_view, 6> PAGE_COMMANDS{
    "plugin:resources|close",
    "plugin:updater|check",
    "plugin:updater|download",
    "plugin:updater|install",
    "plugin:updater|download_and_install",
    "plugin:process|restart",
};

// The grants of window "main": each of PAGE_COMMANDS.
PermissionTable defaultPermissionTable();

}  // namespace quillmere::host
