/*
 * Checks that a settings file exported by the website gives the command-line tools the same
 * figures as the same settings typed as options. Most tests run a command twice, once with
 * --settings and once with the options spelled out, and compare the outputs as whole strings, so
 * no figures are pinned here. TOOLS, HERBLORE and HERBLORE_BANK restate by hand what the export
 * holds and must change together with it. The remaining tests cover options that override the
 * file, entries that are skipped, and files that are refused by name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace quillmere::cli {
namespace {

using test_support::CliRun;
using test_support::runCli;

// What the website exported for a player with a setting changed in every
// tool (web/e2e/settings-export.json).
const std::string EXPORT = QUILLMERE_SETTINGS_EXPORT;

// The bank export the file holds, as its own file.
constexpr const char* BANK =
    "207\tGrimy ranarr weed\t87\n3051\tGrimy snapdragon\t40\n217\tGrimy dwarf weed\t51\n"
    "205\tGrimy harralander\t130\n5295\tRanarr seed\t60\n5300\tSnapdragon seed\t24\n5304\tTorstol seed\t12\n"
    "97\tHarralander potion (unf)\t24\n269\tTorstol\t31\n30007\tAga paste\t9276\n30009\tLye paste\t6410\n"
    "231\tSnape grass\t229\n995\tCoins\t1499195";

// The process id keeps test processes running in parallel apart; within one process the name alone
// does, so two files of the same name would overwrite each other.
std::string scratchFile(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + "quillmere-cli-" + std::to_string(getpid()) + "-" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Takes the first list by value and appends to that copy, so shared lists such as HERBLORE stay
// unchanged and calls can be nested.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The file's settings written out as options, tool by tool.
const std::vector<std::string> HERBLORE = {"--farming",    "85",
                                           "--herblore",   "77",
                                           "--gate",       "--compost",
                                           "supercompost", "--secateurs=false",
                                           "--disable",    "ranging-potion",
                                           "--pin",        "ranarr=prayer-potion"};
// Only the bank's figures read the limit; the monster subcommands refuse it.
const std::vector<std::string> HERBLORE_BANK = joined(HERBLORE, {"--limit-by-secondaries"});
// Initialised by copying HERBLORE, so it must stay below it: globals of one source file are built
// in the order they are defined. Bank-xp is not in the table because its bank needs checks of its
// own. The monster's name leads its options, so that it directly follows the subcommand.
const struct {
  std::vector<std::string> command;
  std::vector<std::string> options;
} TOOLS[] = {
    {{"woodcutting", "logs-to-level"},
     {"--level", "70", "--xp", "800000", "--target", "90", "--axe", "crystal", "--in-guild=false",
      "--lumberjack-outfit"}},
    {{"woodcutting", "gather-time"},
     {"--level", "70", "--xp", "800000", "--axe", "crystal", "--in-guild=false", "--lumberjack-outfit",
      "--quantity", "2000"}},
    {{"fletching", "vale-totems"},
     {"--level", "60", "--target", "85", "--supply-mode", "selfSufficient", "--woodcutting-level", "70",
      "--axe", "rune", "--fletching-knife"}},
    {{"smithing", "giants-foundry"},
     {"--level", "40", "--target", "85", "--mistakes", "1", "--grog", "--unlock", "members", "--unlock",
      "sote", "--owned", "steel=101", "--select", "1=bronze-iron-9-19", "--sort", "xpPerHour",
      "--seconds-per-visit", "45"}},
    {{"smithing", "blast-furnace"},
     {"--level", "40", "--target", "85", "--penalty", "10", "--coal-bag", "--bar", "steel"}},
    {{"herblore", "rank"}, HERBLORE},
    {{"herblore", "monster"}, joined({"Nechryael", "--kills-per-hour", "300"}, HERBLORE)},
};

TEST(SettingsFile, GivesTheFiguresOfTheSettingsItHolds) {
  const std::string bank = scratchFile("bank.txt", BANK);
  for (const auto& tool : TOOLS) {
    // Each tool runs once as text and once as JSON, since a setting could reach one form and be
    // lost in the other.
    for (const std::vector<std::string>& output : {std::vector<std::string>{}, {"--json"}}) {
      const CliRun fromFile = runCli(joined(joined(tool.command, {"--settings", EXPORT}), output));
      const CliRun fromOptions = runCli(joined(joined(tool.command, tool.options), output));
      ASSERT_EQ(fromFile.status, 0) << tool.command.back() << ": " << fromFile.err;
      ASSERT_EQ(fromOptions.status, 0) << tool.command.back() << ": " << fromOptions.err;
      EXPECT_EQ(fromFile.out, fromOptions.out) << tool.command.back();
      // A file that changes nothing would pass too: the defaults differ.
      EXPECT_NE(fromFile.out, runCli(joined(tool.command, output)).out) << tool.command.back();
    }
  }
  // Bank XP takes the bank export of the file, unless a bank file is named.
  const CliRun fromFile = runCli({"herblore", "bank-xp", "--settings", EXPORT, "--json"});
  ASSERT_EQ(fromFile.status, 0) << fromFile.err;
  // The right-hand run names the same bank as a file and adds the limit by secondaries, which
  // HERBLORE alone leaves out.
  EXPECT_EQ(fromFile.out, runCli(joined({"herblore", "bank-xp", bank, "--json"}, HERBLORE_BANK)).out);
  // The "-" names standard input as the bank, so the single ranarr seed replaces the bank in the
  // export while the other settings still apply.
  const CliRun namedBank =
      runCli({"herblore", "bank-xp", "-", "--settings", EXPORT, "--json"}, "5295\tRanarr seed\t1");
  EXPECT_EQ(namedBank.out,
            runCli(joined({"herblore", "bank-xp", "--json"}, HERBLORE_BANK), "5295\tRanarr seed\t1").out);
}

TEST(SettingsFile, OptionsGivenBesideItWin) {
  // An option replaces just the value it names: `--level 50` leaves the file's XP of 800000 and
  // target of 90 in force. Options that can be repeated merge with the file by key. Steel=3
  // replaces steel=101, the pick for band 30 joins the one for band 1, and ds1 joins members and
  // sote. `--gate=false` undoes the file's gate, so the spelled-out command has no --gate at all.
  const struct {
    std::vector<std::string> withFile;
    std::vector<std::string> asOptions;
  } cases[] = {
      {{"woodcutting", "gather-time", "--quantity", "10", "--xp-mode=false", "--axe", "rune"},
       {"woodcutting", "gather-time", "--level", "70", "--xp", "800000", "--xp-mode=false", "--axe", "rune",
        "--in-guild=false", "--lumberjack-outfit", "--quantity", "10"}},
      {{"woodcutting", "logs-to-level", "--level", "50"},
       {"woodcutting", "logs-to-level", "--level", "50", "--xp", "800000", "--target", "90", "--axe",
        "crystal", "--in-guild=false", "--lumberjack-outfit"}},
      {{"smithing", "giants-foundry", "--owned", "steel=3", "--select", "30=steel-pure", "--unlock", "ds1"},
       {"smithing",
        "giants-foundry",
        "--level",
        "40",
        "--target",
        "85",
        "--mistakes",
        "1",
        "--grog",
        "--unlock",
        "members",
        "--unlock",
        "sote",
        "--unlock",
        "ds1",
        "--owned",
        "steel=3",
        "--select",
        "1=bronze-iron-9-19",
        "--select",
        "30=steel-pure",
        "--sort",
        "xpPerHour",
        "--seconds-per-visit",
        "45"}},
      {{"herblore", "monster", "Aberrant spectre", "--gate=false", "--pin", "ranarr=defence-potion"},
       {"herblore", "monster", "Aberrant spectre", "--kills-per-hour", "300", "--farming", "85", "--herblore",
        "77", "--compost", "supercompost", "--secateurs=false", "--disable", "ranging-potion", "--pin",
        "ranarr=defence-potion"}},
  };
  for (const auto& c : cases) {
    // The file is named after the options it competes with, so an option must win even when
    // --settings comes later on the command line.
    const CliRun fromFile = runCli(joined(joined(c.withFile, {"--settings", EXPORT}), {"--json"}));
    ASSERT_EQ(fromFile.status, 0) << c.withFile[1] << ": " << fromFile.err;
    EXPECT_EQ(fromFile.out, runCli(joined(c.asOptions, {"--json"})).out) << c.withFile[1];
  }
}

TEST(SettingsFile, KeysNoStoreKnowsAndUnreadableEntriesAreIgnored) {
  // Each entry holds its value as JSON text inside a string, so "80" is the level 80. Three
  // entries must drop out without an error: an unknown key, an axe whose text does not parse, and
  // a target given as a bare number instead of a string.
  const std::string file = scratchFile(
      "unknown-keys.json",
      R"({"format":"quillmere-settings","version":1,"entries":{"woodcutting:v1:level":"80","future:v9:x":"{}",)"
      R"("woodcutting:v1:axe":"not json","woodcutting:v1:target":3}})");
  const CliRun run = runCli({"woodcutting", "logs-to-level", "--settings", file, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the level survives, so the result must equal a run with --level 80 and defaults for the
  // rest.
  EXPECT_EQ(run.out, runCli({"woodcutting", "logs-to-level", "--level", "80", "--json"}).out);
}

TEST(SettingsFile, AFileThatIsNoSettingsFileIsRefusedByName) {
  const std::string bank = scratchFile("bank-as-settings.txt", BANK);
  const std::string other =
      scratchFile("other.json", R"({"format":"something-else","version":1,"entries":{}})");
  // The format name is right and only the version is too high, which separates this refusal from
  // the one for a foreign file.
  const std::string newer =
      scratchFile("newer.json", R"({"format":"quillmere-settings","version":4,"entries":{}})");
  const std::string missing = ::testing::TempDir() + "no-such-settings.json";
  // The messages are compared whole, with the command prefix, the file's path and the line end, so
  // any rewording of them has to be repeated here. Naming the same file twice is refused too, even
  // though both would give the same settings.
  const struct {
    std::vector<std::string> command;
    std::string message;
  } cases[] = {
      {{"woodcutting", "logs-to-level", "--settings", bank},
       "quillmere-cli woodcutting logs-to-level: --settings: '" + bank + "' is not JSON\n"},
      {{"herblore", "bank-xp", "--settings", other},
       "quillmere-cli herblore bank-xp: --settings: '" + other + "' is not a Quillmere settings file\n"},
      {{"smithing", "blast-furnace", "--settings", newer},
       "quillmere-cli smithing blast-furnace: --settings: '" + newer +
           "' was written by a newer Quillmere (settings file version 4; this one reads version 1)\n"},
      {{"fletching", "vale-totems", "--settings", missing},
       "quillmere-cli fletching vale-totems: --settings: cannot read '" + missing + "'\n"},
      {{"herblore", "monster", "--settings", "/"},
       "quillmere-cli herblore monster: --settings: cannot read '/'\n"},
      {{"woodcutting", "gather-time", "--settings", EXPORT, "--settings", EXPORT},
       "quillmere-cli woodcutting gather-time: --settings: given more than once; it takes one value\n"},
  };
  for (const auto& c : cases) {
    // Bank text on standard input means that bank-xp has something to read, so its refusal comes
    // from the settings file.
    const CliRun run = runCli(c.command, BANK);
    EXPECT_EQ(run.status, 2) << c.command.back();
    EXPECT_EQ(run.out, "") << c.command.back();
    EXPECT_EQ(run.err, c.message);
  }
}

TEST(SettingsFile, AMonsterComesFromTheFileOnlyWhenOneIsPicked) {
  // The entry is present but holds the text "null", meaning that no monster is picked. The message
  // then points to --settings, while a run without a file asks for a name or id.
  const std::string none = scratchFile(
      "no-monster.json", R"({"format":"quillmere-settings","version":1,"entries":{"hc:monsterId":"null"}})");
  const CliRun run = runCli({"herblore", "monster", "--settings", none});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "quillmere-cli herblore monster: needs a monster: no monster is picked in --settings\n");
  EXPECT_EQ(runCli({"herblore", "monster"}).err,
            "quillmere-cli herblore monster: needs a monster, by name or id\n");
}

TEST(SettingsFile, EveryToolSubcommandTakesIt) {
  // These are the seven commands of TOOLS and bank-xp. Asking for help must work without the
  // arguments a command otherwise needs, such as the monster.
  for (const auto& command : std::vector<std::vector<std::string>>{{"herblore", "bank-xp"},
                                                                   {"herblore", "monster"},
                                                                   {"herblore", "rank"},
                                                                   {"smithing", "giants-foundry"},
                                                                   {"smithing", "blast-furnace"},
                                                                   {"woodcutting", "logs-to-level"},
                                                                   {"woodcutting", "gather-time"},
                                                                   {"fletching", "vale-totems"}}) {
    const CliRun help = runCli(joined(command, {"--help"}));
    EXPECT_NE(help.out.find("--settings FILE"), std::string::npos) << command.back();
  }
}

}  // namespace
}  // namespace quillmere::cli
