#pragma once

#include <map>
#include <string>
#include <string_view>

#include "quillmere/host/command.h"
#include "quillmere/host/permissions.h"

namespace quillmere::host {

std::string notAllowedText(std::string_view command);
std::string notFoundText(std::string_view command);

// Host commands by name. Services add theirs while the application is
// built; afterwards the registry is only read.
class CommandRegistry {
 public:
  // Throws std::logic_error when the name is taken.
  void add(const std::string& name, CommandHandler handler);
  const CommandHandler* find(std::string_view name) const;

  // The handler that answers an invocation from `invocation.windowLabel`:
  // the grant is checked first, so a command that exists but is not granted
  // is refused just like one outside the table.
  std::variant<const CommandHandler*, CommandError> resolve(const PermissionTable& permissions,
                                                            const Invocation& invocation) const;

 private:
  std::map<std::string, CommandHandler, std::less<>> handlers_;
};

}  // namespace quillmere::host
