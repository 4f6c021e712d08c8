/*
 * Checks how the command-line program treats its streams at the edges: input that is too large,
 * bank text that is not valid UTF-8, and output that cannot be written. The tests run the real
 * program through runCli and use Redirects to put a device such as /dev/zero or /dev/full in place
 * of a captured stream. Refused input exits with 2, a failed write with 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace quillmere::cli {
namespace {

using test_support::CliRun;
using test_support::Redirects;
using test_support::runCli;

// 67,108,864 bytes, the 64 MiB named in the messages below. The limit is inclusive: a file of
// exactly this size is read, one byte more is refused.
constexpr std::uintmax_t INPUT_LIMIT = 64 * 1024 * 1024;

// A file of `size` zero bytes that takes no room on disk.
std::string sparseFile(const std::string& name, std::uintmax_t size) {
  const std::string path = ::testing::TempDir() + name;
  // resize_file works only on an existing file, so an empty one is created first; growing it then
  // fills it with zero bytes.
  std::ofstream{path, std::ios::binary};
  std::filesystem::resize_file(path, size);
  return path;
}

TEST(InputAndOutput, InputsBeyondTheLimitAreRefused) {
  const struct {
    std::vector<std::string> arguments;
    Redirects redirects;
    std::string message;
  } cases[] = {
      {{"herblore", "bank-xp", "/dev/zero"}, {}, "'/dev/zero' is larger than 64 MiB"},
      {{"herblore", "bank-xp", "-"}, {"/dev/zero", ""}, "standard input is larger than 64 MiB"},
      {{"herblore", "bank-xp", "--json"}, {"/dev/zero", ""}, "standard input is larger than 64 MiB"},
      {{"herblore", "bank-xp", sparseFile("one-byte-over.txt", INPUT_LIMIT + 1)}, {}, "larger than 64 MiB"},
  };
  // /dev/zero never ends and has no size to ask for, so these runs finish only if the program
  // stops reading by itself.
  for (const auto& c : cases) {
    const CliRun run = runCli(c.arguments, "", c.redirects);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  const CliRun atTheLimit = runCli({"herblore", "bank-xp", sparseFile("at-the-limit.txt", INPUT_LIMIT)});
  EXPECT_EQ(atTheLimit.status, 0) << atTheLimit.err;
  EXPECT_NE(atTheLimit.out.find("Total banked Herblore XP: 0"), std::string::npos) << atTheLimit.out;
}

TEST(InputAndOutput, JsonCarriesTextFromTheBankAsValidUtf8) {
  // Herb-like names of unknown ids are listed as the bank wrote them.
  const struct {
    // A sequence cut short becomes a single U+FFFD, while the overlong, surrogate and out-of-range
    // ones become one per byte: the four bytes F4 90 80 80 give four.
    std::string written;
    std::string listed;
  } names[] = {
      {"Grimy guam\xff", "Grimy guam\uFFFD"},
      {"Grimy guam \xe2\x82", "Grimy guam \uFFFD"},                            // cut short
      {"Grimy guam \xc0\xaf", "Grimy guam \uFFFD\uFFFD"},                      // overlong
      {"Grimy guam \xed\xa0\x80", "Grimy guam \uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"Grimy guam \xf4\x90\x80\x80", "Grimy guam \uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"Grimy guam caf\xc3\xa9 \xe2\x80\x94", "Grimy guam caf\u00e9 \u2014"},  // valid, unchanged
  };
  std::string bank;
  int id = 1;
  for (const auto& name : names) bank += std::to_string(id++) + "\t" + name.written + "\t5\n";
  const std::string path = ::testing::TempDir() + "bank-with-invalid-utf8.txt";
  std::ofstream(path, std::ios::binary) << bank;

  const CliRun run = runCli({"herblore", "bank-xp", path, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // With exceptions turned off, invalid UTF-8 gives a discarded value, which the next check
  // reports in plain words.
  const nlohmann::json result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(result.is_discarded()) << "not valid JSON in UTF-8";
  std::vector<std::string> listed;
  for (const auto& item : result["parse"]["unrecognizedHerbish"]) listed.push_back(item["name"]);
  std::vector<std::string> expected;
  for (const auto& name : names) expected.push_back(name.listed);
  EXPECT_EQ(listed, expected);
}

TEST(InputAndOutput, AFailedWriteToStandardOutputExitsOneWithAMessage) {
  const std::string bank = ::testing::TempDir() + "bank-for-a-full-disk.txt";
  std::ofstream(bank, std::ios::binary) << "207\tGrimy ranarr weed\t87\n";
  const std::vector<std::string> runs[] = {
      {"xp", "level", "13034430"},
      {"--help"},
      {"herblore", "bank-xp", bank, "--json"},
      {"woodcutting", "logs-to-level", "--level", "70", "--chart"},
  };
  for (const auto& arguments : runs) {
    // Writes to /dev/full fail with "no space left". Only standard output goes there, so the
    // message can still be captured from stderr.
    const CliRun run = runCli(arguments, "", {"", "/dev/full"});
    EXPECT_EQ(run.status, 1) << arguments.front();
    EXPECT_EQ(run.err, "quillmere-cli: cannot write to standard output: No space left on device\n")
        << arguments.front();
  }
}

}  // namespace
}  // namespace quillmere::cli
