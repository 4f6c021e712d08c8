#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "quillmere/fletching/xp_rate_chart.h"

namespace quillmere::fletching {
namespace {

struct Expected {
  std::string_view logId;
  double banked;
  std::optional<double> selfSufficient;
};

void expectLogs(const ValeTotemsChart& chart, const std::vector<Expected>& expected, const char* name) {
  ASSERT_EQ(chart.logs.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ValeTotemsChartLog& log = chart.logs[i];
    EXPECT_EQ(log.logId, expected[i].logId) << name;
    EXPECT_NEAR(log.fletchingXpPerHour.banked, expected[i].banked, 0.005) << name << " " << log.logId;
    ASSERT_EQ(log.fletchingXpPerHour.selfSufficient.has_value(), expected[i].selfSufficient.has_value())
        << name << " " << log.logId;
    if (expected[i].selfSufficient) {
      EXPECT_NEAR(*log.fletchingXpPerHour.selfSufficient, *expected[i].selfSufficient, 0.005)
          << name << " " << log.logId;
    }
  }
}

// Banked: 11.25 runs an hour of 8 totems. Chop-during at Woodcutting 75 with
// the dragon axe: the run's 40 logs chopped at 1500 × chance an hour, then
// 270 s of carving, decorations always included. Redwood has no valley trees.
TEST(ValeTotemsChart, DefaultsInBothModes) {
  const std::vector<Expected> expected = {
      {"oak", 22932, 25243.28},  {"willow", 57096, 51828.99}, {"maple", 90648, 59831.43},
      {"yew", 147168, 62041.79}, {"magic", 279324, 63307.65}, {"redwood", 340848, std::nullopt},
  };
  expectLogs(calculateValeTotemsChart({}), expected, "defaults");
  EXPECT_EQ(calculateValeTotemsChart({}).logs[5].logName, "Redwood logs");
  EXPECT_EQ(calculateValeTotemsChart({}).logs[5].treeName, "Redwood");

  // The chart compares the modes, so the chosen one changes nothing in it.
  FletchingSettings chopping;
  chopping.supplyMode = "selfSufficient";
  expectLogs(calculateValeTotemsChart(chopping), expected, "chop-during chosen");
}

TEST(ValeTotemsChart, FollowsTheRunAndWoodcuttingSettings) {
  // With the knife a banked full run takes 250 + 50 s: 12 runs an hour.
  FletchingSettings knife;
  knife.fletchingKnife = true;
  EXPECT_DOUBLE_EQ(calculateValeTotemsChart(knife).logs[0].fletchingXpPerHour.banked, 12 * 2038.4);

  // Yew at Woodcutting 99 with the dragon axe: 48/256 → 281.25 logs an hour,
  // 512 s to chop 40 logs, a 782 s cycle of 8 × (1635.2 + 4 × 67.5) XP.
  FletchingSettings woodcutter;
  woodcutter.woodcuttingLevel = 99;
  EXPECT_NEAR(*calculateValeTotemsChart(woodcutter).logs[3].fletchingXpPerHour.selfSufficient,
              3600.0 / 782 * 15241.6, 1e-9);

  // Decorations en route add to the banked figure only.
  FletchingSettings decorations;
  decorations.fletchDecorations = true;
  const ValeTotemsChart decorated = calculateValeTotemsChart(decorations);
  EXPECT_NEAR(decorated.logs[0].fletchingXpPerHour.banked, 11.25 * 2566.4, 1e-9);
  EXPECT_EQ(decorated.logs[0].fletchingXpPerHour.selfSufficient,
            calculateValeTotemsChart({}).logs[0].fletchingXpPerHour.selfSufficient);
}

}  // namespace
}  // namespace quillmere::fletching
