/*
 * Turns settings into one plan across the whole journey. foundryInputs clamps the settings and
 * sorts the saved picks, pickedRow finds the row behind each pick, and chainPickedBands runs the
 * bands in order, sharing one pool of owned bars and carrying surplus XP. It then builds the
 * shopping lists and totals. computeFoundryPlan is the short route to the plan; the page
 * calculation uses the same helpers but keeps all rows.
 */
#include <algorithm>
#include <cmath>

#include "allocation.h"
#include "foundry_plan_detail.h"
#include "quillmere/core/clamp.h"
#include "quillmere/core/numbers.h"
#include "quillmere/core/xp.h"

namespace quillmere::smithing {
namespace detail {
namespace {

// The amount is always in bars, also for pairs, because that is what allocate is given.
struct ClassNeed {
  DemandClass demandClass;
  double bars;
};

// Takes owned bars from the pool (single bars for odd units, pairs for the
// rest) and returns what is left to buy, class by class.
std::array<ClassNeed, 3> afterOwnedBars(const PerSwordSplit& split, double swords, double& pool) {
  const double odd = split.oddUnits * swords;
  const double pairs = split.mandatoryTwoUnits * swords;
  const double flexible = split.flexibleBars * swords;
  // Odd units go first, since they can use up a single bar that pairs cannot. With 4 swords of 15
  // bars (1 odd, 1 pair, 12 flexible) and 31 owned, 4 bars cover the odd units, 8 the pairs and 18
  // the flexible part. That leaves 30 bars to buy and 1 in the pool.
  const double ownedOdd = std::min(pool, odd);
  pool -= ownedOdd;
  const double ownedPairs = std::min(std::floor(pool / 2), pairs);
  pool -= 2 * ownedPairs;
  const double ownedFlexible = std::min(2 * std::floor(pool / 2), flexible);
  pool -= ownedFlexible;
  return {ClassNeed{DemandClass::Odd, odd - ownedOdd},
          ClassNeed{DemandClass::MandatoryTwo, 2 * (pairs - ownedPairs)},
          ClassNeed{DemandClass::Flexible, flexible - ownedFlexible}};
}

void addToLeftovers(ByMetal<double>& leftovers, std::size_t metal, double bars) {
  // Zero and negative amounts create no entry, so a metal without leftovers stays absent.
  if (!(bars > 0)) return;
  std::optional<double>& entry = metalEntry(leftovers, metal);
  entry = entry.value_or(0) + bars;
}

}  // namespace

// The unlocks must be filled before the options and the picks, which both read them.
FoundryInputs foundryInputs(const SmithingSettings& settings) {
  FoundryInputs inputs;
  inputs.currentXp = currentSmithingExperience(settings);
  inputs.targetLevel = smithingTargetLevel(settings);
  inputs.unlocks = smithingUnlockOptions(settings);
  inputs.options = {
      .mouldScore = static_cast<double>(foundryMouldScore(settings)),
      .mistakes = static_cast<double>(clampInteger(settings.mistakes, 0, MISTAKES_MAX, 0)),
      .grog = settings.grog,
      .unlocks = inputs.unlocks.unlocks,
      .includeTierC = settings.includeTierC,
      .secondsPerVisit = static_cast<double>(clampSecondsPerVisit(settings.secondsPerVisit)),
  };
  for (std::size_t metal = 0; metal < METALS.size(); ++metal) {
    const std::optional<double>& owned = metalEntry(settings.ownedBars, metal);
    // A metal without an entry in the settings counts as 0 owned bars.
    inputs.ownedBars[metal] = owned ? clampInteger(*owned, 0, OWNED_BARS_MAX, 0) : 0;
  }
  for (std::size_t band = 0; band < BAND_KEYS.size(); ++band) {
    const std::optional<std::string>& pick = bandEntry(settings.selections, band);
    const Alloy* alloy = pick ? findAlloy(*pick) : nullptr;
    // A band without a pick, or with an id that matches no alloy, is dropped silently. Only a
    // known alloy that cannot be sourced is reported as invalid.
    if (alloy == nullptr) continue;
    if (alloySupply(*alloy, inputs.unlocks).supplyOk) {
      bandEntry(inputs.picks, band) = *pick;
    } else {
      inputs.invalidPicks.push_back(BAND_KEYS[band]);
    }
  }
  return inputs;
}

// Returns a copy of the picked row. The result is empty if the band has no sourceable pick or if
// its alloy is not usable at the band's starting level and so has no row.
std::optional<StrategyRow> pickedRow(const FoundryInputs& inputs, const FoundryBand& band,
                                     const std::vector<StrategyRow>& rows) {
  const auto index = bandIndex(band.key);
  if (!index) return std::nullopt;
  const std::optional<std::string>& pick = bandEntry(inputs.picks, *index);
  if (!pick) return std::nullopt;
  for (const StrategyRow& row : rows) {
    if (row.alloy.id == *pick) return row;
  }
  return std::nullopt;
}

// pickedRows must have one entry per band, in the same order, with an empty one where nothing is
// picked.
FoundryPlanContext chainPickedBands(const FoundryInputs& inputs, const std::vector<FoundryBand>& bands,
                                    const std::vector<std::optional<StrategyRow>>& pickedRows) {
  ByBand<double> xpPerSword;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto index = bandIndex(bands[i].key);
    if (index && pickedRows[i]) bandEntry(xpPerSword, *index) = pickedRows[i]->xpPerSword;
  }
  const ByBand<SimulatedBand> simulated = simulateSelectedBands(bands, xpPerSword);

