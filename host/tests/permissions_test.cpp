/*
 * Checks which commands a window may call and how a call is refused. The default grants are
 * compared with PAGE_COMMANDS, and that list in turn with the commands found by scanning the web
 * sources, so grants and pages cannot drift apart unnoticed. The registry is then tested with a
 * small table of its own, where being granted and being registered are varied separately.
 */
#include "quillmere/host/permissions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "quillmere/host/command_registry.h"

namespace quillmere::host {
namespace {

// The commands the pages' sources invoke by name; their unit tests and the
// test bridge's answers aside.
std::set<std::string> commandsThePagesInvoke() {
  // A call counts when a double-quoted name follows the opening parenthesis, with or without a
  // type argument: invoke<string>("test|a") yields test|a. A name passed through a variable or in
  // other quotes is not found.
  const std::regex call(R"re(\binvoke\s*(?:<[^>]*>)?\(\s*"([^"]+)")re");
  std::set<std::string> commands;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QUILLMERE_WEB_SOURCES)) {
    const std::string name = entry.path().filename().string();
    const bool source = name.ends_with(".ts") || name.ends_with(".tsx");
    if (!entry.is_regular_file() || !source || name.find(".test.") != std::string::npos) continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    // The match iterator keeps iterators into this string, so it needs a named copy that outlives
    // the loop.
    const std::string body = text.str();
    for (std::sregex_iterator match(body.begin(), body.end(), call), end; match != end; ++match)
      commands.insert((*match)[1]);
  }
  return commands;
}

TEST(WindowPattern, MatchesGlobs) {
  EXPECT_TRUE(matchesWindowPattern("main", "main"));
  EXPECT_FALSE(matchesWindowPattern("main", "main2"));
  EXPECT_FALSE(matchesWindowPattern("main", "Main"));
  EXPECT_TRUE(matchesWindowPattern("*", "anything"));
  EXPECT_TRUE(matchesWindowPattern("ma*n", "maiiin"));
  EXPECT_TRUE(matchesWindowPattern("*-view", "a-b-view"));
  EXPECT_FALSE(matchesWindowPattern("*-view", "a-b-views"));
}

TEST(DefaultPermissions, GrantWindowMainExactlyTheCommandsThePagesUse) {
  const PermissionTable table = defaultPermissionTable();
  // Together with the loop below, equal sizes leave no room for a grant outside the list.
  EXPECT_EQ(table.size(), PAGE_COMMANDS.size());
  for (std::string_view granted : PAGE_COMMANDS) {
    EXPECT_TRUE(table.allows(granted, "main")) << granted;
    EXPECT_FALSE(table.allows(granted, "other")) << granted;
  }
  // The last name ends in a space: a name has to match exactly, not merely after trimming.
  for (const char* refused :
       {"plugin:process|exit", "plugin:window|set_title", "plugin:window|close", "plugin:window|set_size",
        "plugin:shell|open", "plugin:app|name", "plugin:app|version", "plugin:updater|check "}) {
    EXPECT_FALSE(table.allows(refused, "main")) << refused;
  }
}

// A command granted and never called, or called and never granted, fails here.
TEST(DefaultPermissions, AreTheCommandsThePagesInvoke) {
  EXPECT_EQ(commandsThePagesInvoke(), std::set<std::string>(PAGE_COMMANDS.begin(), PAGE_COMMANDS.end()));
}

TEST(CommandRegistry, ChecksTheGrantBeforeLookingForTheCommand) {
  PermissionTable permissions;
  permissions.grant("plugin:a|granted", {"main"});
  permissions.grant("plugin:a|missing", {"main"});
  CommandRegistry registry;
  registry.add("plugin:a|granted", [](Invocation, Reply reply) { reply(Json("yes")); });
  registry.add("plugin:a|hidden", [](Invocation, Reply reply) { reply(Json("no")); });
  // A second handler for a name throws instead of replacing the first.
  EXPECT_THROW(registry.add("plugin:a|granted", {}), std::logic_error);

  const auto resolve = [&](const std::string& command, const std::string& window) {
    Invocation invocation;
    invocation.command = command;
    invocation.windowLabel = window;
    return registry.resolve(permissions, invocation);
  };
  EXPECT_TRUE(std::holds_alternative<const CommandHandler*>(resolve("plugin:a|granted", "main")));
  // The first command is registered but not granted, the second neither, the third granted but not
  // registered. Only the third is told "not found", so an ungranted caller cannot learn from the
  // answer whether a command exists.
  const std::pair<std::string, std::string> refusals[] = {
      {"plugin:a|hidden", "Command plugin:a|hidden not allowed by ACL"},
      {"plugin:window|set_title", "Command plugin:window|set_title not allowed by ACL"},
      {"plugin:a|missing", "Command plugin:a|missing not found"},
  };
  for (const auto& [command, text] : refusals) {
    const auto resolved = resolve(command, "main");
    ASSERT_TRUE(std::holds_alternative<CommandError>(resolved)) << command;
    EXPECT_EQ(std::get<CommandError>(resolved).message, text);
  }
  // The same command resolves for main above: a grant holds for the windows it lists.
  EXPECT_EQ(std::get<CommandError>(resolve("plugin:a|granted", "other")).message,
            "Command plugin:a|granted not allowed by ACL");
}

}  // namespace
}  // namespace quillmere::host
