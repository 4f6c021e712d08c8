#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "quillmere/core/format.h"
#include "quillmere/fletching/about.h"
#include "quillmere/fletching/labels.h"
#include "quillmere/fletching/rates.h"

namespace quillmere::fletching {
namespace {

const ValeTotemLog& totemLog(std::string_view id) { return *findValeTotemLog(id); }

bool says(std::string_view text, const std::string& phrase) {
  return text.find(phrase) != std::string_view::npos;
}

std::string roundedThousands(double value) { return formatNumber(std::round(value / 1000) * 1000, 0); }

// How much the knife adds to the runs per hour of one run shape.
double knifeGain(const ValeTotemLog& log, double woodcuttingLevel, std::string_view axe, bool chopping) {
  ValeTotemRateOptions options{.woodcuttingLevel = woodcuttingLevel, .axe = std::string(axe)};
  const ValeTotemRates without = computeValeTotemRates(log, options);
  options.fletchingKnife = true;
  const ValeTotemRates with = computeValeTotemRates(log, options);
  if (!chopping) return with.banked.runsPerHour / without.banked.runsPerHour - 1;
  return with.selfSufficient->runsPerHour / without.selfSufficient->runsPerHour - 1;
}

// The largest full-run gain while chopping, over every level that can cut the tree and every axe.
double largestChoppingGain(const ValeTotemLog& log) {
  double largest = 0;
  for (int level = log.woodcuttingLevel; level <= 99; ++level) {
    for (std::string_view axe : woodcutting::WOODCUTTING_AXE_IDS) {
      largest = std::max(largest, knifeGain(log, level, axe, true));
    }
  }
  return largest;
}

TEST(FletchingValeTotemsAbout, QuotedFiguresAreTheModels) {
  const std::string_view runModel = VALE_TOTEMS_RUN_MODEL_PARAGRAPHS[0];
  const double oak = computeValeTotemRates(totemLog("oak"), {}).banked.fletchingXpPerHour;
  const double redwood = computeValeTotemRates(totemLog("redwood"), {}).banked.fletchingXpPerHour;
  EXPECT_TRUE(says(runModel, "about " + roundedThousands(oak) + " XP per hour on oak"));
  EXPECT_TRUE(says(runModel, "about " + roundedThousands(redwood) + " on redwood"));

  const auto yew = computeValeTotemRates(totemLog("yew"), {.woodcuttingLevel = 99, .axe = "dragon"});
  EXPECT_TRUE(says(VALE_TOTEMS_RUN_MODEL_PARAGRAPHS[1],
                   "level 99 chops about " + formatNumber(yew.selfSufficient->chopRatePerHour, 0) + " logs"));
}

// The answer's claims, held against the model: a full run is 20 s shorter,
// which is several percent more runs per hour in both modes (at best).
TEST(FletchingValeTotemsAbout, TheKnifeAnswerHoldsInBothModes) {
  EXPECT_TRUE(says(VALE_TOTEMS_FAQ[1].answer, "The 20 seconds saved per run"));
  const ValeTotemRunRates banked = computeValeTotemRates(totemLog("oak"), {}).banked;
  const ValeTotemRunRates knife = computeValeTotemRates(totemLog("oak"), {.fletchingKnife = true}).banked;
  EXPECT_DOUBLE_EQ(banked.cycleSeconds - knife.cycleSeconds, 20);
  EXPECT_GT(knifeGain(totemLog("oak"), 75, "dragon", false), 0.02);
  EXPECT_GT(largestChoppingGain(totemLog("oak")), 0.02);
}

}  // namespace
}  // namespace quillmere::fletching
