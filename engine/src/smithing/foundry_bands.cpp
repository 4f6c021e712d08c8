/*
 * Splits the climb from current XP to a target level into bands and rates the alloys for them.
 * planBands cuts the XP range at the bracket boundaries, suggestStrategiesForBand turns one band
 * into a row per usable alloy, and simulateSelectedBands replays the chosen alloys in sequence.
 * The rows treat their band as if it stood alone; the simulation carries surplus XP from one band
 * into the next, so it needs the bands in the order planBands made them.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "allocation.h"
#include "quillmere/core/clamp.h"
#include "quillmere/core/xp.h"
#include "quillmere/smithing/foundry_planner.h"

namespace quillmere::smithing {
namespace {

// The first bracket ignores grog; the later ones start GROG_LEVEL_BOOST levels sooner with it.
double bracketXp(std::size_t index, bool grog) {
  const int level = index == 0 ? BAND_BRACKETS[0] : BAND_BRACKETS[index] - (grog ? GROG_LEVEL_BOOST : 0);
  return static_cast<double>(xpForLevel(level));
}

int sanitisedQuality(const Alloy& alloy, const StrategyOptions& options) {
  const int mould = clampInteger(options.mouldScore, MOULD_SCORE_MIN, MOULD_SCORE_MAX, MOULD_SCORE_MIN);
  const int mistakes = clampInteger(options.mistakes, 0, MISTAKES_MAX, 0);
  // A negative alloy score counts as zero, and the clamp comes last so that many mistakes end at
  // quality 0 instead of below it.
  const int quality = mould + std::max(0, alloy.score) - QUALITY_PER_MISTAKE * mistakes;
  return std::clamp(quality, 0, QUALITY_MAX);
}

bool usableAt(const Alloy& alloy, int level, bool grog) {
  // A metal that is not in the table gets MAX_LEVEL + 1 from adjustedDepositLevel, so an alloy
  // containing it fails here at any playable level.
  if (adjustedDepositLevel(alloy.a, grog) > level) return false;
  return !alloy.b || adjustedDepositLevel(*alloy.b, grog) <= level;
}

// Buys one band's worth of the alloy, class by class; none when some class
// finds no shop.
std::optional<detail::ItemCounts> bandPurchases(const Alloy& alloy, double swords,
                                                const detail::ShopAccess& access) {
  detail::ItemCounts counts{};
  for (const DemandEntry& entry : alloyPerSwordDemand(alloy)) {
    const std::size_t metal = metalIndex(entry.metal).value_or(METALS.size());
    // All three needs are in bars, hence the factor 2 on the pairs. Their order must match
    // DEMAND_CLASSES, because the loop below uses one index for both.
    const std::array<double, 3> needs = {entry.split.oddUnits * swords,
                                         2.0 * entry.split.mandatoryTwoUnits * swords,
                                         entry.split.flexibleBars * swords};
    for (std::size_t i = 0; i < DEMAND_CLASSES.size(); ++i) {
      if (needs[i] <= 0) continue;
      const std::optional<detail::ClassPurchase> purchase =
          detail::allocate(metal, DEMAND_CLASSES[i], needs[i], access);
      if (!purchase) return std::nullopt;
      detail::addPurchase(counts, *purchase);
    }
  }
  return counts;
}

}  // namespace

int adjustedDepositLevel(std::string_view metal, bool grog) {
  const auto index = metalIndex(metal);
  if (!index) return MAX_LEVEL + 1;
  const int level = DEPOSIT_LEVEL[*index];
  return grog && level >= 30 ? level - GROG_LEVEL_BOOST : level;
}

std::vector<FoundryBand> planBands(double currentXp, double targetLevel, bool grog) {
  double xp = clampInteger(currentXp, 0, XP_INPUT_MAX, 0);
  const double targetXp = static_cast<double>(xpForLevel(clampInteger(targetLevel, 1, MAX_LEVEL, 1)));
  std::vector<FoundryBand> bands;
  // An empty result means the target is already met; calculateFoundryPagePlan relies on that.
  if (targetXp <= xp) return bands;

  // Skips to the highest bracket already reached. XP exactly on a boundary belongs to the upper
  // bracket, which avoids an empty first band.
  std::size_t bracket = 0;
  while (bracket + 1 < BAND_BRACKETS.size() && bracketXp(bracket + 1, grog) <= xp) ++bracket;
  for (; xp < targetXp; ++bracket) {
    const bool last = bracket + 1 >= BAND_BRACKETS.size();
    // The last bracket has no upper boundary, so it runs to the target, and this also ends the
    // loop.
    const double end = last ? targetXp : std::min(targetXp, bracketXp(bracket + 1, grog));
    FoundryBand& band = bands.emplace_back();
    band.bracket = BAND_BRACKETS[bracket];
    band.key = BAND_KEYS[bracket];
    band.fromLevel = levelForXp(xp);
    band.toLevel = levelForXp(end);
    band.startXp = xp;
    band.endXp = end;
    xp = end;
  }
  return bands;
}

std::vector<StrategyRow> suggestStrategiesForBand(const FoundryBand& band, const StrategyOptions& options) {
  // Alloys are judged at the level where the band starts, so one that becomes usable halfway
  // through is left out.
  const int usableLevel = std::max(band.fromLevel, FOUNDRY_MIN_LEVEL);
  const double bandXp = std::max(0.0, band.endXp - band.startXp);
  const int secondsPerVisit = clampSecondsPerVisit(options.secondsPerVisit);
  const UnlockOptions unlocks{knownUnlocks(options.unlocks), options.includeTierC};
  const detail::ShopAccess access = detail::shopAccess(unlocks);

  std::vector<StrategyRow> rows;
  for (const Alloy& alloy : ALLOYS) {
    if (!usableAt(alloy, usableLevel, options.grog)) continue;
    StrategyRow& row = rows.emplace_back();
    row.alloy = alloy;
    row.quality = sanitisedQuality(alloy, options);
    row.handInXp = handInXp(row.quality);
    row.xpPerSword = xpPerSwordForQuality(row.quality);
    // Swords are whole, so the count rounds up: 1000 XP at 300 per sword takes 4 swords and
    // overshoots by 200.
    row.swords = bandXp > 0 ? std::ceil(bandXp / row.xpPerSword) : 0;
    row.hours = row.swords / swordsPerHourForScore(alloy.score);
    row.materialGp = materialGpPerSword(alloy, unlocks);
    row.commissionGp = 2 * row.handInXp;
    row.netGp = row.commissionGp - row.materialGp;
    AlloySupply supply = alloySupply(alloy, unlocks);
    row.supplyOk = supply.supplyOk;
    row.missingUnlockHint = std::move(supply.missingUnlockHint);
    // An alloy that cannot be sourced keeps its row and hint, but its shopping and total hours
    // stay unset.
    if (!row.supplyOk) continue;
    if (const auto purchases = bandPurchases(alloy, row.swords, access)) {
      row.shoppingHours = detail::visitTotal(*purchases) * secondsPerVisit / 3600.0;
      row.totalHours = row.hours + *row.shoppingHours;
    }
  }
  return rows;
}

ByBand<SimulatedBand> simulateSelectedBands(const std::vector<FoundryBand>& bands,
                                            const ByBand<double>& xpPerSwordByBand) {
  ByBand<SimulatedBand> simulated;
  // XP reached by the previous picked band. It is empty at the start and after a gap, and then a
  // band begins at its own startXp.
  std::optional<double> carried;
  for (const FoundryBand& band : bands) {
    const auto index = bandIndex(band.key);
    const std::optional<double> xpPerSword = index ? bandEntry(xpPerSwordByBand, *index) : std::nullopt;
    // A band without a pick breaks the chain: the next picked band starts from its planned XP, not
    // from earlier surplus.
    if (!xpPerSword || !(*xpPerSword > 0)) {
      carried.reset();
      continue;
    }
    const double start = carried.value_or(band.startXp);
    // With 300 XP per sword, a band from 1000 to 2000 takes 4 swords and ends at 2200. If the next
    // band ends at 2100, nothing remains, it gets 0 swords, and 2200 is carried on.
    const double remaining = std::max(0.0, band.endXp - start);
    const double swords = remaining > 0 ? std::ceil(remaining / *xpPerSword) : 0;
    const double end = start + swords * *xpPerSword;
    bandEntry(simulated, *index) = SimulatedBand{start, end, swords};
    carried = end;
  }
  return simulated;
}

}  // namespace quillmere::smithing
