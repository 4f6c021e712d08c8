#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/herblore/allocation.h"
#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/monsters.h"

namespace quillmere::herblore {

// One row of the monster select: its name and the "cb {combat}" hint, empty
// for a combat level of 0.
struct MonsterOption {
  const Monster* monster = nullptr;
  std::string combatHint;

  static constexpr auto fields() {
    using O = MonsterOption;
    return fieldList(field<O>("id", [](const O& o) { return o.monster->id; }),
                     field<O>("name", [](const O& o) { return o.monster->name; }),
                     field<O>("combatHint", [](const O& o) { return nullWhenEmpty(o.combatHint); }));
  }
};

// One row of the per-herb breakdown as printed.
struct MonsterHerbLine {
  std::string herbId;
  std::string_view herbName;
  std::string potionNote;    // "→ Attack potion", empty without a potion
  std::string seedsPerHour;  // "—" for none
  std::string herbsPerHour;
  std::string potionXpPerHour;

  static constexpr auto fields() {
    using L = MonsterHerbLine;
    return fieldList(field("herbId", &L::herbId), field("herbName", &L::herbName),
                     field<L>("potionNote", [](const L& l) { return nullWhenEmpty(l.potionNote); }),
                     field("seedsPerHour", &L::seedsPerHour), field("herbsPerHour", &L::herbsPerHour),
                     field("potionXpPerHour", &L::potionXpPerHour));
  }
};

// Everything the Monster XP result cards print.
struct MonsterXpTexts {
  std::string_view title;
  std::string description;
  std::string herbsPerHour;
  std::string seedsPerHour;
  std::string allAsPotions;
  std::string allAsMixology;
  std::string bankSetup;
  std::string bankSetupHint;
  std::vector<MonsterHerbLine> rows;

  static constexpr auto fields() {
    using T = MonsterXpTexts;
    return fieldList(field("title", &T::title), field("description", &T::description),
                     field("herbsPerHour", &T::herbsPerHour), field("seedsPerHour", &T::seedsPerHour),
                     field("allAsPotions", &T::allAsPotions), field("allAsMixology", &T::allAsMixology),
                     field("bankSetup", &T::bankSetup), field("bankSetupHint", &T::bankSetupHint),
                     field("rows", &T::rows));
  }
};

// The selected monster at a kill rate: its yield, its three valuations and
// their printed texts.
struct MonsterXpResult {
  double killsPerHour = 0;
  std::vector<MonsterHerbRow> rows;
  double totalSeedsPerHour = 0;
  double totalDirectHerbsPerHour = 0;
  double totalHerbsPerHour = 0;
  double potionXpPerHour = 0;    // every herb into its best potion
  double mixologyXpPerHour = 0;  // every herb through Mixology, ungated
  BankSetupXp configured;
  MonsterXpTexts texts;

  static constexpr auto fields() {
    using R = MonsterXpResult;
    return fieldList(field("killsPerHour", &R::killsPerHour), field("rows", &R::rows),
                     field("totalSeedsPerHour", &R::totalSeedsPerHour),
                     field("totalDirectHerbsPerHour", &R::totalDirectHerbsPerHour),
                     field("totalHerbsPerHour", &R::totalHerbsPerHour),
                     field("potionXpPerHour", &R::potionXpPerHour),
                     field("mixologyXpPerHour", &R::mixologyXpPerHour), field("configured", &R::configured),
                     field("texts", &R::texts));
  }
};

// The shown page of the ranking: the page index clamped to the pages there
// are, the entries [begin, end) it holds and its texts.
struct FarmRankingPage {
  int pageIndex = 0;
  int pageCount = 1;
  int begin = 0;
  int end = 0;
  bool isFirst = true;
  bool isLast = true;
  std::string pageLabel;  // "1 / 23"
  std::string countLine;  // "225 farmable monsters"

  static constexpr auto fields() {
    using P = FarmRankingPage;
    return fieldList(field("pageIndex", &P::pageIndex), field("pageCount", &P::pageCount),
                     field("begin", &P::begin), field("end", &P::end), field("isFirst", &P::isFirst),
                     field("isLast", &P::isLast), field("pageLabel", &P::pageLabel),
                     field("countLine", &P::countLine));
  }
};

inline constexpr int FARM_RANKING_PAGE_SIZE = 10;

std::vector<MonsterOption> monsterOptions();

MonsterXpResult monsterXpResult(const Monster& monster, double killsPerHour, const FarmingSetup& farming,
                                const AllocationOptions& bankSetup);

// Any page index (negative, fractional, not finite) lands on a page that exists.
FarmRankingPage farmRankingPage(double entryCount, double pageIndex);

}  // namespace quillmere::herblore
