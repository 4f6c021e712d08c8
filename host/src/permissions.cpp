/*
 * Decides which window may call which command. A command without a grant is refused, and repeated
 * grants add up: one matching pattern in one of them is enough.
 */
#include "quillmere/host/permissions.h"

#include <string>

namespace quillmere::host {

void PermissionTable::grant(const std::string& command, std::vector<std::string> windowPatterns) {
  grants_[command].push_back(std::move(windowPatterns));
}

bool PermissionTable::allows(std::string_view command, std::string_view windowLabel) const {
  const auto found = grants_.find(command);
  if (found == grants_.end()) return false;
  for (const auto& patterns : found->second) {
    for (const auto& pattern : patterns) {
      if (matchesWindowPattern(pattern, windowLabel)) return true;
    }
  }
  return false;
}

bool matchesWindowPattern(std::string_view pattern, std::string_view label) {
  // Classic glob with one backtrack point for the last "*".
  std::size_t p = 0, l = 0, star = std::string_view::npos, resume = 0;
  while (l < label.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = l;
    } else if (p < pattern.size() && pattern[p] == label[l]) {
      ++p;
      ++l;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      l = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The label is used up here, so leftover pattern text other than stars means no match.
  return p == pattern.size();
}

PermissionTable defaultPermissionTable() {
  PermissionTable table;
  for (std::string_view command : PAGE_COMMANDS) table.grant(std::string(command), {"main"});
  return table;
}

}  // namespace quillmere::host
