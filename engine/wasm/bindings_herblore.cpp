#include <emscripten/bind.h>

#include "herblore_values.h"
#include "quillmere/herblore/settings.h"
#include "quillmere/herblore/yield.h"

using namespace emscripten;
using namespace quillmere;
using namespace quillmere::herblore;
using namespace quillmere::herblore::js;

namespace {

val herbloreData() {
  val data = val::object();
  data.set("HERBS",
           arrayOf(std::vector<Herb>(HERBS.begin(), HERBS.end()), [](const Herb& h) { return toJs(h); }));
  data.set("POTIONS", arrayOf(std::vector<Potion>(POTIONS.begin(), POTIONS.end()),
                              [](const Potion& p) { return toJs(p); }));
  val herbById = val::object();
  val byHerb = val::object();
  for (const Herb& herb : HERBS) {
    herbById.set(std::string(herb.id), toJs(herb));
    val potions = val::array();
    for (const Potion* potion : potionsByHerb(herb.id)) potions.call<void>("push", toJs(*potion));
    byHerb.set(std::string(herb.id), potions);
  }
  data.set("HERB_BY_ID", herbById);
  data.set("POTIONS_BY_HERB", byHerb);
  data.set("REWARD_RECIPES", arrayOf(std::vector<RewardRecipe>(REWARD_RECIPES.begin(), REWARD_RECIPES.end()),
                                     [](const RewardRecipe& r) { return toJs(r); }));
  val categories = val::array();
  for (std::string_view category : SECONDARY_CATEGORIES) categories.call<void>("push", stringValue(category));
  data.set("SECONDARY_CATEGORIES", categories);
  val tiers = val::array();
  val labels = val::object();
  val lives = val::object();
  for (std::size_t i = 0; i < COMPOST_TIERS.size(); ++i) {
    const std::string tier(COMPOST_TIERS[i]);
    tiers.call<void>("push", tier);
    labels.set(tier, stringValue(COMPOST_LABELS[i]));
    lives.set(tier, COMPOST_LIVES[i]);
  }
  data.set("COMPOST_TIERS", tiers);
  data.set("COMPOST_LABELS", labels);
  data.set("COMPOST_LIVES", lives);
  data.set("MIXOLOGY_MIN_LEVEL", MIXOLOGY_MIN_LEVEL);
  data.set("PASTE_ITEM_IDS", toJs(PasteAmounts{PASTE_ITEM_ID_MOX, PASTE_ITEM_ID_AGA, PASTE_ITEM_ID_LYE}));
  data.set("REFINING_XP_PER_HERB", REFINING_XP_PER_HERB);
  data.set("SPEEDUP_XP_PER_POTION", SPEEDUP_XP_PER_POTION);
  return data;
}

val herbloreMonsters() {
  val monsters = val::array();
  for (const Monster& monster : MONSTERS) monsters.call<void>("push", toJs(monster));
  return monsters;
}

val itemClassJs(const ItemClass& cls) {
  val object = val::object();
  object.set("kind", stringValue(itemKindKey(cls.kind)));
  if (!cls.herbId.empty()) object.set("herbId", stringValue(cls.herbId));
  return object;
}

val parseResultJs(const ParseResult& result) {
  val object = val::object();
  object.set("items", arrayOf(result.items, [](const BankItem& item) {
               val entry = val::object();
               entry.set("id", item.id);
               entry.set("name", item.name);
               entry.set("qty", item.qty);
               entry.set("cls", itemClassJs(item.cls));
               return entry;
             }));
  object.set("unrecognizedHerbish", arrayOf(result.unrecognizedHerbish, [](const HerbishItem& item) {
               val entry = val::object();
               entry.set("id", item.id);
               entry.set("name", item.name);
               entry.set("qty", item.qty);
               return entry;
             }));
  object.set("ignoredCount", result.ignoredCount);
  object.set("skippedCount", result.skippedCount);
  return object;
}

val aggregateJs(const AggregateResult& result) {
  val object = val::object();
  object.set("herbs", arrayOf(result.herbs, [](const HerbAggregate& herb) {
               val entry = val::object();
               entry.set("herbId", herb.herbId);
               entry.set("fromGrimy", herb.fromGrimy);
               entry.set("fromClean", herb.fromClean);
               entry.set("fromUnf", herb.fromUnf);
               entry.set("seedCount", herb.seedCount);
               entry.set("fromSeeds", herb.fromSeeds);
               entry.set("total", herb.total);
               return entry;
             }));
  object.set("pasteOnHand", toJs(result.pasteOnHand));
  return object;
}

val allocationJs(const AllocationResult& result) {
  val object = val::object();
  object.set("choiceByHerb", arrayOf(result.choiceByHerb, [](const HerbChoice& choice) {
               return pair(val(choice.herbId),
                           choice.potion == nullptr ? val::null() : stringValue(choice.potion->id));
             }));
  object.set("leftoverUnitsByHerb", toJs(result.leftoverUnitsByHerb));
  return object;
}

val potionXpJs(const PotionXpResult& result) {
  val object = val::object();
  object.set("results", arrayOf(result.results, [](const PotionXpEntry& entry) {
               val js = val::object();
               js.set("potion", toJs(entry.potion));
               js.set("chosen", entry.chosen);
               js.set("units", entry.units);
               js.set("xp", entry.xp);
               return js;
             }));
  object.set("subtotal", result.subtotal);
  return object;
}

val mixologyJs(const MixologyResult& result) {
  val object = val::object();
  object.set("pasteFromHerbs", toJs(result.pasteFromHerbs));
  object.set("pasteOnHand", toJs(result.pasteOnHand));
  object.set("paste", toJs(result.paste));
  object.set("leftoverPaste", toJs(result.leftoverPaste));
  object.set("recipeUsage", arrayOf(result.recipeUsage, [](const RecipeUse& use) {
               val entry = val::object();
               entry.set("recipe", toJs(*use.recipe));
               entry.set("count", use.count);
               return entry;
             }));
  object.set("refiningXp", result.refiningXp);
  object.set("deliveryXp", result.deliveryXp);
  object.set("speedupXp", result.speedupXp);
  object.set("totalXp", result.totalXp);
  object.set("leftoverHerbUnits", result.leftoverHerbUnits);
  object.set("locked", result.locked);
  return object;
}

std::vector<HerbChoice> choicesOf(const val& collection) {
  std::vector<HerbChoice> choices;
  for (const val& entry : itemsOf(collection)) {
    if (!entry.isArray() || !entry[0].isString()) continue;
    const val potionId = entry[1];
    const Potion* potion = potionId.isString() ? findPotion(potionId.as<std::string>()) : nullptr;
    choices.push_back({entry[0].as<std::string>(), potion});
  }
  return choices;
}

std::vector<BankItem> itemsFrom(const val& items) {
  static constexpr ItemKind KINDS[] = {ItemKind::Seed, ItemKind::Grimy, ItemKind::Clean, ItemKind::Unf,
                                       ItemKind::Mox,  ItemKind::Aga,   ItemKind::Lye};
  std::vector<BankItem> result;
  for (const val& item : itemsOf(items)) {
    const std::string kindKey = stringOr(field(field(item, "cls"), "kind"));
    for (ItemKind kind : KINDS) {
      if (itemKindKey(kind) != kindKey) continue;
      const Herb* herb = findHerb(stringOr(field(field(item, "cls"), "herbId")));
      const bool isPaste = kind == ItemKind::Mox || kind == ItemKind::Aga || kind == ItemKind::Lye;
      if (!isPaste && herb == nullptr) break;
      result.push_back({numberOr(field(item, "id"), 0),
                        stringOr(field(item, "name")),
                        numberOr(field(item, "qty"), 0),
                        {kind, isPaste ? std::string_view() : herb->id}});
    }
  }
  return result;
}

val computeJs(const val& bankText, const val& settings) {
  const ComputeResult result = compute(stringOr(bankText), {farmingOf(settings), allocationOf(settings)});
  val object = val::object();
  object.set("parse", parseResultJs(result.parse));
  object.set("herbAggregate", aggregateJs(result.herbAggregate));
  object.set("herbUnits", toJs(result.herbUnits));
  object.set("allocation", allocationJs(result.allocation));
  object.set("potions", potionXpJs(result.potions));
  object.set("mixology", mixologyJs(result.mixology));
  object.set("potionXp", result.potionXp);
  object.set("mixologyXp", result.mixologyXp);
  object.set("grandTotal", result.grandTotal);
  return object;
}

val idsJs(const PotionIdSet& ids) {
  val array = val::array();
  for (const std::string& id : ids) array.call<void>("push", id);
  return array;
}

PotionIdSet idsFrom(const val& collection) {
  PotionIdSet ids;
  for (std::string& id : stringsOf(collection)) ids.insert(std::move(id));
  return ids;
}

PinMap pinsFrom(const val& collection) {
  val wrapper = val::object();
  wrapper.set("overrides", collection);
  return allocationOf(wrapper).overrides;
}

val pinsJs(const PinMap& pins) {
  val array = val::array();
  for (const auto& [herbId, potionId] : pins) array.call<void>("push", pair(val(herbId), val(potionId)));
  return array;
}

val monsterYieldJs(const val& monsterId, const val& kills, const val& setup) {
  const Monster* monster = findMonsterById(static_cast<int>(numberOr(monsterId, -1)));
  if (monster == nullptr) return val::null();
  const MonsterYield result = monsterHerbYield(*monster, numberOr(kills, 0), farmingOf(setup));
  val object = val::object();
  object.set("herbUnits", toJs(result.herbUnits));
  object.set("rows", arrayOf(result.rows, [](const MonsterHerbRow& row) {
               val entry = val::object();
               entry.set("herbId", row.herbId);
               entry.set("herbName", stringValue(row.herbName));
               entry.set("seedsPerHour", row.seedsPerHour);
               entry.set("directHerbsPerHour", row.directHerbsPerHour);
               entry.set("herbsFromSeedsPerHour", row.herbsFromSeedsPerHour);
               entry.set("herbsPerHour", row.herbsPerHour);
               entry.set("bestPotionName",
                         row.bestPotion == nullptr ? val::null() : stringValue(row.bestPotion->name));
               entry.set("potionXpPerHour", row.potionXpPerHour);
               return entry;
             }));
  object.set("totalSeeds", result.totalSeeds);
  object.set("totalDirect", result.totalDirect);
  object.set("totalHerbsFromSeeds", result.totalHerbsFromSeeds);
  object.set("potionXpPerHour", result.potionXpPerHour);
  return object;
}

val rankEntriesJs(const std::vector<FarmRankEntry>& entries) {
  return arrayOf(entries, [](const FarmRankEntry& entry) {
    val object = val::object();
    object.set("monsterId", entry.monster->id);
    object.set("monsterName", stringValue(entry.monster->name));
    object.set("xpPerKill", entry.xpPerKill);
    object.set("herbsPerKill", entry.herbsPerKill);
    object.set("seedsPerKill", entry.seedsPerKill);
    return object;
  });
}

std::size_t indexOr(const val& value, std::size_t fallback) {
  const double number = numberOr(value, static_cast<double>(fallback));
  if (!(number > 0)) return 0;
  return number >= 1e9 ? static_cast<std::size_t>(1e9) : static_cast<std::size_t>(number);
}

}  // namespace

