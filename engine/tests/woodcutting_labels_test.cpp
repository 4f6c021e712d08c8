/*
 * Pins the exact wording of the woodcutting labels: axe chip and fallback note, axe option labels,
 * modifier chips, banners and the hours format. The tests build settings through one helper,
 * change the few fields they need and compare the returned text in full, so a changed phrase or a
 * shifted threshold fails here. Notes and banners with nothing to say come back as nullopt, and
 * the tests check both sides of each level threshold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "quillmere/woodcutting/labels.h"
#include "quillmere/woodcutting/settings.h"

namespace quillmere::woodcutting {
namespace {

// Fields other than level and axe keep their defaults, so the tests below start inside the guild
// with a target above 60.
WoodcuttingSettings atLevel(double level, std::string axe = "dragon") {
  WoodcuttingSettings settings;
  settings.currentLevel = level;
  settings.axe = std::move(axe);
  return settings;
}

TEST(WoodcuttingLabels, AxeTexts) {
  // The infernal rows use an id the axe table lacks. It is treated as dragon, so level 99 shows
  // the dragon axe and level 50 the rune axe, with no "needs" hint in the chip and no note.
  const struct {
    double level;
    const char* axe;
    const char* chip;
    std::optional<std::string> note;
  } cases[] = {
      {60, "dragon", "Woodcutting 60 \u00b7 rune axe (dragon needs 61)",
       "Dragon axe needs Woodcutting 61; using the rune axe until then."},
      {70, "crystal", "Woodcutting 70 \u00b7 dragon axe (crystal needs 71)",
       "Crystal axe needs Woodcutting 71; using the dragon axe until then."},
      {71, "crystal", "Woodcutting 71 \u00b7 crystal axe", std::nullopt},
      {5, "dragon", "Woodcutting 5 \u00b7 iron axe (dragon needs 61)",
       "Dragon axe needs Woodcutting 61; using the iron axe until then."},
      {1, "bronze", "Woodcutting 1 \u00b7 bronze axe", std::nullopt},
      {99, "infernal", "Woodcutting 99 \u00b7 dragon axe", std::nullopt},
      {50, "infernal", "Woodcutting 50 \u00b7 rune axe", std::nullopt},
  };
  for (const auto& c : cases) {
    const WoodcuttingSettings settings = atLevel(c.level, c.axe);
    EXPECT_EQ(effectiveAxeChipLabel(settings), c.chip);
    EXPECT_EQ(axeFallbackNote(settings), c.note) << c.level << " " << c.axe;
  }
  EXPECT_EQ(woodcuttingAxeOptionLabel(*findWoodcuttingAxe("rune")), "Rune axe (Woodcutting 41)");
  EXPECT_EQ(woodcuttingAxeOptionLabel(*findWoodcuttingAxe("crystal")),
            "Crystal axe (Woodcutting 71), needs Song of the Elves + 50 Agility");
}

TEST(WoodcuttingLabels, ChipsAndBanners) {
  WoodcuttingSettings settings = atLevel(60);
  EXPECT_EQ(woodcuttingModifierChipLabels(settings), std::vector<std::string>{"+7 in the guild"});
  // With every modifier on, the order would be outfit, rations, guild; leaving the guild drops
  // only the last chip.
  settings.lumberjackOutfit = settings.fellingAxeRations = true;
  settings.inGuild = false;
  EXPECT_EQ(woodcuttingModifierChipLabels(settings),
            (std::vector<std::string>{"lumberjack outfit: on", "felling axe + rations: on"}));

  EXPECT_EQ(targetReachedBanner(atLevel(60)), std::nullopt);
  WoodcuttingSettings reached = atLevel(80);
  reached.targetLevel = 75;
  EXPECT_EQ(
      targetReachedBanner(reached),
      "You're already there: level 80 meets a target of 75. The per-hour columns still apply; raise the "
      "target in Settings \u2192 Levels & target to plan a push.");

  // Level 15 is the first without the banner and 14 the last with it.
  EXPECT_EQ(minimumTreeLevelBanner(atLevel(15)), std::nullopt);
  EXPECT_EQ(
      minimumTreeLevelBanner(atLevel(14)),
      "Everything here unlocks at Woodcutting 15+. Levels 1 to 15 take minutes on any regular tree near a "
      "bank.");

  EXPECT_EQ(guildRequirementBanner(atLevel(60)), std::nullopt);
  EXPECT_EQ(guildRequirementBanner(atLevel(59)),
            "The Woodcutting Guild needs 60 Woodcutting (boostable). Every number below is live, so you can "
            "already see what each tree will pay once you get in.");
  WoodcuttingSettings outside = atLevel(59);
  // Level 59 raises the banner only for a player who is in the guild.
  outside.inGuild = false;
  EXPECT_EQ(guildRequirementBanner(outside), std::nullopt);
}

TEST(WoodcuttingLabels, FormatHoursKeepsOneDecimal) {
  // 2.04 rounds to 2.0 and loses its trailing zero, while 1234.56 also gains a thousands
  // separator.
  const std::pair<double, const char*> cases[] = {
      {226.86, "226.9"}, {3.3333, "3.3"}, {2.04, "2"}, {1234.56, "1,234.6"}, {0, "0"},
  };
  for (const auto& [hours, text] : cases) EXPECT_EQ(formatHours(hours), text);
}

}  // namespace
}  // namespace quillmere::woodcutting
