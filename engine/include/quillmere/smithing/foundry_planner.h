#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/smithing/foundry_data.h"
#include "quillmere/smithing/foundry_model.h"
#include "quillmere/smithing/settings.h"

namespace quillmere::smithing {

// One alloy offered in one band. Gp figures are per sword.
struct StrategyRow {
  Alloy alloy;
  int quality = 0;
  double handInXp = 0;
  double xpPerSword = 0;
  double swords = 0;
  double hours = 0;  // play hours
  double materialGp = 0;
  double commissionGp = 0;
  double netGp = 0;
  bool supplyOk = false;
  std::optional<std::string> missingUnlockHint;
  std::optional<double> shoppingHours;  // absent when some class cannot be bought
  std::optional<double> totalHours;

  static constexpr auto fields() {
    return fieldList(field("alloy", &StrategyRow::alloy), field("quality", &StrategyRow::quality),
                     field("handInXp", &StrategyRow::handInXp), field("xpPerSword", &StrategyRow::xpPerSword),
                     field("swords", &StrategyRow::swords), field("hours", &StrategyRow::hours),
                     field("materialGp", &StrategyRow::materialGp),
                     field("commissionGp", &StrategyRow::commissionGp), field("netGp", &StrategyRow::netGp),
                     field("supplyOk", &StrategyRow::supplyOk),
                     omittedWhenEmpty("missingUnlockHint", &StrategyRow::missingUnlockHint),
                     omittedWhenEmpty("shoppingHours", &StrategyRow::shoppingHours),
                     omittedWhenEmpty("totalHours", &StrategyRow::totalHours));
  }
};

struct FoundryBand {
  int bracket = 1;
  std::string_view key;
  int fromLevel = 1;
  int toLevel = 1;
  double startXp = 0;
  double endXp = 0;  // the next band starts here
  // The picked row, with swords and hours as the chained plan simulates them.
  std::optional<StrategyRow> suggestion;

  static constexpr auto fields() {
    return fieldList(field("bracket", &FoundryBand::bracket), field("key", &FoundryBand::key),
                     field("fromLevel", &FoundryBand::fromLevel), field("toLevel", &FoundryBand::toLevel),
                     field("startXp", &FoundryBand::startXp), field("endXp", &FoundryBand::endXp),
                     omittedWhenEmpty("suggestion", &FoundryBand::suggestion));
  }
};

struct StrategyOptions {
  double mouldScore = MOULD_PRESETS[0].score;
  double mistakes = 0;
  bool grog = false;
  std::vector<std::string> unlocks;
  bool includeTierC = false;
  double secondsPerVisit = SECONDS_PER_VISIT;
};

// The deposit level of a metal, 4 lower with grog from level 30 up; an
// unknown metal is never usable (above MAX_LEVEL).
int adjustedDepositLevel(std::string_view metal, bool grog);

// The bands from the current XP to the XP of the target level; none when the
// target is reached.
std::vector<FoundryBand> planBands(double currentXp, double targetLevel, bool grog);

// One row per alloy usable in the band, in ALLOYS order; owned bars and XP
// carried from the band before are not considered.
std::vector<StrategyRow> suggestStrategiesForBand(const FoundryBand& band, const StrategyOptions& options);

struct SimulatedBand {
  double startXp = 0;
  double endXp = 0;
  double swords = 0;
};

// Chains the picked bands: a band starts where the picked band before it
// ended. Bands without XP per sword get nothing and break the chain.
ByBand<SimulatedBand> simulateSelectedBands(const std::vector<FoundryBand>& bands,
                                            const ByBand<double>& xpPerSwordByBand);

struct PurchaseLine {
  FoundryItem item;
  double count = 0;
};

// One demand class of one metal bought in one shop.
struct PurchasePlan {
  std::string_view shopId;
  std::vector<PurchaseLine> lines;  // counts above 0 only
  double visits = 0;
  double fillCost = 0;
  double score = 0;  // fill cost plus HOP_COST_GP per visit
  double overshootBars = 0;
};

// The cheapest plan over every unlocked shop; none for no bars or no shop.
std::optional<PurchasePlan> allocateClass(std::string_view metal, DemandClass demandClass, double bars,
                                          const UnlockOptions& options);

void addCount(std::vector<PurchaseLine>& counts, const FoundryItem& item, double count);

struct ShoppingLine {
  std::string_view shopId;
  std::string_view itemId;
  double count = 0;
  double visits = 0;  // ⌈count / stock⌉
  double gp = 0;
  double restockSeconds = 0;

  static constexpr auto fields() {
    return fieldList(field("shopId", &ShoppingLine::shopId), field("itemId", &ShoppingLine::itemId),
                     field("count", &ShoppingLine::count), field("visits", &ShoppingLine::visits),
                     field("gp", &ShoppingLine::gp), field("restockSeconds", &ShoppingLine::restockSeconds));
  }
};

// The sum over shops of the largest visits among that shop's lines: one
// visit clears every line at a shop.
double shopVisitTotal(const std::vector<ShoppingLine>& lines);

struct FoundryTotals {
  double xp = 0;
  double swords = 0;
  double hours = 0;  // play
  double shoppingVisits = 0;
  double shoppingHours = 0;
  double totalHours = 0;
  double materialGp = 0;
  double commissionGp = 0;
  double netGp = 0;
  double reputation = 0;

  static constexpr auto fields() {
    return fieldList(
        field("xp", &FoundryTotals::xp), field("swords", &FoundryTotals::swords),
        field("hours", &FoundryTotals::hours), field("shoppingVisits", &FoundryTotals::shoppingVisits),
        field("shoppingHours", &FoundryTotals::shoppingHours),
        field("totalHours", &FoundryTotals::totalHours), field("materialGp", &FoundryTotals::materialGp),
        field("commissionGp", &FoundryTotals::commissionGp), field("netGp", &FoundryTotals::netGp),
        field("reputation", &FoundryTotals::reputation));
  }
};

struct FoundryPlanResult {
  std::vector<FoundryBand> bands;
  ByBand<std::vector<ShoppingLine>> shoppingByBand;  // for the bands with a suggestion
  std::vector<ShoppingLine> shoppingTotal;           // every band's lines merged by item
  ByMetal<double> leftovers;                         // positive amounts only
  FoundryTotals totals;

  static constexpr auto fields() {
    return fieldList(field("bands", &FoundryPlanResult::bands),
                     field("shoppingByBand", &FoundryPlanResult::shoppingByBand),
                     field("shoppingTotal", &FoundryPlanResult::shoppingTotal),
                     field("leftovers", &FoundryPlanResult::leftovers),
                     field("totals", &FoundryPlanResult::totals));
  }
};

struct FoundryPlanContext {
  FoundryPlanResult result;
  // Keys of the journey's bands whose stored pick cannot be sourced.
  std::vector<std::string> invalidSelections;
};

FoundryPlanContext computeFoundryPlan(const SmithingSettings& settings);

}  // namespace quillmere::smithing
