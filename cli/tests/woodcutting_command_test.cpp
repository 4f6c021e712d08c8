/*
 * Runs the woodcutting subcommands and checks them in two forms. Text output is matched as whole
 * lines, spacing included, to pin the figures and wording a user sees; JSON output is parsed and
 * read by field to pin clamping, blanking and the match between chart and plan. The JSON helper
 * expects success, so the tests of refused arguments run the CLI directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace quillmere::cli {
namespace {

using test_support::CliRun;
using test_support::runCli;

// The newline ending the text adds no empty last entry, and empty text gives an empty list.
// Callers that take front() need at least one line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

// Compares whole lines, so a column that moves by one space fails even when its numbers are right.
bool hasLine(const std::string& text, const std::string& line) {
  const auto all = lines(text);
  return std::find(all.begin(), all.end(), line) != all.end();
}

// Takes the list by value because it appends to it. The status check does not stop the test, since
// a gtest ASSERT cannot be used in a function that returns a value; output that is not JSON then
// makes parse throw, which gtest reports as a failure.
nlohmann::json runJson(std::vector<std::string> arguments) {
  arguments.push_back("--json");
  const CliRun run = runCli(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(WoodcuttingCommand, DefaultsPrintThePageFigures) {
  const CliRun logs = runCli({"woodcutting", "logs-to-level"});
  ASSERT_EQ(logs.status, 0) << logs.err;
  EXPECT_EQ(lines(logs.out).front(),
            "Woodcutting 60 \u00b7 rune axe (dragon needs 61) \u00b7 +7 in the guild");
  EXPECT_TRUE(hasLine(logs.out, "Tree      XP/log  Logs/h      XP/h     Logs  Hours")) << logs.out;
  // The columns agree with each other: 1,500 logs an hour at 37.5 XP is 56,250 XP an hour, and
  // 340,286 logs at 1,500 an hour take 226.9 hours.
  EXPECT_TRUE(hasLine(logs.out, "Oak         37.5   1,500    56,250  340,286  226.9")) << logs.out;
  EXPECT_TRUE(hasLine(
      logs.out, "Teak          85       \u2014         \u2014        \u2014      \u2014  not in the guild"))
      << logs.out;
  // Magic needs more than the default level 60, yet its row keeps its figures and ends with the
  // level it needs.
  EXPECT_TRUE(hasLine(logs.out, "Magic        250    99.6  24,902.3   51,043  512.4  Woodcutting 75"))
      << logs.out;

  const CliRun gather = runCli({"woodcutting", "gather-time"});
  ASSERT_EQ(gather.status, 0) << gather.err;
  EXPECT_TRUE(
      hasLine(gather.out, "Tree      Logs/h  Kept logs/h  Hours for 5,000 logs  XP gained  Level after"))
      << gather.out;
  // 5,000 logs at 1,500 an hour take 3.3 hours, and 5,000 times 37.5 XP is 187,500.
  EXPECT_TRUE(
      hasLine(gather.out, "Oak        1,500        1,500                   3.3    187,500           65"))
      << gather.out;
  EXPECT_TRUE(
      hasLine(gather.out, "Yew        205.1        205.1                  24.4    875,000           74"))
      << gather.out;
}

// One kept log is one log, as the page's texts say.
TEST(WoodcuttingCommand, CountsInTheSingularAtOne) {
  // The rations option brings out the sentence that counts kept logs. Each noun follows its own
  // number: 1 log, but 2 times and 2 rations.
  const CliRun gather = runCli({"woodcutting", "gather-time", "--quantity", "1", "--felling-axe-rations"});
  ASSERT_EQ(gather.status, 0) << gather.err;
  EXPECT_TRUE(hasLine(gather.out, "Tree      Logs/h  Kept logs/h  Hours for 1 log  XP gained  Level after"))
      << gather.out;
  EXPECT_TRUE(hasLine(gather.out,
                      "To keep 1 log you chop 2 times, using 2 rations; XP counts every successful chop."))
      << gather.out;
}

// Numbers out of range are pulled to the nearest limit instead of refused: level 150 becomes 99
// and quantity 0 becomes 1. Fractions are cut, not rounded: 70.9 counts as 70, so the crystal axe,
// which needs 71, gives way to dragon. Giving `--xp` sets the level from XP unless `--xp-mode
// false` turns that off, which leaves the default 60.
TEST(WoodcuttingCommand, OptionsAreClampedLikeTheNumberBoxes) {
  // The expected value is a JSON value so that one table can hold numbers, strings and, in the
  // last row, a list.
  const struct {
    std::vector<std::string> arguments;
    const char* field;
    nlohmann::json expected;
  } cases[] = {
      {{"woodcutting", "logs-to-level", "--level", "150"}, "currentLevel", 99},
      {{"woodcutting", "logs-to-level", "--level=0"}, "currentLevel", 1},
      {{"woodcutting", "logs-to-level", "--level", "70.9", "--axe", "crystal"},
       "axeChipLabel",
       "Woodcutting 70 \u00b7 dragon axe (crystal needs 71)"},
      {{"woodcutting", "logs-to-level", "--target", "-4"}, "targetLevel", 1},
      {{"woodcutting", "logs-to-level", "--xp", "737627"}, "currentLevel", 70},
      {{"woodcutting", "logs-to-level", "--xp", "737627", "--xp-mode", "false"}, "currentLevel", 60},
      {{"woodcutting", "logs-to-level", "--xp", "5e9"}, "currentLevel", 99},
      {{"woodcutting", "logs-to-level", "--xp-mode"}, "currentLevel", 60},
      {{"woodcutting", "gather-time", "--quantity", "2000000"},
       "hoursColumnLabel",
       "Hours for 1,000,000 logs"},
      {{"woodcutting", "gather-time", "--quantity", "0"}, "gatherQuantity", 1},
      {{"woodcutting", "gather-time", "--felling-axe-rations", "--lumberjack-outfit", "--in-guild=false"},
       "chipLabels",
       {"lumberjack outfit: on", "felling axe + rations: on"}},
  };
  for (const auto& c : cases) {
    // A key missing from the result reads as null here, so a renamed field shows up as a mismatch.
    EXPECT_EQ(runJson(c.arguments)[c.field], c.expected) << c.arguments.back();
  }
}

TEST(WoodcuttingCommand, TargetReachedAndGuildBlanking) {
  // Level 80 is already past target 70, so no logs remain to count and a banner takes their place.
  const nlohmann::json reached = runJson({"woodcutting", "logs-to-level", "--level", "80", "--target", "70"});
  EXPECT_EQ(reached["rows"][0]["texts"]["logs"], "\u2014");
  EXPECT_TRUE(reached["targetReachedBanner"].is_string());

  // Row 2 is one that the guild blanks. The index depends on the order of the trees, so adding one
  // above it means changing the number here.
  const nlohmann::json outside = runJson({"woodcutting", "gather-time", "--in-guild", "false"});
  EXPECT_EQ(outside["rows"][2]["blanked"], false);
  EXPECT_TRUE(outside["rows"][2]["cells"]["hoursToGather"].is_number());
  const nlohmann::json inside = runJson({"woodcutting", "gather-time"});
  EXPECT_TRUE(inside["rows"][2]["cells"]["hoursToGather"].is_null());
}

TEST(WoodcuttingCommand, ChartListsEachTreesRateFromItsLevel) {
  const CliRun run = runCli({"woodcutting", "logs-to-level", "--chart"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(hasLine(run.out, "Level                 Oak    Willow     Maple       Yew     Magic   Redwood"))
      << run.out;
  // at(3) is the fourth line, the first row of rates; it throws if the output is shorter.
  EXPECT_EQ(lines(run.out).at(3).substr(0, 2), "15") << "starts at the lowest tree's level";
  // The chart shows a dash for Magic at 60, while the plan's text table gives it figures marked
  // with the level it needs.
  EXPECT_TRUE(hasLine(
      run.out, "60 (your level)    56,250  54,184.6  40,429.7  35,888.7         \u2014         \u2014"))
      << run.out;

  // At each level the chart holds the rate the plan shows a player of that level.
  const nlohmann::json chart = runJson({"woodcutting", "logs-to-level", "--chart", "--in-guild", "false"});
  // Runs from the chart's first level to the highest one, with two levels between where different
  // sets of trees are open.
  for (const int level : {15, 42, 75, 99}) {
    const nlohmann::json plan = runJson({"woodcutting", "logs-to-level", "--level", std::to_string(level),
                                         "--target", "99", "--in-guild", "false"});
    for (const nlohmann::json& row : plan["rows"]) {
      // Series are matched to rows by tree id, so the two lists need not share an order.
      const auto series = std::find_if(chart["series"].begin(), chart["series"].end(),
                                       [&](const auto& s) { return s["treeId"] == row["tree"]["id"]; });
      ASSERT_NE(series, chart["series"].end()) << row["tree"]["id"];
      // The series' first entry is the rate at fromLevel, so a tree that starts at 15 has its rate
      // for level 42 at index 27. A negative index means the tree is not yet open, which must
      // agree with the plan calling it ineligible.
      const int index = level - (*series)["fromLevel"].get<int>();
      if (!row["rates"]["eligible"].get<bool>()) {
        EXPECT_LT(index, 0) << row["tree"]["id"] << " at " << level;
      } else {
        // Compared exactly, with no tolerance: chart and plan must give the same number.
        EXPECT_EQ((*series)["xpPerHour"].at(index), row["rates"]["xpPerHour"])
            << row["tree"]["id"] << " at " << level;
      }
    }
  }
}

// Values that are not finite numbers, such as "abc", "inf" or an empty string, are refused, unlike
// numbers that are merely out of range. An option known to one subcommand is still refused by the
// other: `--quantity` by logs-to-level and `--target` by gather-time.
TEST(WoodcuttingCommand, BadArgumentsExitTwoNamingTheOption) {
  const struct {
    std::vector<std::string> arguments;
    const char* named;
  } cases[] = {
      {{"woodcutting"}, "logs-to-level"},
      {{"woodcutting", "sideways"}, "sideways"},
      {{"woodcutting", "logs-to-level", "--level", "abc"}, "--level"},
      {{"woodcutting", "logs-to-level", "--level"}, "--level"},
      {{"woodcutting", "logs-to-level", "--xp", "inf"}, "--xp"},
      {{"woodcutting", "logs-to-level", "--axe", "infernal"}, "--axe"},
      {{"woodcutting", "logs-to-level", "--quantity", "5"}, "--quantity"},
      {{"woodcutting", "gather-time", "--target", "5"}, "--target"},
      {{"woodcutting", "gather-time", "--in-guild=maybe"}, "--in-guild"},
      {{"woodcutting", "gather-time", "--quantity", ""}, "--quantity"},
      {{"woodcutting", "gather-time", "oak"}, "oak"},
  };
  for (const auto& c : cases) {
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.named;
    // No part of a table may be printed before the error.
    EXPECT_EQ(run.out, "") << c.named;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace quillmere::cli
