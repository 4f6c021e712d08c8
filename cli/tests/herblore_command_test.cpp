/*
 * Runs the built command-line program on small banks and checks what the herblore subcommands
 * bank-xp, monster and rank print, as text and as JSON. The tests start child processes through
 * runCli, which hands back the exit status and both output streams; jsonOf turns a successful
 * --json run into a tree to index into. EXAMPLE_BANK goes in from a file or over standard input,
 * so its totals recur from test to test. Text checks pin rounding and wording, JSON checks the
 * figures behind them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace quillmere::cli {
namespace {

using test_support::CliRun;
using test_support::runCli;

// Thirteen rows under a header, tab-separated with CRLF line ends. Nine count as herb items
// (herbs, seeds and the unfinished potion), two as paste stacks, and snape grass and coins as
// non-herb items. Changing a quantity here shifts expected totals in several tests.
const std::string EXAMPLE_BANK =
    "Item id\tItem name\tItem quantity\r\n207\tGrimy ranarr weed\t87\r\n3051\tGrimy snapdragon\t40\r\n"
    "217\tGrimy dwarf weed\t51\r\n205\tGrimy harralander\t130\r\n5295\tRanarr seed\t60\r\n"
    "5300\tSnapdragon seed\t24\r\n5304\tTorstol seed\t12\r\n97\tHarralander potion (unf)\t24\r\n"
    "269\tTorstol\t31\r\n30007\tAga paste\t9276\r\n30009\tLye paste\t6410\r\n231\tSnape grass\t229\r\n"
    "995\tCoins\t1499195\r\n";

// Uses EXPECT because GoogleTest's ASSERT macros cannot stand in a function that returns a value.
// After a failed run the parse still goes ahead and throws on empty output, so the recorded stderr
// is the message to read first.
nlohmann::json jsonOf(const CliRun& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

// The ids of the potions made, as the breakdown lists them.
std::vector<std::string> madePotionIds(const nlohmann::json& result) {
  std::vector<std::string> ids;
  for (const auto& entry : result["potions"]["results"]) {
    if (entry["chosen"] == true && entry["units"] > 0) ids.push_back(entry["potion"]["id"]);
  }
  return ids;
}

TEST(HerbloreCommand, BankXpFromFileAndStandardInput) {
  const std::string path = ::testing::TempDir() + "herblore-bank.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // child process reads it. Binary mode keeps the CRLF line ends as written.
  std::ofstream(path, std::ios::binary) << EXAMPLE_BANK;
  const CliRun text = runCli({"herblore", "bank-xp", path});
  EXPECT_EQ(text.status, 0);
  for (const char* shown :
       {"9 herb items · 2 paste stacks · 2 non-herb items ignored", "Total banked Herblore XP: 314,596",
        "From potions: 149,737", "From Mixology: 164,858 (optimal-case)", "Prayer potion (Ranarr weed)",
        "Aqualux amalgam", "×405", "×118"}) {
    EXPECT_NE(text.out.find(shown), std::string::npos) << shown << "\n" << text.out;
  }
  const nlohmann::json fromStdin = jsonOf(runCli({"herblore", "bank-xp", "-", "--json"}, EXAMPLE_BANK));
  // The text run prints this total rounded to 314,596, while its two printed parts add up to
  // 314,595: each figure is rounded on its own.
  EXPECT_NEAR(fromStdin["grandTotal"].get<double>(), 314595.5, 0.05);
  EXPECT_EQ(madePotionIds(fromStdin),
            (std::vector<std::string>{"prayer-potion", "goading-potion", "super-restore", "surge-potion",
                                      "menaphite-remedy"}));
  EXPECT_EQ(fromStdin["mixology"]["recipeUsage"][1]["recipe"]["name"], "Anti-leech lotion");
}

TEST(HerbloreCommand, SettingsOptions) {
  // The first two cases must agree: `--herblore 59` and `--herblore=59` are read alike, and
  // secateurs with ultracompost leave the total where it was. The third disables thirteen potions,
  // the same set as allToMixology below in another order, and more than doubles the total of the
  // plain run.
  const struct {
    std::vector<std::string> options;
    double grandTotal;
  } cases[] = {
      {{"--gate", "--herblore", "59"}, 76227.9},
      {{"--gate", "--herblore=59", "--secateurs=true", "--compost", "ultracompost"}, 76227.9},
      {{"--disable", "prayer-potion",  "--disable", "super-restore",    "--disable", "surge-potion",
        "--disable", "goading-potion", "--disable", "menaphite-remedy", "--disable", "compost-potion",
        "--disable", "restore-potion", "--disable", "energy-potion",    "--disable", "combat-potion",
        "--disable", "defence-potion", "--disable", "zamorak-brew",     "--disable", "ranging-potion",
        "--disable", "ancient-brew"},
       652272.9},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"herblore", "bank-xp", "--json"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    EXPECT_NEAR(jsonOf(runCli(arguments, EXAMPLE_BANK))["grandTotal"].get<double>(), c.grandTotal, 0.05)
        << c.options[0];
  }
  const CliRun allToMixology =
      runCli({"herblore",  "bank-xp",        "--disable", "prayer-potion",    "--disable", "defence-potion",
              "--disable", "super-restore",  "--disable", "menaphite-remedy", "--disable", "ancient-brew",
              "--disable", "ranging-potion", "--disable", "goading-potion",   "--disable", "combat-potion",
              "--disable", "energy-potion",  "--disable", "restore-potion",   "--disable", "compost-potion",
              "--disable", "surge-potion",   "--disable", "zamorak-brew"},
             EXAMPLE_BANK);
  // The bank holds five kinds of herb, but the line names four and ends in an ellipsis; the fifth,
  // torstol, is only counted.
  EXPECT_NE(allToMixology.out.find("5 herbs → Mixology (Ranarr weed, Snapdragon, Dwarf weed, Harralander…)"),
            std::string::npos)
      << allToMixology.out;
  const nlohmann::json pinned =
      jsonOf(runCli({"herblore", "bank-xp", "--json", "--pin", "ranarr=defence-potion"}, EXAMPLE_BANK));
  EXPECT_EQ(pinned["allocation"]["choiceByHerb"][0],
            nlohmann::json::parse(R"(["ranarr", "defence-potion"])"));
}

TEST(HerbloreCommand, LimitBySecondaries) {
  // The bank's only secondary is 229 snape grass: 229 prayer potions of the
  // ranarr, 229 * 87.5 XP; every other herb lacks its secondaries.
  const nlohmann::json on =
      jsonOf(runCli({"herblore", "bank-xp", "--json", "--limit-by-secondaries"}, EXAMPLE_BANK));
  EXPECT_DOUBLE_EQ(on["potionXp"].get<double>(), 20037.5);
  EXPECT_EQ(on["allocation"]["madeByPotion"], nlohmann::json::parse(R"([["prayer-potion", 229]])"));
  // Ranarr is among the five as well: 229 of its units become potions and the rest stay over.
  EXPECT_EQ(on["allocation"]["leftoverUnitsByHerb"].size(), 5u);
  for (const auto& entry : on["potions"]["results"]) {
    if (entry["potion"]["id"] == "prayer-potion") {
      // Owning 229 and being 410 short means 639 snape grass would be needed to use all the
      // ranarr.
      EXPECT_EQ(entry["shortText"], "short 410 snape grass");
      EXPECT_EQ(entry["secondaryOwned"], 229);
    }
  }
  // The table: the prayer potions made and what each best potion is short of.
  const CliRun table = runCli({"herblore", "bank-xp", "--limit-by-secondaries"}, EXAMPLE_BANK);
  // The padding and the line ends are part of the expected text, so a changed column width or
  // anything printed after the shortage fails here. 20,038 is 20037.5 rounded up.
  for (const char* shown :
       {"From potions: 20,038", "Prayer potion (Ranarr weed)      229  20,038  short 410 snape grass\n",
        "Super restore (Snapdragon)         0       0  short 261 red spiders' eggs\n",
        "Menaphite remedy (Dwarf weed)      0       0  short 51 lily of the sands\n"}) {
    EXPECT_NE(table.out.find(shown), std::string::npos) << shown << "\n" << table.out;
  }
  EXPECT_EQ(runCli({"herblore", "bank-xp"}, EXAMPLE_BANK).out.find("short "), std::string::npos);

  const nlohmann::json off =
      jsonOf(runCli({"herblore", "bank-xp", "--json", "--limit-by-secondaries=false"}, EXAMPLE_BANK));
  // Switching the option off must equal leaving it out: the plain total returns and the
  // madeByPotion key is absent, not merely empty.
  EXPECT_NEAR(off["grandTotal"].get<double>(), 314595.5, 0.05);
  EXPECT_FALSE(off["allocation"].contains("madeByPotion"));
}

TEST(HerbloreCommand, MonsterAndRanking) {
  const nlohmann::json spectre =
      jsonOf(runCli({"herblore", "monster", "Aberrant spectre", "--kills-per-hour", "250", "--json"}));
  EXPECT_NEAR(spectre["totalHerbsPerHour"].get<double>(), 510.7, 0.05);
  EXPECT_NEAR(spectre["mixologyXpPerHour"].get<double>(), 156222, 0.5);
  EXPECT_EQ(spectre["rows"][0]["herbName"], "Guam leaf");
  const CliRun byId =
      runCli({"herblore", "monster", "8", "--compost", "none", "--secateurs=false", "--kills-per-hour", "1"});
  EXPECT_NE(byId.out.find("Nechryael (combat 115)"), std::string::npos) << byId.out;
  EXPECT_NE(byId.out.find("Your Bank setup: 100 "), std::string::npos) << byId.out;

  const CliRun rank = runCli({"herblore", "rank", "--limit", "2"});
  EXPECT_EQ(rank.status, 0);
  EXPECT_NE(rank.out.find("1.  Aberrant spectre"), std::string::npos) << rank.out;
  EXPECT_NE(rank.out.find("2.  Nechryael"), std::string::npos) << rank.out;
  // The space after the dot matters, since a bare "3." could match inside a decimal figure. The
  // limit shortens the list but not the count of 225 monsters.
  EXPECT_EQ(rank.out.find("3. "), std::string::npos);
  EXPECT_NE(rank.out.find("225 farmable monsters"), std::string::npos);
  const nlohmann::json ranking = jsonOf(runCli({"herblore", "rank", "--json"}));
  EXPECT_EQ(ranking["entries"].size(), 225u);
  EXPECT_EQ(ranking["entries"][9]["monsterName"], "Tree spirit");
}

TEST(HerbloreCommand, NothingRecognisableIsZeroNotAnError) {
  const nlohmann::json result = jsonOf(runCli({"herblore", "bank-xp", "--json"}, "hello\nworld 12k\n"));
  EXPECT_EQ(result["grandTotal"], 0);
  EXPECT_EQ(result["parse"]["skippedCount"], 2);
}

// The issue's bank: the Lye counts as one stack, the counts line says so, and
// the mix uses no paste the bank lacks.
TEST(HerbloreCommand, QuantitiesPastTheLargestStackAreCappedAndTold) {
  // The Lye quantity is 2^53, far above the cap of 2^31 - 1 = 2,147,483,647. The 840 Mox stays as
  // it is, so one quantity is reported as capped.
  const std::string bank = "30005\tMox paste\t840\n30009\tLye paste\t9007199254740992\n";
  const CliRun text = runCli({"herblore", "bank-xp"}, bank);
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("0 herb items · 2 paste stacks · 0 non-herb items ignored · 1 quantity above the "
                          "largest stack counted as 2,147,483,647\n"),
            std::string::npos)
      << text.out;
  EXPECT_EQ(text.out.find("Mixalot"), std::string::npos) << text.out;
  const nlohmann::json result = jsonOf(runCli({"herblore", "bank-xp", "--json"}, bank));
  EXPECT_EQ(result["parse"]["cappedCount"], 1);
  EXPECT_EQ(result["mixology"]["paste"]["lye"], 2147483647);
  // The bank has no Aga paste, so a mix that used some would show up as a negative leftover.
  for (const char* colour : {"mox", "aga", "lye"}) EXPECT_GE(result["mixology"]["leftoverPaste"][colour], 0);
}

TEST(HerbloreCommand, BadInputExitsTwoWithOneLine) {
  const std::vector<std::string> cases[] = {
      {"herblore"},
      {"herblore", "brew"},
      {"herblore", "bank-xp", "/no/such/file"},
      {"herblore", "bank-xp", "/"},
      {"herblore", "bank-xp", "--compost", "manure"},
      {"herblore", "bank-xp", "--farming", "lots"},
      {"herblore", "bank-xp", "--disable", "elixir"},
      {"herblore", "bank-xp", "--pin", "guam=prayer-potion"},
      {"herblore", "bank-xp", "--pin", "guam"},
      {"herblore", "monster", "Santa"},
      {"herblore", "monster"},
      {"herblore", "rank", "--limit", "0"},
  };
  for (const auto& arguments : cases) {
    // Standard input carries a good bank each time, so a refusal can only come from the arguments.
    const CliRun run = runCli(arguments, EXAMPLE_BANK);
    EXPECT_EQ(run.status, 2) << arguments.back();
    EXPECT_EQ(run.out, "") << arguments.back();
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
}  // namespace quillmere::cli
