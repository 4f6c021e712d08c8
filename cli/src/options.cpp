/*
 * Wraps CLI11 so that the subcommands share one set of rules for options and error texts.
 * Single-value options go through addSingle, whose callback hands the text to a small reader that
 * stores it or returns an error text. Errors during parsing are thrown as CLI::ValidationError;
 * checks made afterwards, when a command runs, throw UsageError. The callbacks hold references to
 * the caller's variables, which must live until parsing is over.
 */
#include "options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <iterator>

#include "bounded_input.h"
#include "quillmere/core/clamp.h"
#include "quillmere/core/format.h"
#include "quillmere/core/xp.h"

namespace quillmere::cli {
namespace {

// Declares an option that takes one value and may be given once; `read`
// turns the text into the stored value or returns an error text.
CLI::Option* addSingle(CLI::App& command, const std::string& name, const std::string& valueName,
                       const std::string& help, std::function<std::string(const std::string&)> read) {
  auto store = [name, read](const std::vector<std::string>& values) {
    // TakeAll below passes on the values of all occurrences, so "--level 5 --level 7" arrives as
    // two values and is refused instead of one silently winning.
    if (values.size() > 1) throw CLI::ValidationError(name, "given more than once; it takes one value");
    if (const std::string error = read(values.front()); !error.empty())
      throw CLI::ValidationError(name, error);
  };
  // Taking no extra arguments keeps a vector option from swallowing the positional arguments after
  // its value.
  return command.add_option_function<std::vector<std::string>>(name, store, help)
      ->type_name(valueName)
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

std::optional<double> readNumber(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be a number: for "12abc" from_chars stops at the "a", so end is not the
  // end of the text. It also accepts "inf" and "nan", which the last test turns away.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

std::string joined(const std::vector<std::string>& values, const std::string& separator) {
  std::string text;
  for (const std::string& value : values) text += (text.empty() ? "" : separator) + value;
  return text;
}

}  // namespace

void addNumber(CLI::App& command, const std::string& name, std::optional<double>& into,
               const std::string& help) {
  addSingle(command, name, "N", help, [&into](const std::string& text) {
    into = readNumber(text);
    return into ? std::string() : "takes a number, not '" + text + "'";
  });
}

void addBoolean(CLI::App& command, const std::string& name, std::optional<bool>& into,
                const std::string& help) {
  // Given alone, the option's text is empty.
  addSingle(command, name, "[true|false]", help, [&into](const std::string& text) {
    if (!text.empty() && text != "true" && text != "false") return "takes true or false, not '" + text + "'";
    // Only "true", "false" and the empty text get this far, so an option given alone stores true.
    into = text != "false";
    return std::string();
  })->expected(0, 1);
}

void addChoice(CLI::App& command, const std::string& name, std::optional<std::string>& into,
               const std::vector<std::string>& allowed, const std::string& help) {
  // The list is copied into the callback, which runs after this function has returned, while the
  // target is held by reference.
  addSingle(command, name, joined(allowed, "|"), help, [&into, allowed](const std::string& text) {
    if (std::find(allowed.begin(), allowed.end(), text) == allowed.end()) {
      return "takes one of " + joined(allowed, ", ") + ", not '" + text + "'";
    }
    into = text;
    return std::string();
  });
}

void addRepeated(CLI::App& command, const std::string& name, const std::string& valueName,
                 std::vector<std::string>& into, const std::string& help) {
  // Binds the vector directly and skips addSingle, whose check would refuse a second occurrence.
  command.add_option(name, into, help)
      ->type_name(valueName)
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void addJsonFlag(CLI::App& command, bool& into, const std::string& what) {
  command.add_flag("--json", into, "print " + what + " as JSON, in the shape the pages receive it");
}

void addChartFlag(CLI::App& command, bool& into, const std::string& what) {
  command.add_flag("--chart", into,
                   "print " + what + " instead: the figures the page charts, as its table lists them");
}

void addRefused(CLI::App& command, const std::string& name, const std::string& why) {
  // The callback runs only when the option is given and then always throws. Accepting zero or one
  // value lets it refuse "--name" and "--name value" alike with the same reason, and the empty
  // group hides it from the help.
  command
      .add_option_function<std::vector<std::string>>(
          name, [name, why](const std::vector<std::string>&) { throw CLI::ValidationError(name, why); })
      ->expected(0, 1)
      ->allow_extra_args(false)
      ->group("");
}

void refuseGiven(const CLI::App& command, std::initializer_list<const char*> names, const std::string& why) {
  for (const char* name : names) {
    // The name must be registered on this command, as count() throws for an unknown option.
    // Defaults and values from a settings file do not count as given.
    if (command.count(name) > 0) throw UsageError(std::string(name) + ": has no effect " + why);
  }
}

double parseNumber(const std::string& text, const std::string& what) {
  const std::optional<double> number = readNumber(text);
  if (!number) throw UsageError(what + " takes a number, not '" + text + "'");
  return *number;
}

void addSettingsFile(CLI::App& command, std::optional<std::string>& into) {
  // Stores only the path; settingsFileEntries opens and checks the file later.
  addSingle(command, "--settings", "FILE",
            "take the settings from FILE, a settings file the pages export (Your data, Export settings); "
            "the options given here win",
            [&into](const std::string& text) {
              into = text;
              return std::string();
            });
}

StoredEntries settingsFileEntries(const std::optional<std::string>& path) {
  if (!path) return {};
  std::string text;
  // Caught and thrown again only to put the option's name in front of the message.
  try {
    text = readBoundedInput(*path);
  } catch (const UsageError& error) {
    throw UsageError(std::string("--settings: ") + error.what());
  }
  SettingsFileReading reading = readSettingsFile(text);
  if (!reading.entries) throw UsageError("--settings: '" + *path + "' " + reading.problem);
  // The entries are moved out of the local reading, which is not used again.
  return std::move(*reading.entries);
}

void addLevelOptions(CLI::App& command, LevelOptions& into, const std::string& skill, int defaultLevel,
                     std::optional<int> defaultTarget) {
  const std::string levels = std::to_string(MIN_LEVEL) + " to " + std::to_string(MAX_LEVEL);
  // The range appears only in the help and is not enforced here: a level above MAX_LEVEL is stored
  // as typed, and LevelOptions::applyTo clamps it later.
  addNumber(command, "--level", into.level,
            "current " + skill + " level, " + levels + " (default " + std::to_string(defaultLevel) + ")");
  addNumber(
      command, "--xp", into.xp,
      "exact current " + skill + " XP, 0 to " + formatInteger(XP_INPUT_MAX) + "; counts instead of --level");
  // Left empty when not given, so that applyTo can tell the cases apart: --xp alone turns the mode
  // on, and "--xp-mode false" beside it keeps it off.
  addBoolean(command, "--xp-mode", into.xpMode,
             "whether the exact XP counts (default: true when --xp is given)");
  if (defaultTarget) {
    addNumber(command, "--target", into.target,
              "target level, " + levels + " (default " + std::to_string(*defaultTarget) + ")");
  }
}

}  // namespace quillmere::cli
