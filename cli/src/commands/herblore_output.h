#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/drops.h"
#include "quillmere/herblore/ranking.h"

namespace quillmere::cli::herblore_report {

using namespace quillmere::herblore;

// What `herblore monster` shows: the page's three figures per hour.
struct MonsterReport {
  const Monster* monster;
  double killsPerHour;
  MonsterYield yield;
  double allAsMixology;
  BankSetupXp configured;
};

void printBankXp(const ComputeResult& result, std::ostream& out);
nlohmann::json bankXpJson(const ComputeResult& result);

void printMonster(const MonsterReport& report, std::ostream& out);
nlohmann::json monsterJson(const MonsterReport& report);

void printRanking(const std::vector<FarmRankEntry>& ranking, std::size_t limit, std::ostream& out);
nlohmann::json rankingJson(const std::vector<FarmRankEntry>& ranking, std::size_t limit);

}  // namespace quillmere::cli::herblore_report
