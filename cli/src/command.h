#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>
#include <span>
#include <string_view>

namespace quillmere::cli {

// What a subcommand does once its options are parsed: writes its output and
// returns the exit status. A bad value that only the run can judge throws
// UsageError (options.h).
using Run = std::function<int(std::ostream& out)>;

// One row of the command table: `quillmere-cli <tool> <name> [options]`.
// `define` declares the subcommand's options on its parser, with the help
// text of each (that is its usage, printed by --help), and returns the run,
// which reads what the options stored.
struct Command {
  std::string_view tool;
  std::string_view name;
  std::string_view summary;
  Run (*define)(CLI::App& command);
};

struct Tool {
  std::string_view name;
  std::string_view summary;
};

std::span<const Tool> tools();
std::span<const Command> commands();

}  // namespace quillmere::cli
