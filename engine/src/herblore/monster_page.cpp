/*
 * Turns a monster and a kill rate into the numbers and ready-made texts of its result page, and
 * works out the paging of the farm ranking. The numeric fields are filled first, since the texts
 * are derived from the finished result.
 */
#include "quillmere/herblore/monster_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quillmere/core/clamp.h"
#include "quillmere/core/format.h"
#include "quillmere/herblore/data.h"
#include "quillmere/herblore/labels.h"

namespace quillmere::herblore {
namespace {

MonsterHerbLine lineOf(const MonsterHerbRow& row) {
  return {row.herbId,
          row.herbName,
          row.bestPotion == nullptr ? std::string() : bestPotionNote(row.bestPotion->name),
          row.seedsPerHour == 0 ? std::string(EM_DASH) : formatNumber(row.seedsPerHour),
          formatNumber(row.herbsPerHour),
          formatInteger(row.potionXpPerHour)};
}

MonsterXpTexts textsOf(const Monster& monster, const MonsterXpResult& result) {
  MonsterXpTexts texts{monster.name,
                       monsterResultDescription(result.killsPerHour),
                       formatNumber(result.totalHerbsPerHour),
                       formatNumber(result.totalSeedsPerHour),
                       formatInteger(result.potionXpPerHour),
                       formatInteger(result.mixologyXpPerHour),
                       formatInteger(result.configured.totalXpPerHour),
                       bankSetupHint(result.configured),
                       {}};
  texts.rows.reserve(result.rows.size());
  for (const MonsterHerbRow& row : result.rows) texts.rows.push_back(lineOf(row));
  return texts;
}

}  // namespace

std::vector<MonsterOption> monsterOptions() {
  std::vector<MonsterOption> options;
  options.reserve(MONSTERS.size());
  // A combat level of 0 gives an empty hint instead of a level. The option points into MONSTERS
  // and does not copy the monster.
  for (const Monster& monster : MONSTERS)
    options.push_back({&monster, monster.combat == 0 ? std::string() : combatHint(monster.combat)});
  return options;
}

MonsterXpResult monsterXpResult(const Monster& monster, double killsPerHour, const FarmingSetup& farming,
                                const AllocationOptions& bankSetup) {
  MonsterXpResult result;
  // NaN, infinities and negative rates all become 0, so the yield below is computed from a finite,
  // non-negative rate.
  result.killsPerHour = std::isfinite(killsPerHour) ? std::max(0.0, killsPerHour) : 0;
  MonsterYield yield = monsterHerbYield(monster, result.killsPerHour, farming);
  result.totalSeedsPerHour = yield.totalSeeds;
  result.totalDirectHerbsPerHour = yield.totalDirect;
  result.totalHerbsPerHour = yield.totalDirect + yield.totalHerbsFromSeeds;
  result.potionXpPerHour = yield.potionXpPerHour;
  // The same herb units are valued twice, first as if all went to Mixology and then under the
  // configured bank setup, so the two figures are alternatives and not parts of a sum.
  result.mixologyXpPerHour = allAsMixologyXp(yield.herbUnits);
  result.configured = bankSetupXp(yield.herbUnits, bankSetup);
  result.rows = std::move(yield.rows);
  // Must come last: textsOf reads the totals, the configured XP and the rows that were just moved
  // out of yield.
  result.texts = textsOf(monster, result);
  return result;
}

FarmRankingPage farmRankingPage(double entryCount, double pageIndex) {
  const int count = clampInteger(entryCount, 0, 1'000'000, 0);
  FarmRankingPage page;
  // Rounds up, with at least one page. If the page size were 10, 21 entries would give (21 + 9) /
  // 10 = 3 pages, and index 2 would cover the range from 20 up to but not including 21. With no
  // entries, begin and end are both 0 and the single page is first and last at once.
  page.pageCount = std::max(1, (count + FARM_RANKING_PAGE_SIZE - 1) / FARM_RANKING_PAGE_SIZE);
  page.pageIndex = clampInteger(pageIndex, 0, page.pageCount - 1, 0);
  page.begin = std::min(count, page.pageIndex * FARM_RANKING_PAGE_SIZE);
  page.end = std::min(count, page.begin + FARM_RANKING_PAGE_SIZE);
  page.isFirst = page.pageIndex == 0;
  page.isLast = page.pageIndex == page.pageCount - 1;
  page.pageLabel = rankingPageLabel(page.pageIndex, page.pageCount);
  page.countLine = farmableMonstersLine(count);
  return page;
}

}  // namespace quillmere::herblore
