#include <memory>
#include <ostream>

#include "command.h"

namespace quillmere::cli {

// The one subcommand of the throwaway skill that throwaway_skill_test.cpp adds.
Run defineMiningOresToLevel(CLI::App& command) {
  auto level = std::make_shared<int>(1);
  command.add_option("--level", *level, "your Mining level");
  return [level](std::ostream& out) {
    out << "ores to a target level from level " << *level << "\n";
    return 0;
  };
}

}  // namespace quillmere::cli
