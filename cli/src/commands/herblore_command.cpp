#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <limits>

#include "command.h"
#include "herblore_output.h"
#include "options.h"

namespace quillmere::cli {

namespace {

using namespace quillmere::herblore;
using herblore_report::MonsterReport;

const std::initializer_list<OptionSpec> SETTINGS_OPTIONS = {
    {"farming", OptionKind::Value}, {"herblore", OptionKind::Value}, {"gate", OptionKind::Flag},
    {"compost", OptionKind::Value}, {"secateurs", OptionKind::Flag}, {"disable", OptionKind::Repeated},
    {"pin", OptionKind::Repeated},  {"json", OptionKind::Flag},      {"kills-per-hour", OptionKind::Value},
    {"limit", OptionKind::Value},
};

double levelOption(const Options& options, std::string_view name) {
  const std::optional<double> level = options.number(name);
  return level ? std::clamp(*level, 1.0, 99.0) : 99.0;
}

BankSettings settingsOf(const Options& options) {
  BankSettings settings;
  settings.farming.farmingLevel = levelOption(options, "farming");
  std::vector<std::string_view> tiers(COMPOST_TIERS.begin(), COMPOST_TIERS.end());
  settings.farming.compost = compostTierFromKey(options.choice("compost", tiers).value_or("ultracompost"));
  settings.farming.magicSecateurs = options.flag("secateurs", true);

  AllocationOptions& allocation = settings.allocation;
  allocation.herbloreLevel = levelOption(options, "herblore");
  allocation.gateByLevel = options.flag("gate", false);
  allocation.enabledPotionIds = defaultEnabledPotionIds();
  for (const std::string& potionId : options.values("disable")) {
    if (findPotion(potionId) == nullptr) throw UsageError("unknown potion '" + potionId + "' for --disable");
    allocation.enabledPotionIds.erase(potionId);
  }
  for (const std::string& pin : options.values("pin")) {
    const std::size_t equals = pin.find('=');
    const std::string herbId = pin.substr(0, equals);
    const std::string potionId = equals == std::string::npos ? "" : pin.substr(equals + 1);
    const Potion* potion = findPotion(potionId);
    if (findHerb(herbId) == nullptr || potion == nullptr || potion->herbId != herbId) {
      throw UsageError("--pin takes HERB_ID=POTION_ID of that herb, not '" + pin + "'");
    }
    allocation.overrides.insert_or_assign(herbId, potionId);
  }
  return settings;
}

std::string readBankText(const std::vector<std::string>& positionals) {
  if (positionals.size() > 2) throw UsageError("bank-xp takes one file (or - for standard input)");
  const std::string path = positionals.size() == 2 ? positionals[1] : "-";
  if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::string text;
  bool failed = file == nullptr;
  if (file != nullptr) {
    char buffer[65536];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, read);
    failed = std::ferror(file) != 0;
    std::fclose(file);
  }
  if (failed) throw UsageError("cannot read '" + path + "'");
  return text;
}

const Monster* monsterNamed(const std::string& nameOrId) {
  const bool digits = !nameOrId.empty() && nameOrId.find_first_not_of("0123456789") == std::string::npos;
  const Monster* monster = digits && nameOrId.size() < 10 ? findMonsterById(std::stoi(nameOrId)) : nullptr;
  if (monster == nullptr) monster = findMonsterByName(nameOrId);
  if (monster == nullptr) throw UsageError("unknown monster '" + nameOrId + "'");
  return monster;
}

std::size_t limitOf(const Options& options) {
  const std::optional<long long> limit = options.integer("limit");
  if (!limit) return std::numeric_limits<std::size_t>::max();
  if (*limit < 1) throw UsageError("--limit must be at least 1");
  return static_cast<std::size_t>(*limit);
}

}  // namespace

int runHerbloreCommand(Arguments arguments, std::ostream& out) {
  const Options options(arguments, SETTINGS_OPTIONS);
  const std::vector<std::string>& positionals = options.positionals();
  if (positionals.empty()) throw UsageError("needs 'bank-xp', 'monster' or 'rank'");
  const std::string& action = positionals[0];
  const bool json = options.flag("json", false);
  const BankSettings settings = settingsOf(options);

  if (action == "bank-xp") {
    const ComputeResult result = compute(readBankText(positionals), settings);
    if (json) {
      out << herblore_report::bankXpJson(result).dump() << "\n";
    } else {
      herblore_report::printBankXp(result, out);
    }
    return 0;
  }
  if (action == "monster") {
    if (positionals.size() != 2) throw UsageError("monster takes one NAME_OR_ID (quote names with spaces)");
    const double kills = std::clamp(options.number("kills-per-hour").value_or(250), 0.0, 10000.0);
    MonsterReport report{monsterNamed(positionals[1]), kills, {}, 0, {}};
    report.yield = monsterHerbYield(*report.monster, kills, settings.farming);
    report.allAsMixology = allAsMixologyXp(report.yield.herbUnits);
    report.configured = bankSetupXp(report.yield.herbUnits, settings.allocation);
    if (json) {
      out << herblore_report::monsterJson(report).dump() << "\n";
    } else {
      herblore_report::printMonster(report, out);
    }
    return 0;
  }
  if (action == "rank") {
    if (positionals.size() != 1) throw UsageError("rank takes no arguments");
    const std::vector<FarmRankEntry> ranking = rankFarmableMonsters(settings.farming, settings.allocation);
    if (json) {
      out << herblore_report::rankingJson(ranking, limitOf(options)).dump() << "\n";
    } else {
      herblore_report::printRanking(ranking, limitOf(options), out);
    }
    return 0;
  }
  throw UsageError("unknown subcommand '" + action + "' (use 'bank-xp', 'monster' or 'rank')");
}

}  // namespace quillmere::cli
