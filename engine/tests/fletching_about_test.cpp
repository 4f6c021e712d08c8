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

TEST(FletchingValeTotemsAbout, TheKnifeAnswerIsTheModels) {
  const std::string_view answer = VALE_TOTEMS_FAQ[1].answer;
  const ValeTotemRunRates banked = computeValeTotemRates(totemLog("oak"), {}).banked;
  const ValeTotemRunRates knife = computeValeTotemRates(totemLog("oak"), {.fletchingKnife = true}).banked;
  EXPECT_TRUE(says(answer, "shorten the " + formatSeconds(banked.cycleSeconds) + " cycle to " +
                               formatSeconds(knife.cycleSeconds)));

  const double bankedGain = knifeGain(totemLog("oak"), 75, "dragon", false);
  EXPECT_TRUE(says(answer, "about " + formatNumber(bankedGain * 100, 0) + "% more runs per hour"));
  EXPECT_TRUE(says(
      answer, "at most about " + formatNumber(largestChoppingGain(totemLog("oak")) * 100, 0) + "% on oak"));
  EXPECT_LT(largestChoppingGain(totemLog("magic")), 0.02);
  EXPECT_TRUE(says(answer, "under 2% on magic"));
}

}  // namespace
}  // namespace quillmere::fletching