  FoundryPlanContext context;
  FoundryPlanResult& result = context.result;
  FoundryTotals& totals = result.totals;
  // The pool is shared by all bands, so earlier bands use up owned bars before later ones see
  // them.
  std::array<double, METALS.size()> pool = inputs.ownedBars;
  const ShopAccess access = shopAccess(inputs.unlocks);
  ItemCounts allCounts{};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    FoundryBand& band = result.bands.emplace_back(bands[i]);
    const auto index = bandIndex(band.key);
    // A band without a pick still appears in the result, with its planned XP and no suggestion,
    // and adds nothing to the totals.
    if (!index || !pickedRows[i] || !bandEntry(simulated, *index)) continue;
    const SimulatedBand& simulation = *bandEntry(simulated, *index);

    StrategyRow row = *pickedRows[i];
    // Replaces the standalone sword count with the simulated one, which is lower if XP was carried
    // in. Everything that depends on it must be computed after this line.
    row.swords = simulation.swords;
    row.hours = row.swords / swordsPerHourForScore(row.alloy.score);
    if (row.shoppingHours) row.totalHours = row.hours + *row.shoppingHours;
    band.startXp = simulation.startXp;
    band.endXp = simulation.endXp;
    totals.xp += row.swords * row.xpPerSword;
    totals.swords += row.swords;
    totals.hours += row.hours;
    totals.commissionGp += row.swords * row.commissionGp;
    totals.reputation += row.swords * row.quality;

    ItemCounts bandCounts{};
    for (const DemandEntry& entry : alloyPerSwordDemand(row.alloy)) {
      const auto metal = metalIndex(entry.metal);
      if (!metal) continue;
      for (const ClassNeed& need : afterOwnedBars(entry.split, row.swords, pool[*metal])) {
        if (!(need.bars > 0)) continue;
        const std::optional<ClassPurchase> purchase = allocate(*metal, need.demandClass, need.bars, access);
        if (!purchase) continue;
        addPurchase(bandCounts, *purchase);
        // Shops sell items of fixed bar sizes, so a purchase can exceed the need. The surplus goes
        // to the leftovers and not back to the pool, so later bands do not use it.
        addToLeftovers(result.leftovers, *metal, purchase->overshootBars);
      }
    }
    std::vector<ShoppingLine> lines = shoppingLinesOf(bandCounts);
    for (const ShoppingLine& line : lines) totals.materialGp += line.gp;
    for (std::size_t item = 0; item < allCounts.size(); ++item) allCounts[item] += bandCounts[item];
    bandEntry(result.shoppingByBand, *index) = std::move(lines);
    band.suggestion = std::move(row);
  }
  // Owned bars that no band used join the purchase surplus, also for metals the plan never
  // touches.
  for (std::size_t metal = 0; metal < METALS.size(); ++metal)
    addToLeftovers(result.leftovers, metal, pool[metal]);

  // Builds the total from the summed item counts instead of joining the band lists, so visits are
  // worked out once for the whole journey.
  result.shoppingTotal = shoppingLinesOf(allCounts);
  totals.shoppingVisits = shopVisitTotal(result.shoppingTotal);
  totals.shoppingHours = totals.shoppingVisits * inputs.options.secondsPerVisit / 3600;
  totals.totalHours = totals.hours + totals.shoppingHours;
  totals.netGp = totals.commissionGp - totals.materialGp;
  // Runs after the derived totals are set, so an infinite or undefined value in any of them ends
  // up as 0 too.
  for (double* figure :
       {&totals.xp, &totals.swords, &totals.hours, &totals.shoppingVisits, &totals.shoppingHours,
        &totals.totalHours, &totals.materialGp, &totals.commissionGp, &totals.netGp, &totals.reputation}) {
    *figure = finiteOrZero(*figure);
  }

  for (std::string_view key : inputs.invalidPicks) {
    // Keeps only invalid picks whose band is part of this journey; one for a bracket already
    // passed needs no warning.
    const bool inJourney =
        std::any_of(bands.begin(), bands.end(), [&](const FoundryBand& b) { return b.key == key; });
    if (inJourney) context.invalidSelections.emplace_back(key);
  }
  return context;
}

}  // namespace detail

FoundryPlanContext computeFoundryPlan(const SmithingSettings& settings) {
  const detail::FoundryInputs inputs = detail::foundryInputs(settings);
  const std::vector<FoundryBand> bands = planBands(inputs.currentXp, inputs.targetLevel, inputs.options.grog);
  std::vector<std::optional<StrategyRow>> pickedRows;
  pickedRows.reserve(bands.size());
  for (const FoundryBand& band : bands) {
    const auto index = bandIndex(band.key);
    const bool picked = index && bandEntry(inputs.picks, *index);
    // Rating all alloys is needed only where a pick exists. The other bands still get an empty
    // entry, which keeps the vector parallel to bands.
    pickedRows.push_back(picked
                             ? detail::pickedRow(inputs, band, suggestStrategiesForBand(band, inputs.options))
                             : std::nullopt);
  }
  return detail::chainPickedBands(inputs, bands, pickedRows);
}

}  // namespace quillmere::smithing
