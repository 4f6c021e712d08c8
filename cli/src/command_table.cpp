/*
 * Holds the two static tables that describe the command line and hands them out as read-only
 * spans. A command row ties a tool and subcommand name to a define function, which declares
 * options when called and returns the run to execute after parsing. The define functions live in
 * the handler files and are only declared here, so a row whose function has no definition fails at
 * link time.
 */
#include "command.h"

namespace quillmere::cli {

// Each handler file in commands/ defines the functions named here. A new
// subcommand is its handler and one row; a new tool adds its row to TOOLS.
Run defineXpLevel(CLI::App& command);
Run defineXpForLevel(CLI::App& command);
Run defineHerbloreBankXp(CLI::App& command);
Run defineHerbloreMonster(CLI::App& command);
Run defineHerbloreRank(CLI::App& command);
Run defineGiantsFoundry(CLI::App& command);
Run defineBlastFurnace(CLI::App& command);
Run defineLogsToLevel(CLI::App& command);
Run defineGatherTime(CLI::App& command);
Run defineValeTotems(CLI::App& command);

namespace {

// A tool is tied to its commands by the spelling of its name alone: each tool string in COMMANDS
// has a matching row here, and the compiler does not check that.
constexpr Tool TOOLS[] = {
    {"xp", "convert between levels and experience"},
    {"herblore", "banked Herblore XP from a bank export, monster drops and the farm ranking"},
    {"fletching",
     "Fletching XP per hour at Vale Totems per log, with banked logs or chopping them on the way"},
    {"smithing", "Giants' Foundry plans band by band and Blast Furnace rates, with what to buy"},
    {"woodcutting", "logs and hours to a target level, or to gather a number of logs, per tree"},
};

constexpr Command COMMANDS[] = {
    {"xp", "level", "the level an experience total reaches", defineXpLevel},
    {"xp", "for-level", "the experience at which a level is reached", defineXpForLevel},
    {"herblore", "bank-xp", "banked Herblore XP of a bank export: potions and Mastering Mixology",
     defineHerbloreBankXp},
    {"herblore", "monster", "herbs, seeds and Herblore XP per hour from killing one monster",
     defineHerbloreMonster},
    {"herblore", "rank", "farmable monsters by Herblore XP per kill", defineHerbloreRank},
    {"smithing", "giants-foundry", "the alloy strategies per level band and the shopping list for your picks",
     defineGiantsFoundry},
    {"smithing", "blast-furnace", "XP, gp and hours per bar, and the ore shopping list for the bar you pick",
     defineBlastFurnace},
    {"woodcutting", "logs-to-level", "logs and hours to a target level on every tree", defineLogsToLevel},
    {"woodcutting", "gather-time", "hours to gather a number of logs on every tree", defineGatherTime},
    {"fletching", "vale-totems", "XP per run and per hour, logs and hours to a target level, per log",
     defineValeTotems},
};

}  // namespace

// The span takes its length from the array and points at static storage, so it stays valid for the
// whole run of the program.
std::span<const Tool> tools() { return TOOLS; }
std::span<const Command> commands() { return COMMANDS; }

}  // namespace quillmere::cli
