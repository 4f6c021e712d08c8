/*
 * Defines two commands that convert between an experience total and a level, one for each
 * direction. Both store the typed text as it is and read it as a number only when the returned
 * closure runs. The result is printed as a bare number or, with --json, as a small record holding
 * both values.
 */
#include <memory>
#include <ostream>
#include <string>

#include "command.h"
#include "options.h"
#include "quillmere/core/json_writer.h"
#include "quillmere/core/xp.h"

namespace quillmere::cli {
namespace {

// The record behind --json in both commands; fields() names each member with its key for the JSON
// writer.
struct LevelAndXp {
  double level = 0;
  double xp = 0;
  static constexpr auto fields() {
    return fieldList(field("level", &LevelAndXp::level), field("xp", &LevelAndXp::xp));
  }
};

struct XpLevelOptions {
  // Kept as text so that parseNumber does the reading and a bad value raises a UsageError, which
  // main reports with status 2.
  std::string value;
  bool json = false;
};

}  // namespace

Run defineXpLevel(CLI::App& command) {
  auto options = std::make_shared<XpLevelOptions>();
  command.add_option("xp", options->value, "an experience total")->type_name("XP")->required();
  addJsonFlag(command, options->json, "the level and the XP");
  return [options](std::ostream& out) {
    const double xp = parseNumber(options->value, "xp");
    // An int, so std::to_string prints it without decimals; the JSON record needs the cast to
    // double.
    const int level = levelForXp(xp);
    out << (options->json ? toJson(LevelAndXp{static_cast<double>(level), xp}) : std::to_string(level))
        << "\n";
    return 0;
  };
}

Run defineXpForLevel(CLI::App& command) {
  auto options = std::make_shared<XpLevelOptions>();
  command
      .add_option(
          "level", options->value,
          "a level, floored and clamped to " + std::to_string(MIN_LEVEL) + " to " + std::to_string(MAX_LEVEL))
      ->type_name("LEVEL")
      ->required();
  addJsonFlag(command, options->json, "the level and the XP");
  return [options](std::ostream& out) {
    const double level = parseNumber(options->value, "level");
    // The double is for the JSON record only; the plain output prints what xpForLevel returns.
    const auto xp = static_cast<double>(xpForLevel(level));
    out << (options->json ? toJson(LevelAndXp{level, xp}) : std::to_string(xpForLevel(level))) << "\n";
    return 0;
  };
}

}  // namespace quillmere::cli
