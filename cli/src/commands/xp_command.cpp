#include <nlohmann/json.hpp>

#include "command.h"
#include "json_output.h"
#include "options.h"
#include "quillmere/core/xp.h"

namespace quillmere::cli {

int runXpCommand(Arguments arguments, std::ostream& out) {
  const Options options(arguments, {{"json", OptionKind::Flag}});
  const auto& positionals = options.positionals();
  if (positionals.empty()) throw UsageError("needs 'level <xp>' or 'for-level <level>'");
  if (positionals.size() != 2) throw UsageError("'" + positionals[0] + "' takes exactly one number");
  const bool json = options.flag("json", false);

  if (positionals[0] == "level") {
    const double xp = parseNumber(positionals[1], "xp");
    const int level = levelForXp(xp);
    if (json) {
      out << nlohmann::json{{"xp", jsonNumber(xp)}, {"level", level}}.dump() << "\n";
    } else {
      out << level << "\n";
    }
    return 0;
  }
  if (positionals[0] == "for-level") {
    const double level = parseNumber(positionals[1], "level");
    const std::int64_t xp = xpForLevel(level);
    if (json) {
      out << nlohmann::json{{"level", jsonNumber(level)}, {"xp", xp}}.dump() << "\n";
    } else {
      out << xp << "\n";
    }
    return 0;
  }
  throw UsageError("unknown subcommand '" + positionals[0] + "' (use 'level' or 'for-level')");
}

}  // namespace quillmere::cli
