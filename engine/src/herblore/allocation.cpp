#include "quillmere/herblore/allocation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "quillmere/core/format.h"

namespace quillmere::herblore {

namespace {

bool isBetter(const Potion& candidate, const Potion& best) {
  if (candidate.xp != best.xp) return candidate.xp > best.xp;
  if (candidate.questLocked.empty() != best.questLocked.empty()) return candidate.questLocked.empty();
  if (candidate.level != best.level) return candidate.level < best.level;
  // Strict: on equal names the earlier one in table order stays.
  return candidate.name < best.name;
}

bool isCandidate(const Potion& potion, const AllocationOptions& options) {
  if (!potion.allocationEligible || !options.enabledPotionIds.contains(potion.id)) return false;
  return !options.gateByLevel || potion.level <= options.herbloreLevel;
}

// Below this a herb or secondary count is spent: seed yields make the counts
// fractional, and the flow's sums carry rounding.
constexpr double SPENT = 1e-9;

// A herb may make any of its candidate potions, each potion using one of its
// secondary, and the potions' XP is to be greatest. Mixology takes what the
// potions leave, as it does without the limit: potions are never weighed
// against Mixology, so a herb goes to a potion whenever one can take it, even
// where Mixology would give more, and turning the limit on can raise the total
// (herbs that lose their potion earn Mixology's XP instead). That is a
// transportation problem: herbs supply their units, secondaries take up to
// the bank's count, and a unit sent from a herb to a secondary through potion
// p earns p's XP.
// It is solved exactly as a min-cost flow (cost = -XP) by successive shortest
// paths: each augmentation along a cheapest residual path keeps the flow the
// cheapest of its size, and the cost per unit of further flow never falls, so
// stopping at the first path that earns nothing leaves the most XP of any
// split. With about 15 herbs, 25 secondaries and 35 potions the graph is
// tiny, so plain Bellman-Ford serves.
class SecondaryFlow {
 public:
  explicit SecondaryFlow(std::size_t nodes) : edgesFrom_(nodes) {}

  std::size_t addEdge(std::size_t from, std::size_t to, double capacity, double cost) {
    edgesFrom_[from].push_back(edges_.size());
    edges_.push_back({to, capacity, cost});
    edgesFrom_[to].push_back(edges_.size());
    edges_.push_back({from, 0, -cost});
    return edges_.size() - 2;
  }

  double flowOn(std::size_t edge) const { return edges_[edge ^ 1].capacity; }

  void maximiseGain(std::size_t source, std::size_t sink) {
    const std::size_t n = edgesFrom_.size();
    constexpr double NONE = std::numeric_limits<double>::infinity();
    for (;;) {
      std::vector<double> cost(n, NONE);
      std::vector<std::size_t> via(n, edges_.size());
      cost[source] = 0;
      for (std::size_t round = 0; round + 1 < n; ++round) {
        bool changed = false;
        for (std::size_t node = 0; node < n; ++node) {
          if (cost[node] == NONE) continue;
          for (std::size_t e : edgesFrom_[node]) {
            const Edge& edge = edges_[e];
            if (edge.capacity <= SPENT || cost[node] + edge.cost >= cost[edge.to]) continue;
            cost[edge.to] = cost[node] + edge.cost;
            via[edge.to] = e;
            changed = true;
          }
        }
        if (!changed) break;
      }
      if (cost[sink] >= 0) return;  // unreachable (infinite) or earns nothing
      double amount = NONE;
      for (std::size_t node = sink; node != source; node = edges_[via[node] ^ 1].to) {
        amount = std::min(amount, edges_[via[node]].capacity);
      }
      for (std::size_t node = sink; node != source; node = edges_[via[node] ^ 1].to) {
        edges_[via[node]].capacity -= amount;
        edges_[via[node] ^ 1].capacity += amount;
      }
    }
  }

