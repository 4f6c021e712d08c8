/*
 * Starts built programs as child processes and judges them by exit status, standard output and
 * standard error. The CLI binary answers for help and runs; CMake in script mode answers for the
 * engine declaration, the README check and the command table. Each CMake run gets the real
 * descriptions and one throwaway description joined by `|` in a single argument. The tests share
 * no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_cli.h"

// A throwaway skill, Mining (tests/throwaway-skill), added to the real skill
// descriptions: the CLI built from them offers it where its position puts
// it, the engine object's declaration gains its member, the README's check
// asks for its row, and a description the build cannot honour stops it with
// a message that names the fault.
namespace quillmere::cli {
namespace {

using test_support::CliRun;
using test_support::runProgram;

// A directory without a trailing slash: callers append "/mining.json", "/mining_command.cpp" or
// "/broken/" themselves.
const std::string THROWAWAY = QUILLMERE_THROWAWAY_SKILL;

CliRun runThrowawayCli(const std::vector<std::string>& arguments) {
  return runProgram(QUILLMERE_THROWAWAY_CLI_PATH, arguments);
}

// Finds the first match, so the part must carry enough spaces or newlines to miss earlier
// mentions. A missing part is reported here and the test goes on with npos, the largest size_t,
// which would still pass as the right side of EXPECT_LT.
std::size_t positionOf(const std::string& text, const std::string& part) {
  const std::size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part << "\n" << text;
  return at;
}

TEST(ThrowawaySkill, TheCliOffersItInNavigationOrderBesideTheRealTools) {
  const CliRun help = runThrowawayCli({"--help"});
  ASSERT_EQ(help.status, 0) << help.err;
  // Position 2.5: after Smithing (2), before Fletching (3); the core's xp leads.
  const std::vector<std::string> order = {
      "  xp ",        "  herblore ",
      "  smithing ",  "  mining                      ores and hours to a target Mining level",
      "  fletching ", "  woodcutting "};
  // Six entries give five neighbouring pairs. The two leading spaces tie each name to the start of
  // its listing row rather than to a word in a summary.
  for (std::size_t i = 1; i < order.size(); ++i) {
    EXPECT_LT(positionOf(help.out, order[i - 1]), positionOf(help.out, order[i])) << order[i];
  }

  const CliRun tool = runThrowawayCli({"mining", "--help"});
  EXPECT_EQ(tool.status, 0) << tool.err;
  // Called for the expectation inside it; the position is not needed.
  positionOf(tool.out, "ores-to-level               ores to a target level on every rock");

  const CliRun run = runThrowawayCli({"mining", "ores-to-level", "--level", "40"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The handler reads its shared int when it runs, after parsing, so 40 appears here. A value
  // copied while the option was being defined would print the default, 1.
  EXPECT_EQ(run.out, "ores to a target level from level 40\n");

  const CliRun bare = runThrowawayCli({"mining"});
  EXPECT_EQ(bare.status, 2);
  EXPECT_NE(bare.err.find("needs one of ores-to-level"), std::string::npos) << bare.err;

  const CliRun real = runThrowawayCli({"xp", "level", "13034430"});
  EXPECT_EQ(real.status, 0) << real.err;
  // Compared with the ordinary CLI's output instead of a literal: adding a skill must leave the
  // real tools' output unchanged.
  EXPECT_EQ(real.out, test_support::runCli({"xp", "level", "13034430"}).out);
}

// The process id keeps test processes running at the same time from writing the same file.
std::string scratchFile(const std::string& name) {
  return ::testing::TempDir() + "throwaway-skill-" + std::to_string(getpid()) + "-" + name;
}

// Copies the whole file, newlines included. A file that cannot be opened gives an empty string, so
// the searches on it fail.
std::string contentsOf(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(ThrowawaySkill, TheEngineObjectGainsItsMember) {
  const std::string declaration = scratchFile("quillmere-engine.d.ts");
  // CMake needs the -D definitions before -P, or the script does not see them.
  const CliRun write = runProgram(
      QUILLMERE_CMAKE,
      {"-DDESCRIPTIONS=" + std::string(QUILLMERE_SKILL_DESCRIPTIONS) + "|" + THROWAWAY + "/mining.json",
       "-DFILE=" + declaration, "-DMODE=write", "-P", QUILLMERE_WRITE_ENGINE_DECLARATION});
  ASSERT_EQ(write.status, 0) << write.err;
  const std::string text = contentsOf(declaration);
  for (const std::string line : {
           "import type { MiningBindings } from \"./mining\";\n",
           "export type * from \"./mining\";\n",
           "  readonly mining: MiningBindings;\n",
           "  readonly herblore: HerbloreBindings;\n",
           "  readonly woodcutting: WoodcuttingBindings;\n",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  // Members stand by name, as the engine binds its areas.
  EXPECT_LT(positionOf(text, "readonly herblore"), positionOf(text, "readonly mining"));
  // Smithing comes before mining in the CLI's listing but after it here, so this line tells name
  // order from position order.
  EXPECT_LT(positionOf(text, "readonly mining"), positionOf(text, "readonly smithing"));

  // The committed declaration, which lacks the throwaway member, fails the check.
  const CliRun check = runProgram(
      QUILLMERE_CMAKE,
      {"-DDESCRIPTIONS=" + std::string(QUILLMERE_SKILL_DESCRIPTIONS) + "|" + THROWAWAY + "/mining.json",
       "-DFILE=" + std::string(QUILLMERE_ENGINE_DECLARATION), "-DMODE=check", "-P",
       QUILLMERE_WRITE_ENGINE_DECLARATION});
  EXPECT_NE(check.status, 0);
  // A nonzero status could come from any failure; the message shows that the missing member caused
  // this one.
  EXPECT_NE(check.err.find("lacks    `  readonly mining: MiningBindings;`"), std::string::npos) << check.err;
}

TEST(ThrowawaySkill, TheReadmeCheckAsksForItsRowWhereItStands) {
  const CliRun check = runProgram(
      QUILLMERE_CMAKE,
      {"-DDESCRIPTIONS=" + std::string(QUILLMERE_SKILL_DESCRIPTIONS) + "|" + THROWAWAY + "/mining.json",
       "-DREADME=" + std::string(QUILLMERE_README), "-P", QUILLMERE_CHECK_README_TOOLS});
  EXPECT_NE(check.status, 0);
  // The leading newline and bar tie each match to the start of a table row.
  const std::size_t smithing = positionOf(check.err, "\n| Smithing: Giants' Foundry, Blast Furnace |");
  const std::size_t mining =
      positionOf(check.err, "\n| Mining: Ores to Level | built | built | `mining ores-to-level` |\n");
  const std::size_t fletching = positionOf(check.err, "\n| Fletching: Vale Totems |");
  EXPECT_LT(smithing, mining);
  EXPECT_LT(mining, fletching);
}

TEST(ThrowawaySkill, ADescriptionTheBuildCannotHonourStopsItByName) {
  // Each case pairs a broken description with the words its message must hold. The handler's name
  // is built from the command's words: `mining smelt-time` asks for defineMiningSmeltTime, as
  // `mining ores-to-level` has defineMiningOresToLevel.
  const struct {
    std::string description;
    std::vector<std::string> named;
  } cases[] = {
      {"handler-missing.json",
       {"handler-missing.json", "`mining smelt-time` has no handler",
        "`Run defineMiningSmeltTime(CLI::App& command)`"}},
      {"summary-missing.json", {"summary-missing.json", "needs `cli.summary`"}},
      {"no-subcommand.json", {"no-subcommand.json", "`mining` names no subcommand"}},
  };
  for (const auto& c : cases) {
    // Every case uses this same path, so a table written by one case would also fail the cases
    // after it.
    const std::string table = scratchFile("command_table.cpp");
    const CliRun run = runProgram(
        QUILLMERE_CMAKE,
        {"-DDESCRIPTIONS=" + std::string(QUILLMERE_CLI_DESCRIPTIONS) + "|" + THROWAWAY + "/broken/" +
             c.description,
         "-DHANDLERS=" + std::string(QUILLMERE_CLI_HANDLERS) + "|" + THROWAWAY + "/mining_command.cpp",
         "-DOUTPUT=" + table, "-P", QUILLMERE_WRITE_COMMAND_TABLE});
    EXPECT_NE(run.status, 0) << c.description;
    // CMake wraps its messages: the words are compared with the lines joined.
    std::string message;
    for (const char character : run.err) {
      if (character == '\n' || character == ' ') {
        // Runs of spaces and newlines become one space and leading ones are dropped: "has no\n
        // handler" becomes "has no handler". The expected words must therefore use single spaces.
        if (!message.empty() && message.back() != ' ') message += ' ';
      } else {
        message += character;
      }
    }
    for (const std::string& part : c.named) {
      EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << run.err;
    }
    // Opening the file tests whether it exists: the script has to stop before it writes any
    // output.
    EXPECT_FALSE(std::ifstream(table).good()) << c.description << ": a table was written";
  }
}

}  // namespace
}  // namespace quillmere::cli
