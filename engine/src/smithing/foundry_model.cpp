/*
 * Holds the rules for what a sword needs, earns and costs, and for whether its metal can be
 * bought. An alloy is broken into metals, and each metal's bars into demand classes; price and
 * supply checks then look up each class among the shops that the player's unlocks open.
 * alloySupply and materialGpPerSword share that lookup, cheapestPrice, so a class counts as
 * sourceable exactly when it has a price. When supply fails, supplyHint tries wider access step by
 * step to find a change that would fix it.
 */
#include "quillmere/smithing/foundry_model.h"

#include <algorithm>
#include <cmath>

#include "quillmere/core/clamp.h"
#include "shop_access.h"

namespace quillmere::smithing {
namespace detail {

UnlockMask unlockMask(const std::vector<std::string>& unlocks) {
  UnlockMask mask = 0;
  for (const std::string& id : unlocks) mask |= unlockBit(id);
  return mask;
}

ShopAccess shopAccess(const UnlockOptions& options) {
  return {unlockMask(options.unlocks), options.includeTierC, false};
}

// The unit depends on the class: odd and mandatoryTwo count items, flexible counts bars.
// cheapestPrice uses the same units, so amount times price gives gp.
int classAmount(const PerSwordSplit& split, DemandClass demandClass) {
  switch (demandClass) {
    case DemandClass::Odd:
      return split.oddUnits;
    case DemandClass::MandatoryTwo:
      return split.mandatoryTwoUnits;
    case DemandClass::Flexible:
      return split.flexibleBars;
  }
  return 0;
}

// Requires metal to be below METALS.size(), since it indexes CANDIDATES directly. The result is
// empty when no open shop sells the class.
std::optional<double> cheapestPrice(std::size_t metal, DemandClass demandClass, const ShopAccess& access) {
  std::optional<double> cheapest;
  const ClassCandidates& candidates = CANDIDATES[metal][classPosition(demandClass)];
  for (std::size_t s = 0; s < candidates.shopCount; ++s) {
    const ShopCandidates& shop = candidates.shops[s];
    if (!shopOpen(shop.shop, access)) continue;
    // A shop's first candidate is its cheapest per bar; within "odd" and
    // "mandatoryTwo" every item has the same bars, so also per unit.
    const FoundryItem& item = FOUNDRY_ITEMS[shop.items[0]];
    // Flexible demand compares price per bar: an item of 4 bars at 200 gp counts as 50 and beats
    // one of 2 bars at 120 gp, which counts as 60.
    const double price = demandClass == DemandClass::Flexible
                             ? static_cast<double>(item.basePrice) / item.foundryBars
                             : static_cast<double>(item.basePrice);
    if (!cheapest || price < *cheapest) cheapest = price;
  }
  return cheapest;
}

}  // namespace detail

namespace {

using detail::ShopAccess;
using detail::UnlockMask;

bool hasEligibleItem(std::size_t metal, DemandClass demandClass, const ShopAccess& access) {
  return detail::cheapestPrice(metal, demandClass, access).has_value();
}

// Calls visit(metal, class) for every class of the alloy with a positive
// amount; stops and returns false as soon as visit does. A metal outside
// METALS is visited with METALS.size().
template <typename Visit>
bool forEachDemandClass(const Alloy& alloy, Visit visit) {
  for (const DemandEntry& entry : alloyPerSwordDemand(alloy)) {
    const std::size_t metal = metalIndex(entry.metal).value_or(METALS.size());
    for (DemandClass demandClass : DEMAND_CLASSES) {
      if (detail::classAmount(entry.split, demandClass) > 0 && !visit(metal, demandClass)) return false;
    }
  }
  return true;
}

bool sourceable(const Alloy& alloy, const ShopAccess& access) {
  return forEachDemandClass(alloy, [&](std::size_t metal, DemandClass demandClass) {
    // The range check must come first, because the lookup behind hasEligibleItem indexes a table
    // by metal. An unknown metal makes the whole alloy unsourceable.
    return metal < METALS.size() && hasEligibleItem(metal, demandClass, access);
  });
}

std::string unlockLabel(std::string_view id) {
  for (const IdLabel& entry : UNLOCK_HINT_PRIORITY) {
    if (entry.id == id) return std::string(entry.label);
  }
  return std::string(id);
}

// The first unlock, in hint priority, that the player lacks and that makes
// the alloy sourceable once added to what the player has.
std::optional<std::string_view> firstFixingUnlock(const Alloy& alloy, const ShopAccess& access,
                                                  UnlockMask extra = 0) {
  for (const IdLabel& entry : UNLOCK_HINT_PRIORITY) {
    const UnlockMask bit = detail::unlockBit(entry.id);
    // Skips what the player has, and also what extra already grants, so a combined hint does not
    // name the same unlock twice.
    if ((access.unlocks & bit) != 0 || (extra & bit) != 0) continue;
    ShopAccess widened = access;
    widened.unlocks |= bit | extra;
    if (sourceable(alloy, widened)) return entry.id;
  }
  return std::nullopt;
}

// The tier-C shops that would serve the classes the player cannot serve now.
std::vector<std::string_view> tierCShopsServing(const Alloy& alloy, const ShopAccess& access) {
  ShopAccess withTierC = access;
  withTierC.includeTierC = true;
  std::vector<std::string_view> names;
  forEachDemandClass(alloy, [&](std::size_t metal, DemandClass demandClass) {
    // Returning true moves on to the next class. False would end the walk and lose the shops of
    // later classes.
    if (metal >= METALS.size() || hasEligibleItem(metal, demandClass, access)) return true;
    for (std::size_t i = 0; i < FOUNDRY_ITEMS.size(); ++i) {
      const detail::ItemPlace place = detail::ITEM_PLACES[i];
      if (place.metal != metal || !classServes(FOUNDRY_ITEMS[i].foundryBars, demandClass)) continue;
      if (!detail::SHOP_RULES[place.shop].tierC || !detail::shopOpen(place.shop, withTierC)) continue;
      const std::string_view name = FOUNDRY_SHOPS[place.shop].name;
      // A shop can sell several fitting items or serve several classes, so its name is added only
      // once.
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return true;
  });
  return names;
}

std::string joined(const std::vector<std::string_view>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += ", ";
    text += parts[i];
  }
  return text;
}

// Looks for the smallest change first: one unlock or the tier-C switch alone, then an unlock
// together with tier-C shops, then Members with one more unlock. Expects an alloy that is not
// sourceable with the given access.
std::string supplyHint(const Alloy& alloy, const ShopAccess& access) {
  const std::optional<std::string_view> unlock = firstFixingUnlock(alloy, access);
  std::vector<std::string_view> tierCShops;
  if (!access.includeTierC) {
    ShopAccess withTierC = access;
    withTierC.includeTierC = true;
    // The shops are listed only if tier C alone would source the whole alloy; a partial gain would
    // make the hint misleading.
    if (sourceable(alloy, withTierC)) tierCShops = tierCShopsServing(alloy, access);
  }
  if (unlock && !tierCShops.empty()) {
    return "unlock " + unlockLabel(*unlock) + " (or enable tier-C shops for " + joined(tierCShops) + ")";
  }
  if (unlock) return "unlock " + unlockLabel(*unlock);
  if (!tierCShops.empty()) return "enable tier-C shops (" + joined(tierCShops) + ")";
  if (!access.includeTierC) {
    ShopAccess withTierC = access;
    withTierC.includeTierC = true;
    if (const auto withShops = firstFixingUnlock(alloy, withTierC)) {
      return "unlock " + unlockLabel(*withShops) + " + enable tier-C shops";
    }
  }
  const UnlockMask members = detail::unlockBit("members");
  if ((access.unlocks & members) == 0) {
    // Members is passed as extra, so each trial has both Members and the candidate unlock.
    if (const auto withMembers = firstFixingUnlock(alloy, access, members)) {
      return "unlock Members + " + unlockLabel(*withMembers);
    }
  }
  return "no single unlock can source this alloy";
}

}  // namespace

double handInXp(double quality) {
  const int q = clampInteger(quality, 0, QUALITY_MAX, 0);
  // Both divisions are on integers and drop the remainder before the multiplication. Quality 15
  // gives 225 / 73 = 3 and 45 / 2 = 22, so 26 * 30 = 780 XP; quality 0 still gives 30.
  return ((q * q) / 73 + (3 * q) / 2 + 1) * 30.0;
}

// Total XP for a sword. Commission is based on handInXp alone, so the two are not interchangeable.
double xpPerSwordForQuality(double quality) { return handInXp(quality) + REFINEMENT_XP; }

int sectionsForMetalScore(double score) {
  // The limits are inclusive and tested from the top down: a score of 59 gives 4 sections, 60
  // gives 5.
  if (score >= 120) return 7;
  if (score >= 90) return 6;
  if (score >= 60) return 5;
  if (score >= 20) return 4;
  return 3;
}

int swordsPerHourForScore(double score) {
  const int sections = sectionsForMetalScore(score);
  for (const SwordsPerHour& entry : SWORDS_PER_HOUR_BY_SECTIONS) {
    if (entry.sections == sections) return entry.swordsPerHour;
  }
  // Callers divide by this result, so the table needs a non-zero entry for each section count from
  // 3 to 7.
  return 0;
}

std::string_view demandClassName(DemandClass demandClass) {
  switch (demandClass) {
    case DemandClass::Odd:
      return "odd";
    case DemandClass::MandatoryTwo:
      return "mandatoryTwo";
    case DemandClass::Flexible:
      return "flexible";
  }
  return "";
}

PerSwordSplit decomposePerSword(double bars) {
  const int total = clampInteger(bars, 0, 1'000'000'000, 0);
  PerSwordSplit split;
  split.oddUnits = total % 2;
  // After the odd bar is removed, the rest is even, so this is 0 or 1 and the flexible part is a
  // multiple of 4. For 15 bars: 1 odd unit, 1 pair, 12 flexible bars.
  split.mandatoryTwoUnits = ((total - split.oddUnits) % 4) / 2;
  split.flexibleBars = total - split.oddUnits - 2 * split.mandatoryTwoUnits;
  return split;
}

std::vector<DemandEntry> alloyPerSwordDemand(const Alloy& alloy) {
  std::vector<DemandEntry> entries;
  entries.push_back({alloy.a, alloy.barsA, decomposePerSword(alloy.barsA)});
  // An alloy of one metal gives a single entry, as does one whose second metal needs no bars.
  if (alloy.b && alloy.barsB > 0) entries.push_back({*alloy.b, alloy.barsB, decomposePerSword(alloy.barsB)});
  return entries;
}

bool shopUnlocked(const FoundryShop& shop, const UnlockOptions& options) {
  if (shop.bankAccess.tier == TIER_C && !options.includeTierC) return false;
  const detail::UnlockMask have = detail::unlockMask(options.unlocks);
  for (std::string_view requirement : shop.requirements) {
    const detail::UnlockMask bit = detail::unlockBit(requirement);
    // A requirement without a known bit keeps the shop closed, since nothing in the player's mask
    // could meet it.
    if (bit == 0 || (have & bit) == 0) return false;
  }
  return true;
}

// Estimates the gp for one sword from base prices. Without options, every shop counts as open.
double materialGpPerSword(const Alloy& alloy, const std::optional<UnlockOptions>& options) {
  const ShopAccess access = options ? detail::shopAccess(*options) : detail::EVERY_SHOP;
  double gp = 0;
  for (const DemandEntry& entry : alloyPerSwordDemand(alloy)) {
    const auto metal = metalIndex(entry.metal);
    if (!metal) continue;
    for (DemandClass demandClass : DEMAND_CLASSES) {
      const int amount = detail::classAmount(entry.split, demandClass);
      if (amount <= 0) continue;
      std::optional<double> price = detail::cheapestPrice(*metal, demandClass, access);
      // An unsourceable class is priced as if every shop were open, so the row still shows a
      // meaningful cost. Only a class with no seller at all adds 0.
      if (!price) price = detail::cheapestPrice(*metal, demandClass, detail::EVERY_SHOP);
      gp += amount * price.value_or(0);
    }
  }
  return gp;
}

AlloySupply alloySupply(const Alloy& alloy, const UnlockOptions& options) {
  const ShopAccess access = detail::shopAccess(options);
  if (sourceable(alloy, access)) return {true, std::nullopt};
  return {false, supplyHint(alloy, access)};
}

}  // namespace quillmere::smithing