EMSCRIPTEN_BINDINGS(herblore) {
  function("herbloreData", &herbloreData);
  function("herbloreMonsters", &herbloreMonsters);
  function("expectedYieldPerSeed", optional_override([](const val& herbId, const val& setup) {
             const Herb* herb = findHerb(stringOr(herbId));
             return herb == nullptr ? 0.0 : expectedYieldPerSeed(*herb, farmingOf(setup));
           }));
  function("parseBank",
           optional_override([](const val& text) { return parseResultJs(parseBank(stringOr(text))); }));
  function("aggregate", optional_override([](const val& items, const val& setup) {
             return aggregateJs(aggregate(itemsFrom(items), farmingOf(setup)));
           }));
  function("chooseBestPotion", optional_override([](const val& herbId, const val& options) {
             return toJs(chooseBestPotion(stringOr(herbId), allocationOf(options)));
           }));
  function("allocate", optional_override([](const val& input) {
             return allocationJs(allocate(herbUnitsOf(field(input, "herbUnits")), allocationOf(input)));
           }));
  function("computePotionXp", optional_override([](const val& choiceByHerb, const val& herbUnits) {
             return potionXpJs(computePotionXp(choicesOf(choiceByHerb), herbUnitsOf(herbUnits)));
           }));
  function("computeMixology",
           optional_override([](const val& leftover, const val& pasteOnHand, const val& options) {
             return mixologyJs(computeMixology(herbUnitsOf(leftover), pasteOf(pasteOnHand),
                                               {numberOr(field(options, "herbloreLevel"), 99),
                                                booleanOr(field(options, "gateByLevel"), false)}));
           }));
  function("compute", &computeJs);
  function("defaultEnabledPotionIds", optional_override([] { return idsJs(defaultEnabledPotionIds()); }));
  function("togglePotion", optional_override([](const val& enabled, const val& potionId) {
             return idsJs(togglePotion(idsFrom(enabled), stringOr(potionId)));
           }));
  function("bulkToggleCategory", optional_override([](const val& enabled, const val& category) {
             return idsJs(bulkToggleCategory(idsFrom(enabled), stringOr(category)));
           }));
  function("setOverride", optional_override([](const val& pins, const val& herbId, const val& potionId) {
             return pinsJs(setOverride(pinsFrom(pins), stringOr(herbId), stringOr(potionId)));
           }));
  function("clearOverride", optional_override([](const val& pins, const val& herbId) {
             return pinsJs(clearOverride(pinsFrom(pins), stringOr(herbId)));
           }));
  function("monsterHerbYield", &monsterYieldJs);
  function("bankSetupXp", optional_override([](const val& herbUnits, const val& bankSetup) {
             const BankSetupXp result = bankSetupXp(herbUnitsOf(herbUnits), allocationOf(bankSetup));
             val object = val::object();
             object.set("potionXpPerHour", result.potionXpPerHour);
             object.set("mixologyXpPerHour", result.mixologyXpPerHour);
             object.set("totalXpPerHour", result.totalXpPerHour);
             return object;
           }));
  function("allAsMixologyXp",
           optional_override([](const val& herbUnits) { return allAsMixologyXp(herbUnitsOf(herbUnits)); }));
  function("farmableMonsterCount",
           optional_override([] { return static_cast<int>(farmableMonsters().size()); }));
  function("rankingCacheKey", optional_override([](const val& farming, const val& bankSetup) {
             return rankingCacheKey(farmingOf(farming), allocationOf(bankSetup));
           }));
  function("valueFarmableMonsters", optional_override([](const val& farming, const val& bankSetup,
                                                         const val& begin, const val& count) {
             return rankEntriesJs(valueFarmableMonsters(farmingOf(farming), allocationOf(bankSetup),
                                                        indexOr(begin, 0),
                                                        indexOr(count, farmableMonsters().size())));
           }));
  function("rankFarmableMonsters", optional_override([](const val& farming, const val& bankSetup) {
             return rankEntriesJs(rankFarmableMonsters(farmingOf(farming), allocationOf(bankSetup)));
           }));
}
