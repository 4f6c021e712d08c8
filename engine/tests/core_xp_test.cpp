/*
 * Checks the XP table and the lookups in both directions, at known levels, outside the valid range
 * and by a round trip over all levels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "quillmere/core/xp.h"

namespace quillmere {
namespace {

TEST(CoreXp, TableCheckpoints) {
  const std::pair<int, std::int64_t> checkpoints[] = {
      {1, 0},        {2, 83},       {3, 174},      {10, 1154},     {50, 101333},   {70, 737627},
      {80, 1986068}, {90, 5346332}, {92, 6517253}, {98, 11805606}, {99, 13034431},
  };
  for (const auto& [level, xp] : checkpoints) EXPECT_EQ(experienceTable()[level], xp) << level;
}

// A part level does not count: 2.9 gives level 2's 83 XP. Below 1 and NaN give 0, above 99 gives
// level 99's XP.
TEST(CoreXp, XpForLevelFloorsAndClamps) {
  const std::pair<double, std::int64_t> cases[] = {
      {2.9, 83}, {-3, 0}, {0, 0}, {1, 0}, {150, 13034431}, {99, 13034431}, {NAN, 0},
  };
  for (const auto& [level, xp] : cases) EXPECT_EQ(xpForLevel(level), xp) << level;
}

// A level starts exactly at its table value: 82 XP is still level 1, 83 is level 2.
TEST(CoreXp, LevelForXpWalksTheTable) {
  const std::pair<double, int> cases[] = {
      {82, 1}, {83, 2}, {13034430, 98}, {13034431, 99}, {200000000, 99}, {-5, 1}, {NAN, 1}, {INFINITY, 99},
  };
  for (const auto& [xp, level] : cases) EXPECT_EQ(levelForXp(xp), level) << xp;
}

TEST(CoreXp, EveryLevelRoundTrips) {
  for (int level = 1; level <= MAX_LEVEL; ++level) {
    EXPECT_EQ(levelForXp(static_cast<double>(xpForLevel(level))), level);
    // One XP short must give the level below; level 1 starts at 0 and has none.
    if (level > 1) {
      EXPECT_EQ(levelForXp(static_cast<double>(xpForLevel(level) - 1)), level - 1);
    }
  }
  EXPECT_EQ(xpForLevel(99) - xpForLevel(92), 6517178);
}

}  // namespace
}  // namespace quillmere
