/*
 * Runs the CLI and checks how it answers requests for help and commands it refuses. Help exits 0
 * with its text on standard output and an empty standard error; a refusal exits 2 with an empty
 * standard output and a single line on standard error. Each test walks a table of argument lists
 * and expected fragments, so a new case is a new row. Fragments are searched for, not compared
 * whole, which leaves the surrounding text free to change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_cli.h"

namespace quillmere::cli {
namespace {

using test_support::CliRun;
using test_support::runCli;

// The rows cover the program, a skill and a subcommand, in both the long and the short spelling.
// The row with `--level 70` before `--help` shows that help still wins after another option has
// been given. Defaults and ranges are part of the pinned text, so changing one, such as 5,000
// logs, means changing its row.
TEST(Usage, HelpAtEveryLevelGoesToStandardOutput) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> shown;
  } cases[] = {
      {{"--help"}, {"Usage: quillmere-cli [OPTIONS] [SUBCOMMAND]", "woodcutting", "herblore", "xp"}},
      {{"-h"}, {"Usage: quillmere-cli [OPTIONS] [SUBCOMMAND]"}},
      {{"woodcutting", "--help"}, {"Usage: quillmere-cli woodcutting", "logs-to-level", "gather-time"}},
      {{"herblore", "-h"}, {"bank-xp", "monster", "rank"}},
      {{"woodcutting", "logs-to-level", "--help"},
       {"Usage: quillmere-cli woodcutting logs-to-level [OPTIONS]", "--in-guild [true|false]", "--target N",
        "(default 60)", "bronze|iron|steel|black|mithril|adamant|rune|dragon|crystal"}},
      {{"woodcutting", "gather-time", "--level", "70", "--help"},
       {"--quantity N", "1 to 1,000,000 (default 5,000)"}},
      {{"herblore", "bank-xp", "--help"},
       {"FILE", "--compost", "--disable POTION_ID", "--pin HERB_ID=POTION_ID"}},
      {{"xp", "for-level", "--help"}, {"Usage: quillmere-cli xp for-level [OPTIONS] level"}},
  };
  for (const auto& c : cases) {
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments.front();
    EXPECT_EQ(run.err, "") << c.arguments.front();
    for (const std::string& text : c.shown)
      EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
}

// Repeats count however they are spelled: `--level 70 --level=71` and a bare `--in-guild` followed
// by `--in-guild=false` are both refused, although the second pair mixes a flag with a value. Rows
// that begin with "quillmere-cli" also pin the command path in front of the message; the others
// check the option and its complaint.
TEST(Usage, OptionErrorsNameTheOptionAndWhatItTakes) {
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"woodcutting", "gather-time", "--in-guild", "maybe"},
       "quillmere-cli woodcutting gather-time: --in-guild: takes true or false, not 'maybe'"},
      {{"woodcutting", "logs-to-level", "--level", "70", "--level=71"},
       "--level: given more than once; it takes one value"},
      {{"woodcutting", "logs-to-level", "--in-guild", "--in-guild=false"},
       "--in-guild: given more than once; it takes one value"},
      {{"woodcutting", "logs-to-level", "--level=abc"}, "--level: takes a number, not 'abc'"},
      {{"woodcutting", "logs-to-level", "--level"}, "--level: 1 required N missing"},
      {{"woodcutting", "logs-to-level", "--axe", "infernal"},
       "--axe: takes one of bronze, iron, steel, black, mithril, adamant, rune, dragon, crystal, not "
       "'infernal'"},
      {{"herblore", "rank", "--compost", "manure"},
       "--compost: takes one of none, compost, supercompost, ultracompost, bottomless, not 'manure'"},
      {{"herblore", "monster", "Nechryael", "--kills-per-hour", "5", "--kills-per-hour", "6"},
       "--kills-per-hour: given more than once"},
      {{"woodcutting"}, "quillmere-cli woodcutting: needs one of logs-to-level, gather-time"},
      {{"xp", "level", "12", "--verbose"}, "--verbose"},
  };
  for (const auto& c : cases) {
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    // Exactly one newline means one complete line: an empty message fails, and so does one
    // followed by the help text.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// An option the run would take and then ignore is refused, by name, with
// what makes it idle; the same command without it runs.
TEST(Usage, OptionsARunWouldIgnoreAreRefused) {
  // The command and the refused option are kept apart so that the loop can run the command both
  // with and without it. The `--limit-by-secondaries=false` row shows that giving the option is
  // what counts, not its value: even false is refused.
  const struct {
    std::vector<std::string> command;
    std::vector<std::string> refused;
    std::string message;
  } cases[] = {
      {{"herblore", "monster", "Nechryael"},
       {"--limit-by-secondaries"},
       "herblore monster: --limit-by-secondaries: has no effect here"},
      {{"herblore", "rank"},
       {"--limit-by-secondaries=false"},
       "herblore rank: --limit-by-secondaries: has no effect here"},
      {{"woodcutting", "logs-to-level", "--chart"},
       {"--target", "80"},
       "--target: has no effect with --chart"},
      {{"fletching", "vale-totems", "--chart"},
       {"--supply-mode", "banked"},
       "--supply-mode: has no effect with --chart"},
      {{"fletching", "vale-totems", "--chart"}, {"--level", "60"}, "--level: has no effect with --chart"},
      {{"smithing", "giants-foundry", "--chart"},
       {"--sort", "xpPerHour"},
       "--sort: has no effect with --chart"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.command;
    // The refused option goes last, so the third row runs as `woodcutting logs-to-level --chart
    // --target 80`.
    arguments.insert(arguments.end(), c.refused.begin(), c.refused.end());
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The control run: the bare command has to succeed, or the status 2 above might come from
    // something else in the row.
    EXPECT_EQ(runCli(c.command).status, 0) << c.message;
  }
  // A subcommand that refuses it does not offer it.
  EXPECT_EQ(runCli({"herblore", "monster", "--help"}).out.find("--limit-by-secondaries"), std::string::npos);
}

}  // namespace
}  // namespace quillmere::cli
