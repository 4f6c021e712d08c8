/*
 * Checks the permission layer from the bottom up: glob matching of window labels, the default
 * table of granted commands, and the registry that consults a table before it hands out a handler.
 * A grant pairs a command name with window patterns, so the same command can be allowed in one
 * window and refused in another.
 */
#include "quillmere/host/permissions.h"

#include <gtest/gtest.h>

#include "quillmere/host/command_registry.h"

namespace quillmere::host {
namespace {

// The pattern comes first and must cover the whole label, with case counting. In "*-view" against
// "a-b-view" the star has to take "a-b", so a matcher must not settle for the first dash it meets.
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
  for (const char* granted : {"plugin:app|name", "plugin:app|version", "plugin:resources|close",
                              "plugin:updater|check", "plugin:updater|download", "plugin:updater|install",
                              "plugin:updater|download_and_install", "plugin:process|restart"}) {
    EXPECT_TRUE(table.allows(granted, "main")) << granted;
    EXPECT_FALSE(table.allows(granted, "other")) << granted;
  }
  // The last name differs from a granted one by a trailing space, so names have to match exactly,
  // without trimming.
  for (const char* refused : {"plugin:process|exit", "plugin:window|set_title", "plugin:window|close",
                              "plugin:window|set_size", "plugin:shell|open", "plugin:app|name "}) {
    EXPECT_FALSE(table.allows(refused, "main")) << refused;
  }
}

TEST(CommandRegistry, ChecksTheGrantBeforeLookingForTheCommand) {
  PermissionTable permissions;
  permissions.grant("plugin:a|granted", {"main"});
  // Granted but not registered, so it passes the permission check and fails at the lookup.
  // "hidden" below is the reverse: registered but not granted.
  permissions.grant("plugin:a|missing", {"main"});
  CommandRegistry registry;
  registry.add("plugin:a|granted", [](Invocation, Reply reply) { reply(Json("yes")); });
  registry.add("plugin:a|hidden", [](Invocation, Reply reply) { reply(Json("no")); });
  // Adding a name twice must throw rather than replace the first handler.
  EXPECT_THROW(registry.add("plugin:a|granted", {}), std::logic_error);

  const auto resolve = [&](const std::string& command, const std::string& window) {
    Invocation invocation;
    invocation.command = command;
    invocation.windowLabel = window;
    return registry.resolve(permissions, invocation);
  };
  EXPECT_TRUE(std::holds_alternative<const CommandHandler*>(resolve("plugin:a|granted", "main")));
  // set_title is neither granted nor registered, which makes it the case that proves the order: a
  // lookup done first would answer "not found" instead of the ACL message.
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
  EXPECT_EQ(std::get<CommandError>(resolve("plugin:a|granted", "other")).message,
            "Command plugin:a|granted not allowed by ACL");
}

}  // namespace
}  // namespace quillmere::host
