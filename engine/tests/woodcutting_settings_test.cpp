/*
 * Checks how the player's level is derived from the settings and when a target counts as reached.
 * The level comes from the stored XP only when XP mode is on and the XP is a finite number;
 * otherwise the typed level is used, limited to 99. The target check builds on the same derived
 * level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "quillmere/woodcutting/settings.h"

namespace quillmere::woodcutting {
namespace {

WoodcuttingSettings atLevel(double level, std::string axe = "dragon") {
  WoodcuttingSettings settings;
  settings.currentLevel = level;
  settings.axe = std::move(axe);
  return settings;
}

TEST(WoodcuttingSettings, CurrentLevelFollowsTheMode) {
  const struct {
    const char* what;
    double level;
    std::optional<double> xp;
    bool xpMode;
    int expected;
  } cases[] = {
      {"level mode ignores a stored XP", 60, 13034431, false, 60},
      {"XP mode without an XP uses the level", 60, std::nullopt, true, 60},
      {"XP mode with an XP", 60, 737627, true, 70},
      {"one XP short of 70", 60, 737626, true, 69},
      {"XP beyond 200M clamps", 1, 1e12, true, 99},
      {"negative XP is 0", 60, -5, true, 1},
      {"a non-finite XP is no XP", 42, NAN, true, 42},
      {"level above 99", 150, std::nullopt, false, 99},
      {"an unreadable level is the default 60", NAN, std::nullopt, false, 60},
  };
  for (const auto& c : cases) {
    WoodcuttingSettings settings = atLevel(c.level);
    settings.currentXp = c.xp;
    settings.xpMode = c.xpMode;
    EXPECT_EQ(currentWoodcuttingLevel(settings), c.expected) << c.what;
  }
}

TEST(WoodcuttingSettings, TargetReached) {
  WoodcuttingSettings settings = atLevel(60);
  // Reaching the target exactly is enough.
  settings.targetLevel = 60;
  EXPECT_TRUE(targetReached(settings));
  settings.targetLevel = 61;
  EXPECT_FALSE(targetReached(settings));
  settings.xpMode = true;
  // The typed level is still 60, so only the XP can satisfy the target of 61.
  settings.currentXp = 302288;  // level 61 exactly
  EXPECT_TRUE(targetReached(settings));
}

}  // namespace
}  // namespace quillmere::woodcutting
