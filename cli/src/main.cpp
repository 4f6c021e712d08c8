#include <array>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "command.h"
#include "options.h"

namespace {

using quillmere::cli::Command;

constexpr std::array COMMANDS = {
    Command{"xp", "convert between levels and experience",
            "xp level <xp> [--json]\n  xp for-level <level> [--json]", quillmere::cli::runXpCommand},
    Command{"herblore", "banked Herblore XP from a bank export, monster drops and the farm ranking",
            "herblore bank-xp [FILE|-] [SETTINGS] [--json]\n"
            "  herblore monster NAME_OR_ID [--kills-per-hour N] [SETTINGS] [--json]\n"
            "  herblore rank [--limit N] [SETTINGS] [--json]\n"
            "    SETTINGS: --farming L --herblore L --gate --compost TIER --secateurs[=false]\n"
            "              --disable POTION_ID (repeatable) --pin HERB_ID=POTION_ID (repeatable)",
            quillmere::cli::runHerbloreCommand},
    Command{"woodcutting", "logs and hours to a target level, or to gather a number of logs, per tree",
            "woodcutting logs-to-level [--level N | --xp N [--xp-mode false]] [--target N] [--axe ID]\n"
            "      [--in-guild false] [--lumberjack-outfit] [--felling-axe-rations] [--json]\n"
            "  woodcutting gather-time [--level N | --xp N [--xp-mode false]] [--quantity N] [--axe ID]\n"
            "      [--in-guild false] [--lumberjack-outfit] [--felling-axe-rations] [--json]",
            quillmere::cli::runWoodcuttingCommand},
};

void printUsage(std::ostream& out) {
  out << "Usage: quillmere-cli <command> ...\n\nCommands:\n";
  for (const Command& command : COMMANDS) out << "  " << command.name << "  " << command.summary << "\n";
  out << "\nUsage of each command:\n";
  for (const Command& command : COMMANDS) out << "  " << command.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help") {
    printUsage(arguments.empty() ? std::cerr : std::cout);
    return arguments.empty() ? 2 : 0;
  }
  for (const Command& command : COMMANDS) {
    if (command.name != arguments[0]) continue;
    try {
      return command.run(std::span(arguments).subspan(1), std::cout);
    } catch (const quillmere::cli::UsageError& error) {
      std::cerr << "quillmere-cli " << command.name << ": " << error.what() << "\n";
      return 2;
    } catch (const std::exception& error) {
      std::cerr << "quillmere-cli " << command.name << ": " << error.what() << "\n";
      return 1;
    }
  }
  std::cerr << "quillmere-cli: unknown command '" << arguments[0] << "' (try --help)\n";
  return 2;
}
