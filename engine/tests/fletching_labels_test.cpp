/*
 * Checks the exact wording of the fletching labels: the axe chip and its fallback note, the run
 * and knife texts, the decoration line and the printed figures. Whole strings are compared, so a
 * change of wording, of an axe requirement or of a run time shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "quillmere/fletching/labels.h"

namespace quillmere::fletching {
namespace {

// The chip and the note read the tool's own Woodcutting level, never the
// Fletching level.
TEST(FletchingLabels, AxeTextsUseTheToolsWoodcuttingLevel) {
  // The requirement itself is enough: crystal at 70 falls back to dragon, at 71 it is used. An
  // empty note means that no fallback is mentioned. The unknown axe "infernal" reads as dragon
  // without a note, and a NaN level reads as 75.
  const struct {
    double woodcuttingLevel;
    const char* axe;
    const char* chip;
    std::optional<std::string> note;
  } cases[] = {
      {60, "dragon", "Woodcutting 60 \u00b7 rune axe (dragon needs 61)",
       "Dragon axe needs Woodcutting 61 \u2014 using the rune axe until then."},
      {70, "crystal", "Woodcutting 70 \u00b7 dragon axe (crystal needs 71)",
       "Crystal axe needs Woodcutting 71 \u2014 using the dragon axe until then."},
      {71, "crystal", "Woodcutting 71 \u00b7 crystal axe", std::nullopt},
      {5, "dragon", "Woodcutting 5 \u00b7 iron axe (dragon needs 61)",
       "Dragon axe needs Woodcutting 61 \u2014 using the iron axe until then."},
      {1, "bronze", "Woodcutting 1 \u00b7 bronze axe", std::nullopt},
      {99, "infernal", "Woodcutting 99 \u00b7 dragon axe", std::nullopt},
      {NAN, "dragon", "Woodcutting 75 \u00b7 dragon axe", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.woodcuttingLevel << " " << c.axe);
    FletchingSettings settings;
    // Level 99 would satisfy every axe here, so a label that read the Fletching level by mistake
    // would show no fallback and fail the cases at 60, 70 and 5.
    settings.currentLevel = 99;
    settings.woodcuttingLevel = c.woodcuttingLevel;
    settings.axe = c.axe;
    EXPECT_EQ(effectiveAxeChipLabel(settings), c.chip);
    EXPECT_EQ(axeFallbackNote(settings), c.note);
  }
  EXPECT_EQ(woodcuttingAxeOptionLabel(*woodcutting::findWoodcuttingAxe("rune")), "Rune axe (Woodcutting 41)");
  EXPECT_EQ(woodcuttingAxeOptionLabel(*woodcutting::findWoodcuttingAxe("crystal")),
            "Crystal axe (Woodcutting 71) \u2014 needs Song of the Elves + 50 Agility");
}

// Both shapes use 5 logs per totem, 8 × 5 = 40 and 5 × 5 = 25, and the knife takes the same 20 s
// off either run.
TEST(FletchingLabels, RunTexts) {
  EXPECT_EQ(runShapeChipLabel(true), "full run: 8 totems \u00b7 40 logs");
  EXPECT_EQ(runShapeChipLabel(false), "partial run: 5 totems \u00b7 25 logs");
  EXPECT_EQ(knifeRunSecondsLabel(true), "the full run drops 270 s \u2192 250 s");
  EXPECT_EQ(knifeRunSecondsLabel(false), "the partial run drops 180 s \u2192 160 s");
  EXPECT_EQ(
      fletchingKnifeFootnote(false),
      "Fletching knife: the partial run drops 180 s \u2192 160 s. It speeds the fletching actions in both "
      "modes; chopping speed never changes.");
}

TEST(FletchingLabels, DecorationBasisLine) {
  const std::string clause =
      "modeled as 4 \u00d7 the wood's shortbow (u) per totem (hiking staff for redwood); longbows give "
      "slightly more XP at +5 levels \u2014 not modeled.";
  // Chop-during mode gives the same line whether the toggle is on or off, as decorations are
  // mandatory there. In banked mode the toggle changes the opening words, and an unknown mode with
  // decorations on reads like banked.
  const struct {
    const char* mode;
    bool decorations;
    std::string line;
  } cases[] = {
      {"selfSufficient", false, "Decorations are mandatory in chop-during mode \u2014 " + clause},
      {"selfSufficient", true, "Decorations are mandatory in chop-during mode \u2014 " + clause},
      {"banked", true, "Decorations fletched en route are " + clause},
      {"banked", false,
       "Decorations arrive pre-fletched from the bank (no decoration XP counted); toggled on they are " +
           clause},
      {"unknown", true, "Decorations fletched en route are " + clause},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decorationBasisLine(c.mode, c.decorations), c.line) << c.mode << " " << c.decorations;
  }
}

// Each value goes through both formatters as it is, with no conversion between seconds and hours:
// 1563.47 prints as "1,563 s" and as "1,563.5". Halves go up, so 0.5 is "1 s", and only the
// seconds carry a unit.
TEST(FletchingLabels, FiguresPrintInWholeSecondsAndTenthsOfHours) {
  const struct {
    double value;
    const char* seconds;
    const char* hours;
  } cases[] = {
      {320, "320 s", "320"}, {426.54, "427 s", "426.5"}, {1563.47, "1,563 s", "1,563.5"}, {0.5, "1 s", "0.5"},
      {0, "0 s", "0"},       {232.94, "233 s", "232.9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatSeconds(c.value), c.seconds);
    EXPECT_EQ(formatHours(c.value), c.hours);
  }
}

}  // namespace
}  // namespace quillmere::fletching
