/*
 * Keeps the command handlers by name and decides whether a window may run one. Services fill it
 * during setup, and the bridge then resolves each call against it.
 */
#include "quillmere/host/command_registry.h"

#include <stdexcept>

namespace quillmere::host {

std::string notAllowedText(std::string_view command) {
  return "Command " + std::string(command) + " not allowed by ACL";
}

std::string notFoundText(std::string_view command) {
  return "Command " + std::string(command) + " not found";
}

void CommandRegistry::add(const std::string& name, CommandHandler handler) {
  // emplace leaves an existing entry untouched, so a second registration cannot replace the first;
  // it throws and stops the start.
  if (!handlers_.emplace(name, std::move(handler)).second) {
    throw std::logic_error("command registered twice: " + name);
  }
}

const CommandHandler* CommandRegistry::find(std::string_view name) const {
  const auto found = handlers_.find(name);
  return found == handlers_.end() ? nullptr : &found->second;
}

std::variant<const CommandHandler*, CommandError> CommandRegistry::resolve(
    const PermissionTable& permissions, const Invocation& invocation) const {
  // Permission comes first, so a command that is not permitted gets the same answer whether or not
  // it is registered.
  if (!permissions.allows(invocation.command, invocation.windowLabel)) {
    return CommandError{notAllowedText(invocation.command)};
  }
  const CommandHandler* handler = find(invocation.command);
  if (handler == nullptr) return CommandError{notFoundText(invocation.command)};
  return handler;
}

}  // namespace quillmere::host
