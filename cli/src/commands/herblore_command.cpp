/*
 * Defines three Herblore subcommands: one values a bank export, one values a monster's drops and
 * one ranks monsters. Each declares its own options plus a shared set held in HerbloreOptions, and
 * returns a run that reads them after parsing. A run first loads the stored entries, lays the
 * given options over them to get BankSettings, then calls its calculation and writes the result as
 * a JSON line or as text. Values that need a lookup, such as potion ids, are judged in the run and
 * rejected with UsageError.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "bounded_input.h"
#include "command.h"
#include "herblore_output.h"
#include "options.h"
#include "quillmere/core/format.h"
#include "quillmere/core/json_writer.h"
#include "quillmere/core/xp.h"
#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/monster_page.h"
#include "quillmere/herblore/ranking.h"
#include "quillmere/herblore/stored_settings.h"
#include "record_output.h"

namespace quillmere::cli {
namespace {

using namespace quillmere::herblore;

// The herblore settings every subcommand reads.
struct HerbloreOptions {
  // Empty optionals keep the stored values. The two lists need no optional, because an empty list
  // already changes nothing in settings().
  std::optional<double> farming;
  std::optional<double> herblore;
  std::optional<bool> gate;
  std::optional<std::string> compost;
  std::optional<bool> secateurs;
  std::optional<bool> limitBySecondaries;
  std::vector<std::string> disabled;
  std::vector<std::string> pins;
  std::optional<std::string> settingsFile;
  bool json = false;

  // The settings file's entries, read once per run.
  StoredEntries entries() const { return settingsFileEntries(settingsFile); }

  // The file's settings, or the store's defaults, with what was given here
  // in their place: --disable takes a potion out of the enabled ones and
  // --pin replaces that herb's pin. Levels are clamped to 1..99 as the
  // settings dialog's boxes clamp them, fractions kept.
  BankSettings settings(const StoredEntries& stored) const {
    // The entries arrive as an argument because two of the runs also take the bank text or the
    // monster from them.
    BankSettings settings = bankSettingsOf(storedHerbloreSettings(stored));
    FarmingSetup& farmingSetup = settings.farming;
    // The type is spelled out so that both bounds are taken as double: 150 becomes 99, while 70.5
    // stays 70.5.
    if (farming) farmingSetup.farmingLevel = std::clamp<double>(*farming, MIN_LEVEL, MAX_LEVEL);
    if (compost) farmingSetup.compost = compostTierFromKey(*compost);
    if (secateurs) farmingSetup.magicSecateurs = *secateurs;

    AllocationOptions& allocation = settings.allocation;
    if (herblore) allocation.herbloreLevel = std::clamp<double>(*herblore, MIN_LEVEL, MAX_LEVEL);
    if (gate) allocation.gateByLevel = *gate;
    if (limitBySecondaries) allocation.limitBySecondaries = *limitBySecondaries;
    for (const std::string& potionId : disabled) {
      // An unknown id is an error rather than a silent no-op. Naming the same potion twice is
      // harmless, since erasing an absent key does nothing.
      if (findPotion(potionId) == nullptr) throw UsageError("--disable: no potion '" + potionId + "'");
      allocation.enabledPotionIds.erase(potionId);
    }
    for (const std::string& pin : pins) {
      // Splits at the first '=', so "a=b=c" gives the herb "a" and the potion "b=c". Without '='
      // the whole text becomes the herb id. The npos test below is needed because npos + 1 wraps
      // to 0, and substr would then return the whole text as the potion id as well.
      const std::size_t equals = pin.find('=');
      const std::string herbId = pin.substr(0, equals);
      const std::string potionId = equals == std::string::npos ? "" : pin.substr(equals + 1);
      const Potion* potion = findPotion(potionId);
      // The null test has to precede the use of potion->herbId. The last condition rejects a
      // potion that exists but is made from another herb.
      if (findHerb(herbId) == nullptr || potion == nullptr || potion->herbId != herbId) {
        throw UsageError("--pin: takes HERB_ID=POTION_ID of that herb, not '" + pin + "'");
      }
      // Replaces a stored pin, and also an earlier --pin of the same herb, so the last one given
      // wins.
      allocation.overrides.insert_or_assign(herbId, potionId);
    }
    return settings;
  }
};

// Only the bank export's figures are limited by the secondaries in the bank:
// a monster's drops are valued without one.
enum class Secondaries { Limit, NotRead };

// Declares the options shared by the three subcommands; `what` describes the JSON output in the
// help. The caller must keep the returned pointer in its run, because the parser stores into the
// object after this function returns.
std::shared_ptr<HerbloreOptions> addHerbloreOptions(CLI::App& command, const std::string& what,
                                                    Secondaries secondaries) {
  auto options = std::make_shared<HerbloreOptions>();
  // Default setups that supply the defaults named in the help, which is built before a settings
  // file can be read.
  const FarmingSetup farming;
  const AllocationOptions allocation;
  const std::string levels = std::to_string(MIN_LEVEL) + " to " + std::to_string(MAX_LEVEL);
  addNumber(command, "--farming", options->farming,
            "Farming level, " + levels + " (default " + formatInteger(farming.farmingLevel) + ")");
  addNumber(command, "--herblore", options->herblore,
            "Herblore level, " + levels + " (default " + formatInteger(allocation.herbloreLevel) + ")");
  addBoolean(command, "--gate", options->gate,
             "count only what your Herblore level can make now (default false)");
  addChoice(command, "--compost", options->compost, {COMPOST_TIERS.begin(), COMPOST_TIERS.end()},
            "compost tier (default " + std::string(compostTierKey(farming.compost)) + ")");
  addBoolean(command, "--secateurs", options->secateurs, "magic secateurs (default true)");
  if (secondaries == Secondaries::Limit) {
    addBoolean(command, "--limit-by-secondaries", options->limitBySecondaries,
               "make potions only as far as the secondaries in the bank go (default false)");
  } else {
    // Declared with its reason instead of being left out, so the name is known to the parser. It
    // is not bound to a field, so limitBySecondaries stays empty here.
    addRefused(command, "--limit-by-secondaries",
               "has no effect here: a monster's drops are valued without your bank, so no secondaries "
               "limit them");
  }
  addRepeated(command, "--disable", "POTION_ID", options->disabled, "do not make this potion; repeatable");
  addRepeated(command, "--pin", "HERB_ID=POTION_ID", options->pins,
              "make this potion of the herb; repeatable");
  addSettingsFile(command, options->settingsFile);
  addJsonFlag(command, options->json, what);
  return options;
}

// Tries a text of digits as an id first and then falls back to the name, so digits that match no
// id still get a name lookup. The length limit keeps std::stoi in range: nine digits reach at most
// 999999999, whereas ten can exceed a 32-bit int and make it throw. Never returns null.
const Monster* monsterNamed(const std::string& nameOrId) {
  const bool digits = !nameOrId.empty() && nameOrId.find_first_not_of("0123456789") == std::string::npos;
  const Monster* monster = digits && nameOrId.size() < 10 ? findMonsterById(std::stoi(nameOrId)) : nullptr;
  if (monster == nullptr) monster = findMonsterByName(nameOrId);
  if (monster == nullptr) throw UsageError("unknown monster '" + nameOrId + "'");
  return monster;
}

}  // namespace

Run defineHerbloreBankXp(CLI::App& command) {
  // Shared because the parser writes to the string after this function returns. Starting as "-",
  // it makes a missing argument read standard input.
  auto path = std::make_shared<std::string>("-");
  CLI::Option* file =
      command
          .add_option("file", *path,
                      "the bank export: rows of id, name and quantity; - reads standard input, and so does "
                      "none, unless --settings holds a bank export")
          ->type_name("FILE");
  auto options = addHerbloreOptions(command, "the whole result", Secondaries::Limit);
  return [path, file, options](std::ostream& out) {
    const StoredEntries stored = options->entries();
    // Built before the bank text is read, so a bad --pin or --disable fails without waiting for
    // standard input.
    const BankSettings settings = options->settings(stored);
    // The count, not the path, tells whether the argument was given: an explicit "-" has a count
    // of 1 and reads standard input even with --settings, while no argument with --settings takes
    // the stored bank text.
    const std::string bankText = file->count() == 0 && options->settingsFile
                                     ? storedHerbloreSettings(stored).bankText
                                     : readBoundedInput(*path);
    const ComputeResult result = compute(bankText, settings);
    if (options->json) {
      writeJsonLine(out, toJson(result));
    } else {
      printBankXp(result, out);
    }
    return 0;
  };
}

Run defineHerbloreMonster(CLI::App& command) {
  // An empty string stands for no monster given, and the run then turns to the stored pick.
  auto nameOrId = std::make_shared<std::string>();
  command
      .add_option("monster", *nameOrId,
                  "the monster's name (quoted when it has spaces) or id; without it, the one picked in "
                  "--settings")
      ->type_name("NAME_OR_ID");
  // Two layers: the shared pointer keeps the value alive for the run, and the optional inside
  // tells whether it was given. That keeps a given 0 distinct from an absent option.
  auto killsPerHour = std::make_shared<std::optional<double>>();
  addNumber(command, "--kills-per-hour", *killsPerHour,
            "kills per hour, 0 to " + std::to_string(KILLS_PER_HOUR_MAX) + " (default " +
                std::to_string(KILLS_PER_HOUR_DEFAULT) + ")");
  auto options = addHerbloreOptions(command, "the monster's figures", Secondaries::NotRead);
  return [nameOrId, killsPerHour, options](std::ostream& out) {
    const StoredEntries stored = options->entries();
    const BankSettings settings = options->settings(stored);
    const StoredMonsterSettings storedMonster = storedMonsterSettings(stored);
    MonsterReport report;
    // A name or id on the command line wins over the stored pick. monsterNamed throws rather than
    // return null, so a null below means that none was given and none is stored.
    report.monster = nameOrId->empty() ? storedMonster.monster : monsterNamed(*nameOrId);
    if (report.monster == nullptr) {
      throw UsageError(options->settingsFile ? "needs a monster: no monster is picked in --settings"
                                             : "needs a monster, by name or id");
    }
    // One star tests the optional, two read its number. Only a given number is clamped here; the
    // stored one is used as it comes.
    const double kills = *killsPerHour
                             ? std::clamp<double>(**killsPerHour, KILLS_PER_HOUR_MIN, KILLS_PER_HOUR_MAX)
                             : storedMonster.killsPerHour;
    report.result = monsterXpResult(*report.monster, kills, settings.farming, settings.allocation);
    if (options->json) {
      writeJsonLine(out, toJson(report));
    } else {
      printMonster(report, out);
    }
    return 0;
  };
}

Run defineHerbloreRank(CLI::App& command) {
  auto limit = std::make_shared<std::optional<double>>();
  addNumber(command, "--limit", *limit, "show only the best N monsters (at least 1)");
  auto options = addHerbloreOptions(command, "the ranking", Secondaries::NotRead);
  return [limit, options](std::ostream& out) {
    // Written as a negated >= so that NaN is refused too, since its comparisons are false.
    if (*limit && !(**limit >= 1)) throw UsageError("--limit: takes a number of at least 1");
    const BankSettings settings = options->settings(options->entries());
    RankingReport report;
    report.entries = rankFarmableMonsters(settings.farming, settings.allocation);
    // Taken before the list is cut, so the closing line can still give the full count: with 40
    // monsters and --limit 5, five rows are shown and the count stays 40.
    report.farmableCount = report.entries.size();
    // Compared as double before the cast, so a huge limit is not converted to an integer; it just
    // leaves the list whole. A fraction is cut off: 2.7 keeps two entries.
    if (*limit && **limit < static_cast<double>(report.entries.size())) {
      report.entries.resize(static_cast<std::size_t>(**limit));
    }
    if (options->json) {
      writeJsonLine(out, toJson(report));
    } else {
      printRanking(report, out);
    }
    return 0;
  };
}

}  // namespace quillmere::cli
