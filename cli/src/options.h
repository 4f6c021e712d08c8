#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "quillmere/core/clamp.h"
#include "quillmere/core/settings_file.h"
#include "quillmere/core/xp.h"

namespace quillmere::cli {

// Bad arguments: main prints the message on one line and exits with 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The options of a subcommand. Each takes one value and may be given once
// ("--level 70" or "--level=70"); a boolean option takes true or false, and
// alone it means true. An unreadable value is an error that names the option
// and what it takes.

void addNumber(CLI::App& command, const std::string& name, std::optional<double>& into,
               const std::string& help);
void addBoolean(CLI::App& command, const std::string& name, std::optional<bool>& into,
                const std::string& help);
void addChoice(CLI::App& command, const std::string& name, std::optional<std::string>& into,
               const std::vector<std::string>& allowed, const std::string& help);
// May be given any number of times.
void addRepeated(CLI::App& command, const std::string& name, const std::string& valueName,
                 std::vector<std::string>& into, const std::string& help);
void addJsonFlag(CLI::App& command, bool& into, const std::string& what);
// --chart: the figures the page draws, as its table shows them, in place of
// the plan; with --json, the chart's record.
void addChartFlag(CLI::App& command, bool& into, const std::string& what);

// An option of the tool's other subcommands that this one has no use for:
// left out of its help, and refused with `why` when given, rather than taken
// and ignored.
void addRefused(CLI::App& command, const std::string& name, const std::string& why);

// Refuses, with UsageError "NAME: has no effect WHY", the first of `names`
// given on the command line: options this run would read and then ignore.
void refuseGiven(const CLI::App& command, std::initializer_list<const char*> names, const std::string& why);

// A finite number (positional arguments); UsageError naming `what` otherwise.
double parseNumber(const std::string& text, const std::string& what);

// --settings FILE: the tool's settings from a file the pages export; the
// options given beside it win.
void addSettingsFile(CLI::App& command, std::optional<std::string>& into);
// The file's stored entries; none when no file was given. UsageError naming
// the file when it is not a settings file this version reads.
StoredEntries settingsFileEntries(const std::optional<std::string>& path);

// The level-or-XP settings of a skill: --level, --xp, --xp-mode and, for a
// plan toward a level, --target. Values are clamped as the pages' number
// boxes clamp them.
struct LevelOptions {
  std::optional<double> level;
  std::optional<double> xp;
  std::optional<bool> xpMode;
  std::optional<double> target;

  // Sets the fields of a skill's settings that were given. An exact XP on
  // the command line counts unless --xp-mode false says otherwise; like the
  // page's store, the record keeps the level and the XP whichever counts.
  template <typename Settings>
  void applyTo(Settings& settings) const {
    if (level)
      settings.currentLevel =
          clampInteger(*level, MIN_LEVEL, MAX_LEVEL, static_cast<int>(settings.currentLevel));
    if (xp) settings.currentXp = clampInteger(*xp, XP_INPUT_MIN, XP_INPUT_MAX, XP_INPUT_MIN);
    if (xpMode || xp) settings.xpMode = xpMode.value_or(true);
    if (target)
      settings.targetLevel =
          clampInteger(*target, MIN_LEVEL, MAX_LEVEL, static_cast<int>(settings.targetLevel));
  }
};

void addLevelOptions(CLI::App& command, LevelOptions& into, const std::string& skill, int defaultLevel,
                     std::optional<int> defaultTarget);

}  // namespace quillmere::cli
