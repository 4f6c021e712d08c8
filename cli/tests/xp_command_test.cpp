/*
 * Checks the conversion between XP and level in both directions, comparing the complete output
 * down to the final newline. Refused arguments must exit with 2 and print nothing on standard
 * output.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "run_cli.h"

namespace quillmere::cli {
namespace {

using test_support::CliRun;
using test_support::runCli;

// The first two rows sit on either side of a threshold: 13034431 is the lowest XP for 99, so one
// less is still 98. A level of 2.9 is floored to 2, which starts at 83 XP.
TEST(XpCommand, ConvertsBothWays) {
  const struct {
    std::vector<std::string> arguments;
    std::string out;
  } cases[] = {
      {{"xp", "level", "13034430"}, "98\n"},
      {{"xp", "level", "13034431"}, "99\n"},
      {{"xp", "level", "-5"}, "1\n"},
      {{"xp", "for-level", "92"}, "6517253\n"},
      {{"xp", "for-level", "2.9"}, "83\n"},
      {{"xp", "level", "83", "--json"}, "{\"level\":2,\"xp\":83}\n"},
      {{"xp", "for-level", "--json", "99"}, "{\"level\":99,\"xp\":13034431}\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments[2];
    EXPECT_EQ(run.out, c.out) << c.arguments[2];
    EXPECT_EQ(run.err, "");
  }
}

TEST(XpCommand, BadArgumentsExitTwoWithOneLine) {
  const std::vector<std::string> cases[] = {
      {},
      {"xp"},
      {"xp", "level"},
      {"xp", "level", "lots"},
      {"xp", "level", "1", "2"},
      {"xp", "level", "12", "--verbose"},
      {"xp", "sideways", "12"},
      {"nonsense"},
  };
  for (const auto& arguments : cases) {
    const CliRun run = runCli(arguments);
    const std::string shown = arguments.empty() ? "(none)" : arguments.back();
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    // With no arguments at all, the length of the error text is left open.
    if (!arguments.empty()) {
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
  }
  EXPECT_NE(runCli({"xp", "level", "12", "--verbose"}).err.find("--verbose"), std::string::npos);
}

}  // namespace
}  // namespace quillmere::cli
