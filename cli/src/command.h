#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace quillmere::cli {

using Arguments = std::span<const std::string_view>;

// A top-level command: `quillmere-cli <name> ...`. The handler gets the
// arguments after the name, writes its output and returns the exit status;
// bad usage is reported by throwing UsageError.
struct Command {
  std::string_view name;
  std::string_view summary;
  std::string_view usage;
  int (*run)(Arguments arguments, std::ostream& out);
};

int runXpCommand(Arguments arguments, std::ostream& out);
int runHerbloreCommand(Arguments arguments, std::ostream& out);
int runWoodcuttingCommand(Arguments arguments, std::ostream& out);

}  // namespace quillmere::cli
