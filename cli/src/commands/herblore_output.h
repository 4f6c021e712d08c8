/*
 * Declares the two report types that the Herblore runs fill and the functions that print a result
 * as text. A run builds a report once and passes it either to toJson, for which fields() names the
 * values, or to a printer declared here. The bank result needs no report of its own and is passed
 * as the library returns it.
 */
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/monster_page.h"
#include "quillmere/herblore/ranking.h"

namespace quillmere::cli {

// What `herblore monster` shows: the Monster XP page's result for one monster.
struct MonsterReport {
  // Points at a monster owned elsewhere; set it before the report is written or printed, since
  // both dereference it.
  const herblore::Monster* monster = nullptr;
  herblore::MonsterXpResult result;

  static constexpr auto fields() {
    using R = MonsterReport;
    // Lambdas are used because the values sit inside result or behind the monster pointer, not as
    // direct members. The rows go out as a span, a view that is valid only while the report lives.
    return fieldList(field<R>("monster",
                              [](const R& r) {
                                return MonsterName{r.monster->id, r.monster->name, r.monster->combat};
                              }),
                     field<R>("killsPerHour", [](const R& r) { return r.result.killsPerHour; }),
                     field<R>("totalHerbsPerHour", [](const R& r) { return r.result.totalHerbsPerHour; }),
                     field<R>("totalSeedsPerHour", [](const R& r) { return r.result.totalSeedsPerHour; }),
                     field<R>("potionXpPerHour", [](const R& r) { return r.result.potionXpPerHour; }),
                     field<R>("mixologyXpPerHour", [](const R& r) { return r.result.mixologyXpPerHour; }),
                     field<R>("configured", [](const R& r) { return r.result.configured; }),
                     field<R>("rows", [](const R& r) { return std::span(r.result.rows); }));
  }

  struct MonsterName {
    int id;
    std::string_view name;
    int combat;
    static constexpr auto fields() {
      return fieldList(field("id", &MonsterName::id), field("name", &MonsterName::name),
                       field("combat", &MonsterName::combat));
    }
  };
};

// The best `limit` monsters of the ranking and how many there are.
struct RankingReport {
  std::vector<herblore::FarmRankEntry> entries;
  // May exceed entries.size(), since the entries are cut to the limit and this is not.
  std::size_t farmableCount = 0;

  static constexpr auto fields() {
    return fieldList(field("farmableCount", &RankingReport::farmableCount),
                     field("entries", &RankingReport::entries));
  }
};

void printBankXp(const herblore::ComputeResult& result, std::ostream& out);
void printMonster(const MonsterReport& report, std::ostream& out);
void printRanking(const RankingReport& report, std::ostream& out);

}  // namespace quillmere::cli