 private:
  struct Edge {
    std::size_t to;
    double capacity;
    double cost;
  };
  std::vector<Edge> edges_;
  std::vector<std::vector<std::size_t>> edgesFrom_;
};

AllocationResult allocateLimited(const HerbUnits& herbUnits, const AllocationOptions& options,
                                 const SecondaryCounts& secondaries) {
  AllocationResult result;
  std::vector<std::string_view> secondaryNames;
  for (const Potion& potion : POTIONS) {
    if (std::find(secondaryNames.begin(), secondaryNames.end(), potion.secondary) == secondaryNames.end()) {
      secondaryNames.push_back(potion.secondary);
    }
  }
  const std::size_t source = 0;
  const std::size_t firstHerb = 1;
  const std::size_t firstSecondary = firstHerb + herbUnits.size();
  const std::size_t sink = firstSecondary + secondaryNames.size();
  SecondaryFlow flow(sink + 1);
  for (std::size_t s = 0; s < secondaryNames.size(); ++s) {
    flow.addEdge(firstSecondary + s, sink, ownedCount(secondaries, secondaryNames[s]), 0);
  }
  struct Route {
    std::size_t herb;
    const Potion* potion;
    std::size_t edge;
  };
  std::vector<Route> routes;
  std::vector<std::size_t> supplyEdges;
  for (std::size_t h = 0; h < herbUnits.size(); ++h) {
    const HerbUnit& entry = herbUnits[h];
    const Potion* best = chooseBestPotion(entry.herbId, options);
    result.choiceByHerb.push_back({entry.herbId, best});
    supplyEdges.push_back(flow.addEdge(source, firstHerb + h, entry.units, 0));
    // A pin holds the herb to its potion: what that cannot make is left over.
    const auto pin = options.overrides.find(entry.herbId);
    const bool pinned = best != nullptr && pin != options.overrides.end() && pin->second == best->id;
    for (const Potion* potion : potionsByHerb(entry.herbId)) {
      if (!isCandidate(*potion, options) || (pinned && potion != best)) continue;
      const auto s = static_cast<std::size_t>(
          std::find(secondaryNames.begin(), secondaryNames.end(), potion->secondary) -
          secondaryNames.begin());
      routes.push_back({h, potion,
                        flow.addEdge(firstHerb + h, firstSecondary + s,
                                     std::numeric_limits<double>::infinity(), -potion->xp)});
    }
  }
  flow.maximiseGain(source, sink);

  std::vector<PotionUnits> made;
  for (const Potion& potion : POTIONS) {
    double units = 0;
    for (const Route& route : routes) {
      if (route.potion == &potion) units += flow.flowOn(route.edge);
    }
    if (units > SPENT) made.push_back({&potion, units});
  }
  result.madeByPotion = std::move(made);
  for (std::size_t h = 0; h < herbUnits.size(); ++h) {
    const double left = herbUnits[h].units - flow.flowOn(supplyEdges[h]);
    if (left > SPENT) result.leftoverUnitsByHerb.push_back({herbUnits[h].herbId, left});
  }
  return result;
}

}  // namespace

PotionIdSet defaultEnabledPotionIds() {
  PotionIdSet ids;
  for (const Potion& potion : POTIONS) {
    if (potion.questLocked.empty()) ids.emplace(potion.id);
  }
  return ids;
}

const Potion* chooseBestPotion(std::string_view herbId, const AllocationOptions& options) {
  const auto pin = options.overrides.find(herbId);
  const Potion* best = nullptr;
  for (const Potion* potion : potionsByHerb(herbId)) {
    if (!isCandidate(*potion, options)) continue;
    if (pin != options.overrides.end() && pin->second == potion->id) return potion;
    if (best == nullptr || isBetter(*potion, *best)) best = potion;
  }
  return best;
}

AllocationResult allocate(const HerbUnits& herbUnits, const AllocationOptions& options,
                          const SecondaryCounts* secondaries) {
  if (options.limitBySecondaries && secondaries != nullptr)
    return allocateLimited(herbUnits, options, *secondaries);
  AllocationResult result;
  result.choiceByHerb.reserve(herbUnits.size());
  for (const HerbUnit& entry : herbUnits) {
    const Potion* potion = chooseBestPotion(entry.herbId, options);
    result.choiceByHerb.push_back({entry.herbId, potion});
    if (potion == nullptr && entry.units > 0) result.leftoverUnitsByHerb.push_back(entry);
  }
  return result;
}

PotionXpResult computePotionXp(const std::vector<HerbChoice>& choiceByHerb, const HerbUnits& herbUnits) {
  PotionXpResult result;
  result.results.reserve(POTIONS.size());
  for (const Potion& potion : POTIONS) {
    PotionXpEntry entry;
    entry.potion = &potion;
    for (const HerbChoice& choice : choiceByHerb) {
      if (choice.herbId == potion.herbId) entry.chosen = choice.potion == &potion;
    }
    if (entry.chosen) {
      for (const HerbUnit& unit : herbUnits) {
        if (unit.herbId == potion.herbId) entry.units = unit.units;
      }
      entry.xp = entry.units * potion.xp;
      result.subtotal += entry.xp;
    }
    result.results.push_back(entry);
  }
  return result;
}

PotionXpResult computePotionXp(const AllocationResult& allocation, const HerbUnits& herbUnits,
                               const SecondaryCounts& secondaries) {
  PotionXpResult result;
  result.results.reserve(POTIONS.size());
  for (const Potion& potion : POTIONS) {
    PotionXpEntry entry;
    entry.potion = &potion;
    if (allocation.madeByPotion) {
      for (const PotionUnits& made : *allocation.madeByPotion) {
        if (made.potion == &potion) entry.units = made.units;
      }
    }
    entry.chosen = entry.units > 0;
    entry.xp = entry.units * potion.xp;
    result.subtotal += entry.xp;
    entry.secondaryOwned = ownedCount(secondaries, potion.secondary);
    double wanted = 0;
    for (const HerbChoice& choice : allocation.choiceByHerb) {
      if (choice.potion != &potion) continue;
      for (const HerbUnit& unit : herbUnits) {
        if (unit.herbId == choice.herbId) wanted = unit.units;
      }
    }
    // Whole potions: a fraction of a herb from seed yields still wants a secondary.
    const double shortBy = std::ceil(wanted - entry.units - SPENT);
    if (shortBy > 0) {
      entry.shortText = "short " + formatInteger(shortBy) + " " + std::string(potion.secondaryCategory);
    }
    result.results.push_back(entry);
  }
  return result;
}

}  // namespace quillmere::herblore
