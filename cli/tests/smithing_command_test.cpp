/*
 * Checks the two smithing subcommands, blast-furnace and giants-foundry, by running the built
 * program and comparing its tables, charts, JSON and error messages with worked figures. Text
 * output is checked line by line through hasLine, so the lines must match in full but their order
 * is not tested. JSON output comes through runJson, which adds the --json option itself. The same
 * plans recur in several tests, so a changed price or rate moves figures in more than one place.
 * Each run is a fresh process and no state passes between tests.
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

// Compares whole lines, padding included, so a shifted column or extra text at the end of a line
// counts as missing. The line passed in must not contain a line break, as getline strips it.
bool hasLine(const std::string& text, const std::string& line) {
  std::istringstream stream(text);
  for (std::string each; std::getline(stream, each);) {
    if (each == line) return true;
  }
  return false;
}

// The list is a copy, so adding --json does not touch the caller's. A failed run is recorded with
// its stderr, and the parse that follows throws if nothing was printed.
nlohmann::json runJson(std::vector<std::string> arguments) {
  arguments.push_back("--json");
  const CliRun run = runCli(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(SmithingCommand, BlastFurnacePrintsTheRateTableAndTheIronList) {
  const CliRun run = runCli({"smithing", "blast-furnace", "--bar", "iron"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The figures hang together. Buying at 8,500 x 0.80 = 6,800 and smelting at 6,325 x 0.80 = 5,060
  // an hour share the time, giving 1 / (1/6,800 + 1/5,060), or 2,901 whole bars. At 12.5 XP each
  // that is 36,262.5 XP an hour. The 735,216 XP needed take 58,818 bars, rounded up. The coffer
  // cost uses the unrounded hours: 20.3 x 72,000 would give 1,461,600 instead of 1,459,788.
  const std::vector<std::string> expected = {
      "   Bar                        Bars/h      XP/h  Total gp/h  gp/XP  Hours    Total gp",
      "   Gold bar     22.5 xp/bar    2,901  65,272.5     739,725  11.33   11.3   8,225,671  no gauntlets, "
      "level 40",
      "*  Iron bar     12.5 xp/bar    2,901  36,262.5     159,525   4.40   20.3   3,042,474",
      "   Bronze bar   6.2 xp/bar     1,447   8,971.4      98,576  10.99     82   7,302,810",
      "base 6,325 bars/h smelt \u00b7 8,500 ores/h buy \u00b7 both \u00d70.80 \u2192 hour split 43% buying / "
      "57% "
      "smelting",
      "Iron bar \u00b7 58,818 bars \u00b7 20.3 h \u2192 level 70",
      "Iron ore  58,818     589  1,470,450",
      "Coffer gp (20.3 h \u00d7 72,000 gp/h)  1,459,788 gp",
      "Foreman gp below level 60           112,236 gp",
      "Total                             3,042,474 gp",
  };
  for (const std::string& line : expected) EXPECT_TRUE(hasLine(run.out, line)) << line << "\n" << run.out;
}

TEST(SmithingCommand, GiantsFoundryChartRunsTheTotalsBandByBand) {
  const CliRun none = runCli({"smithing", "giants-foundry", "--chart"});
  ASSERT_EQ(none.status, 0) << none.err;
  // Having nothing to draw is not an error: the exit status is 0 and this hint is the whole
  // output.
  EXPECT_EQ(none.out, "No band has a pick yet: pick an alloy with --select BAND=ALLOY.\n");

  const CliRun run = runCli({"smithing", "giants-foundry", "--target", "50", "--select", "1=bronze-iron-9-19",
                             "--select", "30=steel-pure", "--chart"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Totals run on from band to band: 7,618 + 214,000 = 221,618 gp. The hours are added before
  // rounding, so 0.2 and 1.5 show as 1.8. Losses are printed with the minus sign U+2212, not a
  // hyphen.
  const std::vector<std::string> expected = {
      "Levels    Hours  Total hours  Gp spent  Total gp spent  Total net gp",
      // The first band alone is the one-band plan's totals (7,618 gp spent, +16,862 net).
      "15 to 30    0.2          0.2     7,618           7,618       +16,862",
      "30 to 50    1.5          1.8   214,000         221,618       \u221217,858",
  };
  for (const std::string& line : expected) EXPECT_TRUE(hasLine(run.out, line)) << line << "\n" << run.out;

  // Horvik's visits of band "30" also clear band "1"'s lines there, so the
  // running hours end at the plan's Hours tile, not above it.
  const std::vector<std::string> plan = {
      "smithing", "giants-foundry",     "--level", "15", "--target", "50", "--select", "1=bronze-iron-9-19",
      "--select", "30=iron-steel-14-14"};
  const CliRun summary = runCli(plan);
  ASSERT_EQ(summary.status, 0) << summary.err;
  EXPECT_TRUE(hasLine(summary.out, "Hours           1.3  1.1 play + 0.2 shopping")) << summary.out;
  std::vector<std::string> chartArguments = plan;
  chartArguments.push_back("--chart");
  const CliRun chart = runCli(chartArguments);
  ASSERT_EQ(chart.status, 0) << chart.err;
  // The spending still adds up, 7,618 + 113,160 = 120,778, and the total of 1.3 hours matches the
  // summary's 1.1 play + 0.2 shopping.
  EXPECT_TRUE(hasLine(chart.out, "30 to 50    1.1          1.3   113,160         120,778       +84,602"))
      << chart.out;
}

TEST(SmithingCommand, GiantsFoundryPrintsTheWorkedBandAndItsShoppingList) {
  const CliRun run =
      runCli({"smithing", "giants-foundry", "--target", "30", "--select", "1=bronze-iron-9-19"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Levels 15 to 30 need 10,952 XP; at 4,080 a sword that is 2.7, so 3 swords and 12,240 XP. Each
  // returns 2 x 4,080 = 8,160 gp, which less 1,990 of materials leaves 6,170. The plan's net is
  // lower than the band net because it counts what is really spent in the shops: 3 x 8,160 - 7,618
  // = 16,862. The 2m for the chainbodies is 4 visits of 30 seconds.
  const std::vector<std::string> expected = {
      "Giants' Foundry plan \u00b7 level 15 \u2192 30",
      "12,240 XP \u00b7 Smithing XP from selected strategies \u00b7 10,952 XP needed",
      "Levels 15 to 30 \u00b7 Bronze + Iron 9:19",
      "   Alloy               Quality  XP/sword  Swords  Hours  Mat gp  Gp back  Net gp  gp/XP  Band net",
      // The band net: 3 swords at +6,170.
      "*  Bronze + Iron 9:19       59     4,080       3    0.2   1,990    8,160  +6,170  +1.51   +18,510  "
      "score 21",
      "Level 15 to 30 \u00b7 Bronze + Iron 9:19 \u00b7 3 swords",
      "Zeke's Superior Scimitars \u00b7 Al Kharid \u00b7 1 visit",
      "Horvik's Armour Shop \u00b7 Varrock \u00b7 4 visits",
      "Iron chainbody     12       4  2,520       2m",
      "Total to spend                   7,618 gp",
      "Net                            +16,862 gp",
      "6 world visits (one per shop hop, and a visit clears every line at that shop) \u00b7 commission gp "
      "(2\u00d7 "
      "the XP of each sword) is deposited straight into your bank as you hand in.",
  };
  for (const std::string& line : expected) EXPECT_TRUE(hasLine(run.out, line)) << line << "\n" << run.out;

  // With no alloy picked the command still succeeds and asks for a choice instead of printing a
  // shopping list.
  const CliRun fresh = runCli({"smithing", "giants-foundry"});
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  EXPECT_TRUE(hasLine(fresh.out, "Pick a strategy for 30 to 50 to build your shopping list.")) << fresh.out;
  EXPECT_TRUE(
      hasLine(fresh.out, "No strategies selected yet. Pick one per band above to build the shopping list."))
      << fresh.out;
}

TEST(SmithingCommand, OptionsReachThePlansClampedLikeTheDialogsBoxes) {
  // Numbers out of range are pulled to the nearest limit, not refused: level 150 becomes 99, a
  // penalty of 80 becomes 50 and 9 mistakes become 5. XP decides the level, 737627 giving 70,
  // until `--xp-mode=false` returns it to 15. Repeating an unlock is harmless. The pick for band
  // 85 is valid with members and sote unlocked, and is reported as invalid without them.
  const struct {
    std::vector<std::string> arguments;
    nlohmann::json::json_pointer field;
    // The braces choose the JSON type: a list of pairs such as {{"steel", 1}} becomes an object,
    // while {"85"} becomes an array of one string.
    nlohmann::json expected;
  } cases[] = {
      {{"smithing", "blast-furnace", "--level", "150"}, "/currentLevel"_json_pointer, 99},
      {{"smithing", "blast-furnace", "--xp", "737627"}, "/currentLevel"_json_pointer, 70},
      {{"smithing", "blast-furnace", "--xp", "737627", "--xp-mode=false"}, "/currentLevel"_json_pointer, 15},
      {{"smithing", "blast-furnace", "--penalty", "80"},
       "/penaltyLabel"_json_pointer,
       "Ironman penalty: 50% \u00b7 edit"},
      {{"smithing", "blast-furnace", "--penalty", "-3", "--gauntlets"},
       "/rows/0/rates/barsPerHour"_json_pointer,
       3551},
      {{"smithing", "blast-furnace", "--level", "65", "--bar", "mithril", "--coal-bag"},
       "/detail/shoppingList/ores/1/ore/name"_json_pointer,
       "Coal"},
      {{"smithing", "blast-furnace", "--level", "45", "--charos"}, "/foremanGpPerHour"_json_pointer, 7500},
      {{"smithing", "giants-foundry", "--mould-preset", "custom", "--custom-mould-score", "500"},
       "/mouldScore"_json_pointer,
       69},
      {{"smithing", "giants-foundry", "--mould-preset", "all"}, "/mouldScore"_json_pointer, 59},
      {{"smithing", "giants-foundry", "--mistakes", "9", "--mould-preset=custom"},
       "/strategy/degenerateWarning"_json_pointer,
       "Current assumptions (mould score 0, 5 mistakes/sword) drop some rows to quality 0, ruined swords at "
       "the 30 XP floor. The assumption is degenerate; raise the mould score or lower mistakes."},
      {{"smithing", "giants-foundry", "--grog", "--level", "40", "--target=99"},
       "/result/bands/1/fromLevel"_json_pointer,
       46},
      {{"smithing", "giants-foundry", "--target", "50", "--owned", "steel=101.9", "--select",
        "30=steel-pure"},
       "/result/leftovers"_json_pointer,
       {{"steel", 1}}},
      {{"smithing", "giants-foundry", "--target", "99", "--level", "90", "--unlock", "members", "--unlock",
        "sote", "--unlock", "members", "--select", "85=adamant-rune-14-14"},
       "/invalidSelections"_json_pointer,
       nlohmann::json::array()},
      {{"smithing", "giants-foundry", "--target", "99", "--level", "90", "--select", "85=adamant-rune-14-14"},
       "/invalidSelections"_json_pointer,
       {"85"}},
      {{"smithing", "giants-foundry", "--sort", "totalCost"},
       "/strategy/bands/1/rows/0/label"_json_pointer,
       "Bronze + Iron 9:19"},
  };
  for (const auto& c : cases) {
    // Looking up a path with at() throws when the path does not exist, so a renamed field cannot
    // pass as null.
    EXPECT_EQ(runJson(c.arguments).at(c.field), c.expected)
        << c.arguments.back() << " " << c.field.to_string();
  }
}

TEST(SmithingCommand, JsonCarriesEveryFigureUnrounded) {
  const nlohmann::json plan = runJson({"smithing", "blast-furnace", "--bar", "iron"});
  const nlohmann::json& iron = plan["rows"][2];
  // Makes sure that index 2 is still the iron row before its figures are compared.
  EXPECT_EQ(iron["bar"]["id"], "iron");
  EXPECT_DOUBLE_EQ(iron["plan"]["hours"].get<double>(), 735216 / 36262.5);
  // The share of time spent buying: 6,800 ores bought and 5,060 bars smelted an hour give about
  // 0.427, which the table prints as 43%.
  EXPECT_DOUBLE_EQ(iron["rates"]["buyShare"].get<double>(), (1 / 6800.0) / (1 / 6800.0 + 1 / 5060.0));
  EXPECT_EQ(iron["texts"]["hours"], "20.3");

  // Seconds per visit below the least count as the least.
  const std::vector<std::string> steel = {"smithing", "giants-foundry", "--target",
                                          "50",       "--select",       "30=steel-pure"};
  std::vector<std::string> fast = steel;
  fast.insert(fast.end(), {"--seconds-per-visit", "5"});
  const nlohmann::json quick = runJson(fast);
  const nlohmann::json& totals = quick["result"]["totals"];
  // The 5 seconds asked for are raised to the least allowed, 10, so the hours are visits x 10 /
  // 3600.
  EXPECT_DOUBLE_EQ(totals["shoppingHours"].get<double>(), totals["shoppingVisits"].get<double>() * 10 / 3600);
  EXPECT_NE(quick["shopping"]["totals"][3]["value"].get<std::string>().find("(at 10s/visit)"),
            std::string::npos);
  // Without the option a visit takes the default 30 seconds, three times the 10 used above.
  EXPECT_DOUBLE_EQ(runJson(steel)["result"]["totals"]["shoppingHours"].get<double>(),
                   3 * totals["shoppingHours"].get<double>());
}

TEST(SmithingCommand, OptionsACommandDoesNotReadAndBadValuesAreRefused) {
  // The message need only occur somewhere in the error line, so some cases check no more than that
  // the option is named. The cases cover options belonging to the other subcommand, values outside
  // a fixed list, malformed METAL=N or BAND=ALLOY pairs, and repeats. A repeated metal or band is
  // refused even if its value differs, as with band 30 given two alloys.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"smithing"}, "quillmere-cli smithing: needs one of giants-foundry, blast-furnace"},
      {{"smithing", "blast-furnace", "--grog"}, "--grog"},
      {{"smithing", "blast-furnace", "--select", "1=steel-pure"}, "--select"},
      {{"smithing", "giants-foundry", "--bar", "iron"}, "--bar"},
      {{"smithing", "giants-foundry", "--penalty", "10"}, "--penalty"},
      {{"smithing", "blast-furnace", "--bar", "rune"},
       "--bar: takes one of bronze, iron, silver, steel, gold, mithril, not 'rune'"},
      {{"smithing", "blast-furnace", "--coal-bag=yes"}, "--coal-bag: takes true or false, not 'yes'"},
      {{"smithing", "blast-furnace", "--penalty", "10", "--penalty", "20"},
       "--penalty: given more than once"},
      {{"smithing", "giants-foundry", "--sort", "cheapest"},
       "--sort: takes one of netGp, xpPerHour, totalCost"},
      {{"smithing", "giants-foundry", "--unlock", "bogus"}, "--unlock: takes one of members, ds1, qp32"},
      {{"smithing", "giants-foundry", "--owned", "gold=5"}, "--owned: takes METAL=N"},
      {{"smithing", "giants-foundry", "--owned", "steel=lots"}, "--owned steel takes a number, not 'lots'"},
      {{"smithing", "giants-foundry", "--owned", "steel=5", "--owned", "steel=6"},
       "--owned: steel given more than once"},
      {{"smithing", "giants-foundry", "--select", "40=steel-pure"}, "--select: takes BAND=ALLOY"},
      {{"smithing", "giants-foundry", "--select", "30=steel"}, "--select: takes BAND=ALLOY"},
      {{"smithing", "giants-foundry", "--select", "30=steel-pure", "--select", "30=iron-steel-14-14"},
       "--select: band 30 given more than once"},
      {{"smithing", "giants-foundry", "--mould-preset", "best"},
       "--mould-preset: takes one of default, all, custom"},
  };
  for (const auto& c : cases) {
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    // Exactly one line break means one finished line, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(SmithingCommand, HelpListsTheOptionsEachCommandReads) {
  const CliRun tool = runCli({"smithing", "--help"});
  EXPECT_EQ(tool.status, 0);
  EXPECT_NE(tool.out.find("giants-foundry"), std::string::npos) << tool.out;
  EXPECT_NE(tool.out.find("blast-furnace"), std::string::npos) << tool.out;

  const CliRun foundry = runCli({"smithing", "giants-foundry", "--help"});
  EXPECT_EQ(foundry.status, 0);
  for (const char* option : {"--level N", "--target N", "--mould-preset default|all|custom", "--unlock ID",
                             "--owned METAL=N", "--select BAND=ALLOY", "--sort netGp|xpPerHour|totalCost",
                             "--seconds-per-visit N", "--tier-c [true|false]", "10 to 120 (default 30)"}) {
    EXPECT_NE(foundry.out.find(option), std::string::npos) << option << "\n" << foundry.out;
  }
  // Help must also leave out what the command would refuse: --penalty belongs to blast-furnace and
  // --grog to giants-foundry.
  EXPECT_EQ(foundry.out.find("--penalty"), std::string::npos);

  const CliRun furnace = runCli({"smithing", "blast-furnace", "--help"});
  EXPECT_EQ(furnace.status, 0);
  for (const char* option :
       {"--penalty N", "--coal-bag [true|false]", "--gauntlets", "--charos",
        "--bar bronze|iron|silver|steel|gold|mithril", "0 to 50, slowing buying and smelting (default 20)"}) {
    EXPECT_NE(furnace.out.find(option), std::string::npos) << option << "\n" << furnace.out;
  }
  EXPECT_EQ(furnace.out.find("--grog"), std::string::npos);
}

}  // namespace
}  // namespace quillmere::cli
