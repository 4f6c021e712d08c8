#include <string>
#include <utility>
#include <vector>

#include "../../herblore_data.h"
#include "../area_registry.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/bank_page.h"
#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/monster_page.h"
#include "quillmere/herblore/monsters.h"
#include "quillmere/herblore/potions_tab.h"
#include "quillmere/herblore/ranking.h"
#include "quillmere/herblore/settings.h"

namespace quillmere::declarations {
namespace {

using namespace herblore;

void declareHerblore(Declarations& declarations) {
  // The pages name the settings record after its use: the defaults the store starts from.
  declarations.rename<HerbloreSettings>("HerbloreSettingDefaults");
  // parseBank keeps no row of the "ignore" kind (it only counts them), so no
  // bank item the pages receive is of it.
  std::vector<std::string> keptKinds;
  for (const ItemKind kind : enumerators<ItemKind>()) {
    if (kind != ItemKind::Ignore) keptKinds.emplace_back(enumKey(kind));
  }
  declarations.textUnion("herblore", "ItemKind", std::move(keptKinds),
                         "The kinds of a bank item: every ItemKind but \"ignore\".");
  declarations.narrow("ItemClass", "kind", "ItemKind");
  declarations.narrow("HerbloreData", "COMPOST_TIERS", "CompostTier");
  declarations.narrowKeys("HerbloreData", "COMPOST_LABELS", "CompostTier");
  declarations.narrowKeys("HerbloreData", "COMPOST_LIVES", "CompostTier");

  declarations.records<HerbloreSettings, HerbloreData, Monster, ParseResult, Potion, PotionXpResult,
                       MixologyResult, ComputeResult, BankPage, BankItemCounts, BankGoal, PotionsTab,
                       MonsterYield, BankSetupXp, FarmRankEntry, MonsterOption, MonsterXpResult,
                       FarmRankingPage, FarmingSetup, MixologyOptions, PasteAmounts>();
}

const AreaRecords herbloreRecords("herblore", declareHerblore);

}  // namespace
}  // namespace quillmere::declarations
