/*
 * Runs the built CLI's "fletching vale-totems" command as a separate process and checks its exit
 * status, table text, JSON record and error line. Text checks split the output and compare whole
 * lines, while JSON checks go through a helper that adds the command words and --json. The
 * expected figures are literals, so a change to the game data, the rounding or the column layout
 * shows up here.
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

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

// Compares complete lines, so the column padding, the trimmed line end and the lack of further
// cells are all part of what is checked.
bool hasLine(const std::string& text, const std::string& line) {
  const auto all = lines(text);
  return std::find(all.begin(), all.end(), line) != all.end();
}

// Takes the arguments by value because it adds to both ends. EXPECT is used since ASSERT needs a
// function returning void; if a failed run printed nothing, parse throws and ends the test.
nlohmann::json runJson(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"fletching", "vale-totems"});
  arguments.push_back("--json");
  const CliRun run = runCli(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(FletchingCommand, DefaultsPrintThePageTable) {
  const CliRun run = runCli({"fletching", "vale-totems"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lines(run.out).front(), "full run: 8 totems \u00b7 40 logs \u00b7 +50 s banking/run");
  EXPECT_TRUE(hasLine(run.out, "Log             XP/run  Cycle  Runs/h  Fletching XP/h     Logs  Hours"))
      << run.out;
  // A 320 s cycle gives 3600 / 320 = 11.25 runs an hour, shown as 11.3. The other figures use the
  // unrounded rate: 2,038.4 × 11.25 = 22,932 XP/h, and 104,825 logs at 40 a run take 232.9 hours.
  EXPECT_TRUE(hasLine(run.out, "Oak logs       2,038.4  320 s    11.3          22,932  104,825  232.9"))
      << run.out;
  // The note stands after the last headed column; the oak line above has none and so must end at
  // its hours.
  EXPECT_TRUE(
      hasLine(run.out, "Redwood logs  30,297.6  320 s    11.3         340,848    7,053   15.7  Fletching 90"))
      << run.out;
  // The figures agree with the table: 270 s plus 50 s of banking is the 320 s cycle, and 8 totems
  // × 11.25 runs is 90 totems/h.
  EXPECT_TRUE(hasLine(run.out,
                      "Banked runs add 50 s of banking per run \u2014 calibrated so the 270 s full run "
                      "reproduces the wiki's observed 90 totems/h (its Strategies page elsewhere "
                      "assumes 115/h \u2014 a wiki inconsistency)."))
      << run.out;
}

TEST(FletchingCommand, ChoppingDuringTheActivityShowsItsColumnsAndTheAxe) {
  const CliRun run = runCli({"fletching", "vale-totems", "--supply-mode", "selfSufficient",
                             "--woodcutting-level", "70", "--axe", "crystal", "--fletching-knife"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Woodcutting 70 is one level short of the crystal axe, so the heading must name the axe used
  // instead and say why.
  EXPECT_EQ(
      lines(run.out).front(),
      "full run: 8 totems \u00b7 40 logs \u00b7 fletching knife: on \u00b7 Woodcutting 70 \u00b7 dragon "
      "axe (crystal needs 71)");
  // Looks for fragments, since what matters here is that the columns and notes appear, not the
  // figures beside them.
  EXPECT_NE(run.out.find("Gather/run  Fletching XP/h  Woodcutting XP/h"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("no choppable redwoods in the valley, banked only"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Woodcutting 75"), std::string::npos) << run.out;
}

TEST(FletchingCommand, OptionsAreTheStoreFieldsClampedLikeTheNumberBoxes) {
  // Out-of-range levels move to the nearest end (150 to 99, 0 to 1) and 70.9 drops to 70.
  // 5,346,332 XP is where level 90 starts; --xp-mode false sets that XP aside and leaves the
  // default level 20. The "-3" case also needs a value with a leading dash not to be read as an
  // option.
  const struct {
    std::vector<std::string> arguments;
    const char* field;
    nlohmann::json expected;
  } cases[] = {
      {{"--level", "150"}, "currentLevel", 99},
      {{"--level=0"}, "currentLevel", 1},
      {{"--target", "70.9"}, "targetLevel", 70},
      {{"--xp", "5346332"}, "currentLevel", 90},
      {{"--xp", "5346332", "--xp-mode", "false"}, "currentLevel", 20},
      {{"--supply-mode", "selfSufficient", "--woodcutting-level", "150"},
       "axeChipLabel",
       "Woodcutting 99 \u00b7 dragon axe"},
      {{"--supply-mode=selfSufficient", "--woodcutting-level", "-3", "--axe", "rune"},
       "axeChipLabel",
       "Woodcutting 1 \u00b7 iron axe (rune needs 41)"},
      {{"--log-basket", "false"}, "runShapeChipLabel", "partial run: 5 totems \u00b7 25 logs"},
      {{"--log-basket"}, "runShapeChipLabel", "full run: 8 totems \u00b7 40 logs"},
      {{"--fletch-decorations", "--fletching-knife=true"},
       "chipLabels",
       {"fletching knife: on", "decorations en route: on", "+50 s banking/run"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runJson(c.arguments)[c.field], c.expected) << c.arguments.front();
  }
}

// Both modes are in the record whichever one is chosen, with the figures as computed: 11.25 runs
// an hour here, where the table shows 11.3.
TEST(FletchingCommand, JsonHoldsBothModesUnrounded) {
  const nlohmann::json plan = runJson({"--target", "99"});
  const nlohmann::json& willow = plan["rows"][1];
  EXPECT_EQ(willow["totemLog"]["id"], "willow");
  EXPECT_EQ(willow["rates"]["banked"]["cycleSeconds"], 320);
  EXPECT_EQ(willow["rates"]["banked"]["runsPerHour"], 11.25);
  // This is 919.921875, compared exactly, so a rate rounded on output would fail.
  EXPECT_EQ(willow["rates"]["selfSufficient"]["chopRatePerHour"], 1500.0 * 157 / 256);
  // The sixth log cannot be chopped, which the record states as null. The key must still be there:
  // operator[] on a const json has no defined result for a missing key.
  EXPECT_TRUE(plan["rows"][5]["rates"]["selfSufficient"].is_null());
  EXPECT_TRUE(plan["rows"][5]["logsToTarget"]["selfSufficient"].is_null());
  // Without --supply-mode the logs are banked, so there is no axe to describe.
  EXPECT_TRUE(plan["axeChipLabel"].is_null());
}

TEST(FletchingCommand, ChartListsBothModesWhicheverThePlanUses) {
  const CliRun run = runCli({"fletching", "vale-totems", "--chart"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(hasLine(run.out, "Log           Logs already banked  Chop during the activity")) << run.out;
  EXPECT_TRUE(hasLine(run.out, "Oak logs                   22,932                  25,243.3")) << run.out;
  // The dash takes three bytes but one place, so this line also depends on padding by characters.
  EXPECT_TRUE(hasLine(run.out, "Redwood logs              340,848                         \u2014"))
      << run.out;

  // The chart's rates are the plan's, in both modes.
  const nlohmann::json plan = runJson({"--woodcutting-level", "70"});
  // The same Woodcutting level goes to both commands, as the rates for chopping depend on it.
  const nlohmann::json chart = runJson({"--woodcutting-level", "70", "--chart"});
  // ASSERT, because the loop below uses the plan's row numbers to index the chart's logs.
  ASSERT_EQ(chart["logs"].size(), plan["rows"].size());
  for (std::size_t i = 0; i < plan["rows"].size(); ++i) {
    const nlohmann::json& rates = plan["rows"][i]["rates"];
    const nlohmann::json& charted = chart["logs"][i]["fletchingXpPerHour"];
    EXPECT_EQ(charted["banked"], rates["banked"]["fletchingXpPerHour"]) << i;
    // A default-constructed json is null, so a log without chopping rates must be null in the
    // chart as well.
    EXPECT_EQ(charted["selfSufficient"], rates["selfSufficient"].is_null()
                                             ? nlohmann::json()
                                             : rates["selfSufficient"]["fletchingXpPerHour"])
        << i;
  }
}

TEST(FletchingCommand, BadArgumentsExitTwoNamingTheOption) {
  // `named` is text the error must contain: the option at fault or, for the bare "fletching", the
  // word that was left out.
  const struct {
    std::vector<std::string> arguments;
    const char* named;
  } cases[] = {
      {{"fletching"}, "vale-totems"},
      {{"fletching", "vale-totems", "--supply-mode", "chopping"}, "--supply-mode"},
      {{"fletching", "vale-totems", "--woodcutting-level", "abc"}, "--woodcutting-level"},
      {{"fletching", "vale-totems", "--axe", "infernal"}, "--axe"},
      {{"fletching", "vale-totems", "--log-basket=maybe"}, "--log-basket"},
      {{"fletching", "vale-totems", "--fletching-knife", "--fletching-knife"}, "--fletching-knife"},
      {{"fletching", "vale-totems", "--in-guild"}, "--in-guild"},
  };
  for (const auto& c : cases) {
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.named;
    EXPECT_EQ(run.out, "") << c.named;
    // Exactly one newline: the whole error is a single line, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
  }
}

TEST(FletchingCommand, HelpListsEveryOption) {
  const CliRun run = runCli({"fletching", "vale-totems", "--help"});
  EXPECT_EQ(run.status, 0);
  // "--axe bronze|" is just the start of the list of axes, so adding one at its end does not break
  // the test.
  for (const char* option :
       {"--level N", "--xp N", "--xp-mode", "--target N", "--supply-mode banked|selfSufficient",
        "--woodcutting-level N", "--axe bronze|", "--log-basket", "--fletching-knife", "--fletch-decorations",
        "--json", "(default 90)", "(default 75)"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option << "\n" << run.out;
  }
}

}  // namespace
}  // namespace quillmere::cli
