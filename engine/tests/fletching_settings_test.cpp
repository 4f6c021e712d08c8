/*
 * Checks how a FletchingSettings object becomes the level that counts, the target check, the
 * supply mode and the texts of the settings dialog. Each test starts from the default object,
 * changes a few fields and passes it to free functions, so no state passes between tests. Later
 * steps in a test keep the fields set earlier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "quillmere/fletching/settings.h"
#include "quillmere/fletching/settings_dialog.h"

namespace quillmere::fletching {
namespace {

TEST(FletchingSettings, CurrentLevelFollowsTheMode) {
  const struct {
    const char* what;
    double level;
    std::optional<double> xp;
    bool xpMode;
    int expected;
  } cases[] = {
      {"the default", FLETCHING_LEVEL_DEFAULT, std::nullopt, false, 20},
      {"level mode ignores a stored XP", 20, 13034431, false, 20},
      {"XP mode without an XP uses the level", 45, std::nullopt, true, 45},
      {"XP mode with an XP", 20, 737627, true, 70},
      {"one XP short of 70", 20, 737626, true, 69},
      {"XP beyond 200M clamps", 1, 1e12, true, 99},
      {"negative XP is 0", 20, -5, true, 1},
      {"a non-finite XP is no XP", 42, NAN, true, 42},
      {"level above 99", 150, std::nullopt, false, 99},
      {"an unreadable level is the default 20", NAN, std::nullopt, false, 20},
  };
  // A fresh object per case keeps one case's XP or mode out of the next, and streaming c.what
  // names the case that failed. The pair 737,627 and 737,626 pins the edge where level 70 begins.
  for (const auto& c : cases) {
    FletchingSettings settings;
    settings.currentLevel = c.level;
    settings.currentXp = c.xp;
    settings.xpMode = c.xpMode;
    EXPECT_EQ(currentFletchingLevel(settings), c.expected) << c.what;
  }
}

TEST(FletchingSettings, TargetAndSupplyMode) {
  FletchingSettings settings;
  settings.currentLevel = 90;
  EXPECT_TRUE(targetReached(settings));  // the default target is 90
  settings.targetLevel = 91.9;
  EXPECT_FALSE(targetReached(settings));
  // A target that is not a number falls back to the default 90 instead of making each comparison
  // false.
  settings.targetLevel = NAN;
  EXPECT_EQ(fletchingTargetLevel(settings), 90);

  EXPECT_EQ(valeTotemsSupplyMode("selfSufficient"), "selfSufficient");
  EXPECT_EQ(valeTotemsSupplyMode("banked"), "banked");
  // The match is case-sensitive, so another capitalisation falls back to banked.
  EXPECT_EQ(valeTotemsSupplyMode("SelfSufficient"), "banked");
  EXPECT_EQ(valeTotemsSupplyMode(""), "banked");
}

TEST(FletchingSettingsDialog, FollowsTheSupplyMode) {
  FletchingSettings settings;
  const FletchingSettingsDialog banked = fletchingSettingsDialog(settings);
  EXPECT_EQ(banked.fletchingKnifeHint,
            "Speeds the fletching actions only: the full run drops 270 s \u2192 250 s. Chopping speed never "
            "changes.");
  EXPECT_EQ(banked.fletchDecorationsHint, FLETCH_DECORATIONS_BANKED_HINT);
  EXPECT_FALSE(banked.fletchDecorationsLocked);
  EXPECT_TRUE(banked.woodcuttingDimmed);
  EXPECT_EQ(banked.chopDuringOnlyLine, "Used in chop-during mode only.");
  EXPECT_EQ(banked.axeFallbackNote, std::nullopt);  // Woodcutting 75 wields the dragon axe
  // No XP is stored here, so the dialog shows the XP at which level 20 starts.
  EXPECT_EQ(banked.shownXp, 4470);
  EXPECT_EQ(banked.shownXpLevelLabel, "= level 20");

  settings.supplyMode = "selfSufficient";
  settings.logBasket = false;
  // One level below the 61 that the dragon axe needs, which brings up the fallback note.
  settings.woodcuttingLevel = 60;
  settings.currentXp = 737627;  // shown even before XP mode is switched on
  const FletchingSettingsDialog self = fletchingSettingsDialog(settings);
  EXPECT_EQ(
      self.fletchingKnifeHint,
      "Speeds the fletching actions only: the partial run drops 180 s \u2192 160 s. Chopping speed never "
      "changes.");
  EXPECT_EQ(self.fletchDecorationsHint, "Decorations are always included in chop-during mode.");
  EXPECT_TRUE(self.fletchDecorationsLocked);
  EXPECT_FALSE(self.woodcuttingDimmed);
  EXPECT_EQ(self.chopDuringOnlyLine, std::nullopt);
  EXPECT_EQ(self.axeFallbackNote, "Dragon axe needs Woodcutting 61 \u2014 using the rune axe until then.");
  EXPECT_EQ(self.shownXp, 737627);
  EXPECT_EQ(self.shownXpLevelLabel, "= level 70");
}

}  // namespace
}  // namespace quillmere::fletching
