/*
 * Converts between levels and experience through one table, built on first use and shared by both
 * lookups.
 */
#include "quillmere/core/xp.h"

#include <cmath>

namespace quillmere {
namespace {

ExperienceTable buildExperienceTable() {
  ExperienceTable table{};
  std::int64_t sum = 0;
  for (int level = 2; level <= MAX_LEVEL; ++level) {
    const int i = level - 1;
    sum += static_cast<std::int64_t>(std::floor(i + 300.0 * std::pow(2.0, i / 7.0)));
    // The running sum stays undivided: level 2 stores 332 / 4 = 83 and level 3 stores 699 / 4 =
    // 174.
    table[level] = sum / 4;
  }
  return table;
}

}  // namespace

const ExperienceTable& experienceTable() {
  static const ExperienceTable table = buildExperienceTable();
  return table;
}

std::int64_t xpForLevel(double level) {
  if (std::isnan(level) || level < 1) return 0;
  if (level >= MAX_LEVEL) return experienceTable()[MAX_LEVEL];
  return experienceTable()[static_cast<int>(std::floor(level))];
}

int levelForXp(double xp) {
  const ExperienceTable& table = experienceTable();
  // NaN, or XP below the level 2 entry, fails the first comparison and gives level 1.
  int level = 1;
  while (level < MAX_LEVEL && static_cast<double>(table[level + 1]) <= xp) ++level;
  return level;
}

}  // namespace quillmere
