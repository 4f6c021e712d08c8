#include "herblore_output.h"

#include <algorithm>
#include <string>

#include "json_output.h"
#include "quillmere/core/format.h"

namespace quillmere::cli::herblore_report {

namespace {

// Pads to a width in characters (UTF-8 aware: "→", "—", "×" count as one).
std::string pad(const std::string& text, std::size_t width, bool right = false) {
  const auto length = static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  const std::string fill(width > length ? width - length : 0, ' ');
  return right ? fill + text : text + fill;
}

std::string plural(double count, const std::string& one, const std::string& many) {
  return formatInteger(count) + " " + (count == 1 ? one : many);
}

std::string herbName(std::string_view herbId) {
  const Herb* herb = findHerb(herbId);
  return herb == nullptr ? std::string(herbId) : std::string(herb->name);
}

std::vector<const PotionXpEntry*> madePotions(const PotionXpResult& potions) {
  std::vector<const PotionXpEntry*> made;
  for (const PotionXpEntry& entry : potions.results) {
    if (entry.chosen && entry.units > 0) made.push_back(&entry);
  }
  std::stable_sort(made.begin(), made.end(), [](auto* a, auto* b) { return a->xp > b->xp; });
  return made;
}

std::vector<const RecipeUse*> recipesByCount(const MixologyResult& mixology) {
  std::vector<const RecipeUse*> uses;
  for (const RecipeUse& use : mixology.recipeUsage) uses.push_back(&use);
  std::stable_sort(uses.begin(), uses.end(), [](auto* a, auto* b) { return a->count > b->count; });
  return uses;
}

nlohmann::json pasteJson(const PasteAmounts& paste) {
  return {{"mox", jsonNumber(paste.mox)}, {"aga", jsonNumber(paste.aga)}, {"lye", jsonNumber(paste.lye)}};
}

}  // namespace

void printBankXp(const ComputeResult& result, std::ostream& out) {
  const ParseResult& parse = result.parse;
  std::size_t pasteStacks = 0;
  for (const BankItem& item : parse.items) {
    pasteStacks +=
        item.cls.kind == ItemKind::Mox || item.cls.kind == ItemKind::Aga || item.cls.kind == ItemKind::Lye;
  }
  out << plural(static_cast<double>(parse.items.size() - pasteStacks), "herb item", "herb items");
  if (pasteStacks > 0)
    out << " · " << plural(static_cast<double>(pasteStacks), "paste stack", "paste stacks");
  out << " · " << plural(parse.ignoredCount, "non-herb item ignored", "non-herb items ignored") << "\n";
  if (!parse.unrecognizedHerbish.empty()) {
    const std::size_t count = parse.unrecognizedHerbish.size();
    out << plural(static_cast<double>(count),
                  "herb-like item not recognized:", "herb-like items not recognized:")
        << " ";
    for (std::size_t i = 0; i < std::min<std::size_t>(count, 6); ++i) {
      out << (i > 0 ? ", " : "") << parse.unrecognizedHerbish[i].name << " (#"
          << jsonNumber(parse.unrecognizedHerbish[i].id).dump() << ")";
    }
    out << (count > 6 ? "…" : "") << "\n";
  }

  out << "\nTotal banked Herblore XP: " << formatInteger(result.grandTotal) << "\n";
  out << "  From potions: " << formatInteger(result.potionXp) << "\n";
  out << "  From Mixology: " << formatInteger(result.mixologyXp) << " (optimal-case)\n";

  out << "\nPotion XP breakdown\n";
  const std::vector<const PotionXpEntry*> made = madePotions(result.potions);
  if (made.empty()) {
    out << "  No potions yet.\n";
  } else {
    out << "  " << pad("Potion", 40) << pad("Units", 10, true) << pad("XP", 12, true) << "\n";
    for (const PotionXpEntry* entry : made) {
      const std::string name =
          std::string(entry->potion->name) + " (" + herbName(entry->potion->herbId) + ")";
      out << "  " << pad(name, 40) << pad(formatNumber(entry->units), 10, true)
          << pad(formatInteger(entry->xp), 12, true) << "\n";
    }
  }
  const HerbUnits& leftover = result.allocation.leftoverUnitsByHerb;
  if (!leftover.empty()) {
    std::string names;
    for (std::size_t i = 0; i < std::min<std::size_t>(leftover.size(), 4); ++i) {
      names += (i > 0 ? ", " : "") + herbName(leftover[i].herbId);
    }
    out << "  " << plural(static_cast<double>(leftover.size()), "herb", "herbs") << " → Mixology (" << names
        << (leftover.size() > 4 ? "…" : "") << ")\n";
  }

  const MixologyResult& mix = result.mixology;
  out << "\nMastering Mixology\n";
  if (mix.locked) {
    out << "  Mixology is locked below Herblore 60, so these reagents aren't counted while level-gating is "
           "on.\n";
  }
  for (PasteColour colour : {PasteColour::Mox, PasteColour::Aga, PasteColour::Lye}) {
    const std::string label = colour == PasteColour::Mox ? "Mox" : colour == PasteColour::Aga ? "Aga" : "Lye";
    out << "  " << pad(label, 5) << pad(formatInteger(mix.paste[colour]), 10, true) << "  ("
        << formatInteger(mix.pasteFromHerbs[colour]) << " herbs · " << formatInteger(mix.pasteOnHand[colour])
        << " bank)\n";
  }
  const bool emptyPool = mix.paste.mox + mix.paste.aga + mix.paste.lye == 0;
  if (emptyPool) out << "  No leftover herbs or bank paste yet.\n";
  if (mix.locked || emptyPool) return;
  const auto line = [&](const std::string& label, double xp) {
    out << "  " << pad(label, 40) << pad(formatInteger(xp), 12, true) << "\n";
  };
  line("Refining · " + formatNumber(mix.leftoverHerbUnits) + " leftover herbs", mix.refiningXp);
  line("Reward potions · optimal delivery", mix.deliveryXp);
  line("Processing bonus · +14 per potion", mix.speedupXp);
  line("Mixology XP", mix.totalXp);
  if (mix.recipeUsage.empty()) return;
  out << "\nOptimal recipe mix\n";
  for (const RecipeUse* use : recipesByCount(mix)) {
    out << "  " << pad(std::string(use->recipe->name), 40) << pad("×" + formatInteger(use->count), 12, true)
        << "\n";
  }
}

nlohmann::json bankXpJson(const ComputeResult& result) {
  nlohmann::json herbish = nlohmann::json::array();
  for (const HerbishItem& item : result.parse.unrecognizedHerbish) {
    herbish.push_back({{"id", jsonNumber(item.id)}, {"name", item.name}, {"qty", jsonNumber(item.qty)}});
  }
  nlohmann::json potions = nlohmann::json::array();
  for (const PotionXpEntry* entry : madePotions(result.potions)) {
    potions.push_back({{"id", entry->potion->id},
                       {"name", entry->potion->name},
                       {"herbId", entry->potion->herbId},
                       {"units", jsonNumber(entry->units)},
                       {"xp", jsonNumber(entry->xp)}});
  }
  nlohmann::json leftover = nlohmann::json::array();
  for (const HerbUnit& unit : result.allocation.leftoverUnitsByHerb) {
    leftover.push_back({{"herbId", unit.herbId}, {"units", jsonNumber(unit.units)}});
  }
  const MixologyResult& mix = result.mixology;
  nlohmann::json recipes = nlohmann::json::array();
  for (const RecipeUse& use : mix.recipeUsage) {
    recipes.push_back({{"id", use.recipe->id}, {"name", use.recipe->name}, {"count", jsonNumber(use.count)}});
  }
  return {{"items", result.parse.items.size()},
          {"ignoredCount", result.parse.ignoredCount},
          {"skippedCount", result.parse.skippedCount},
          {"unrecognizedHerbish", herbish},
          {"potions", potions},
          {"leftoverHerbs", leftover},
          {"mixology",
           {{"locked", mix.locked},
            {"paste", pasteJson(mix.paste)},
            {"pasteFromHerbs", pasteJson(mix.pasteFromHerbs)},
            {"pasteOnHand", pasteJson(mix.pasteOnHand)},
            {"leftoverHerbUnits", jsonNumber(mix.leftoverHerbUnits)},
            {"refiningXp", jsonNumber(mix.refiningXp)},
            {"deliveryXp", jsonNumber(mix.deliveryXp)},
            {"speedupXp", jsonNumber(mix.speedupXp)},
            {"totalXp", jsonNumber(mix.totalXp)},
            {"recipeUsage", recipes}}},
          {"potionXp", jsonNumber(result.potionXp)},
          {"mixologyXp", jsonNumber(result.mixologyXp)},
          {"grandTotal", jsonNumber(result.grandTotal)}};
}

void printMonster(const MonsterReport& report, std::ostream& out) {
  const MonsterYield& yield = report.yield;
  out << report.monster->name << " (combat " << report.monster->combat << ") at "
      << formatInteger(report.killsPerHour) << " kills/hour\n";
  out << "  Herbs / hr: " << formatNumber(yield.totalDirect + yield.totalHerbsFromSeeds) << "\n";
  out << "  Seeds / hr: " << formatNumber(yield.totalSeeds) << "\n";
  out << "\nHerblore XP / hr\n";
  out << "  All as potions: " << formatInteger(yield.potionXpPerHour) << "\n";
  out << "  All as Mixology: " << formatInteger(report.allAsMixology) << " (optimal)\n";
  out << "  Your Bank setup: " << formatInteger(report.configured.totalXpPerHour) << " ("
      << formatInteger(report.configured.potionXpPerHour) << " potions + "
      << formatInteger(report.configured.mixologyXpPerHour) << " mixology)\n";
  out << "\nPer-herb breakdown\n";
  out << "  " << pad("Herb", 40) << pad("Seeds/hr", 10, true) << pad("Herbs/hr", 10, true)
      << pad("Potion XP/hr", 14, true) << "\n";
  for (const MonsterHerbRow& row : yield.rows) {
    std::string name(row.herbName);
    if (row.bestPotion != nullptr) name += " → " + std::string(row.bestPotion->name);
    out << "  " << pad(name, 40)
        << pad(row.seedsPerHour == 0 ? "—" : formatNumber(row.seedsPerHour), 10, true)
        << pad(formatNumber(row.herbsPerHour), 10, true) << pad(formatInteger(row.potionXpPerHour), 14, true)
        << "\n";
  }
}

nlohmann::json monsterJson(const MonsterReport& report) {
  const MonsterYield& yield = report.yield;
  nlohmann::json rows = nlohmann::json::array();
  for (const MonsterHerbRow& row : yield.rows) {
    rows.push_back({{"herbId", row.herbId},
                    {"herbName", row.herbName},
                    {"seedsPerHour", jsonNumber(row.seedsPerHour)},
                    {"directHerbsPerHour", jsonNumber(row.directHerbsPerHour)},
                    {"herbsFromSeedsPerHour", jsonNumber(row.herbsFromSeedsPerHour)},
                    {"herbsPerHour", jsonNumber(row.herbsPerHour)},
                    {"bestPotionName", row.bestPotion == nullptr ? nlohmann::json(nullptr)
                                                                 : nlohmann::json(row.bestPotion->name)},
                    {"potionXpPerHour", jsonNumber(row.potionXpPerHour)}});
  }
  return {{"monster", {{"id", report.monster->id}, {"name", report.monster->name}}},
          {"killsPerHour", jsonNumber(report.killsPerHour)},
          {"totalHerbsPerHour", jsonNumber(yield.totalDirect + yield.totalHerbsFromSeeds)},
          {"totalSeedsPerHour", jsonNumber(yield.totalSeeds)},
          {"potionXpPerHour", jsonNumber(yield.potionXpPerHour)},
          {"mixologyXpPerHour", jsonNumber(report.allAsMixology)},
          {"configured",
           {{"potionXpPerHour", jsonNumber(report.configured.potionXpPerHour)},
            {"mixologyXpPerHour", jsonNumber(report.configured.mixologyXpPerHour)},
            {"totalXpPerHour", jsonNumber(report.configured.totalXpPerHour)}}},
          {"rows", rows}};
}

void printRanking(const std::vector<FarmRankEntry>& ranking, std::size_t limit, std::ostream& out) {
  for (std::size_t i = 0; i < std::min(limit, ranking.size()); ++i) {
    out << pad(std::to_string(i + 1) + ".", 5, true) << " " << pad(std::string(ranking[i].monster->name), 32)
        << pad(formatInteger(ranking[i].xpPerKill) + " xp/kill", 14, true) << "\n";
  }
  out << plural(static_cast<double>(ranking.size()), "farmable monster", "farmable monsters") << "\n";
}

nlohmann::json rankingJson(const std::vector<FarmRankEntry>& ranking, std::size_t limit) {
  nlohmann::json entries = nlohmann::json::array();
  for (std::size_t i = 0; i < std::min(limit, ranking.size()); ++i) {
    entries.push_back({{"rank", i + 1},
                       {"monsterId", ranking[i].monster->id},
                       {"name", ranking[i].monster->name},
                       {"xpPerKill", jsonNumber(ranking[i].xpPerKill)},
                       {"herbsPerKill", jsonNumber(ranking[i].herbsPerKill)},
                       {"seedsPerKill", jsonNumber(ranking[i].seedsPerKill)}});
  }
  return {{"farmableCount", ranking.size()}, {"entries", entries}};
}

}  // namespace quillmere::cli::herblore_report
