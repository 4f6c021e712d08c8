#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/fletching/data.h"
#include "quillmere/fletching/rates.h"
#include "quillmere/fletching/settings.h"

namespace quillmere::fletching {

// A figure per supply mode; the chop-during one is absent where the tree
// does not grow in the valley.
struct ValeTotemModeFigures {
  double banked = 0;
  std::optional<double> selfSufficient;

  static constexpr auto fields() {
    return fieldList(field("banked", &ValeTotemModeFigures::banked),
                     field("selfSufficient", &ValeTotemModeFigures::selfSufficient));
  }
};

// The eight figures a row shows in one supply mode; absent where nothing applies.
struct ValeTotemRowCells {
  std::optional<double> xpPerRun;
  std::optional<double> cycleSeconds;
  std::optional<double> runsPerHour;
  std::optional<double> fletchingXpPerHour;
  std::optional<double> gatherSecondsPerRun;
  std::optional<double> woodcuttingXpPerHour;
  std::optional<double> logsToTarget;
  std::optional<double> hoursToTarget;
};

// The row as printed: every figure formatted, "—" where nothing applies.
struct ValeTotemRowTexts {
  std::string requirement;     // "Fletching 20"
  std::string metricsSubLine;  // narrow screens: "11.3 runs/h · 2,038.4 xp/run"
  std::string xpPerRun;
  std::string cycle;
  std::string runsPerHour;
  std::string gatherPerRun;
  std::string fletchingXpPerHour;
  std::string woodcuttingXpPerHour;
  std::optional<std::string> woodcuttingXpPerHourSubLine;  // "Woodcutting 15" under the figure
  std::string logs;
  std::string hours;
  std::optional<std::string> fletchingLevelBadge;    // outlined, while the log cannot be carved
  std::optional<std::string> bankedOnlyBadge;        // wide screens
  std::optional<std::string> bankedOnlyNarrowBadge;  // narrow screens
  std::optional<std::string> woodcuttingLevelBadge;  // outlined, while the tree cannot be cut

  static constexpr auto fields() {
    using T = ValeTotemRowTexts;
    return fieldList(
        field("requirement", &T::requirement), field("metricsSubLine", &T::metricsSubLine),
        field("xpPerRun", &T::xpPerRun), field("cycle", &T::cycle), field("runsPerHour", &T::runsPerHour),
        field("gatherPerRun", &T::gatherPerRun), field("fletchingXpPerHour", &T::fletchingXpPerHour),
        field("woodcuttingXpPerHour", &T::woodcuttingXpPerHour),
        field("woodcuttingXpPerHourSubLine", &T::woodcuttingXpPerHourSubLine), field("logs", &T::logs),
        field("hours", &T::hours), field("fletchingLevelBadge", &T::fletchingLevelBadge),
        field("bankedOnlyBadge", &T::bankedOnlyBadge),
        field("bankedOnlyNarrowBadge", &T::bankedOnlyNarrowBadge),
        field("woodcuttingLevelBadge", &T::woodcuttingLevelBadge));
  }
};

struct ValeTotemsRow {
  ValeTotemLog totemLog;
  ValeTotemRates rates;
  ValeTotemModeFigures hoursToTarget;
  ValeTotemModeFigures logsToTarget;
  bool fletchingEligible = false;
  // How the row shows in the chosen supply mode.
  bool bankedOnly = false;         // chop-during mode, the tree does not grow in the valley
  bool woodcuttingLocked = false;  // chop-during mode, the Woodcutting level is too low
  bool dimmed = false;
  // The figures the texts print; only the texts leave the engine.
  ValeTotemRowCells cells;
  ValeTotemRowTexts texts;

  static constexpr auto fields() {
    using R = ValeTotemsRow;
    return fieldList(field("totemLog", &R::totemLog), field("rates", &R::rates),
                     field("hoursToTarget", &R::hoursToTarget), field("logsToTarget", &R::logsToTarget),
                     field("fletchingEligible", &R::fletchingEligible), field("bankedOnly", &R::bankedOnly),
                     field("woodcuttingLocked", &R::woodcuttingLocked), field("dimmed", &R::dimmed),
                     field("texts", &R::texts));
  }
};

// Everything the Vale Totems table shows, from one settings record. The rows
// hold both modes' rates; the cells, texts and notes are the chosen mode's.
struct ValeTotemsPlan {
  std::vector<ValeTotemsRow> rows;
  std::string supplyMode;  // "banked" or "selfSufficient"
  bool selfSufficient = false;
  int currentLevel = 1;
  int targetLevel = FLETCHING_TARGET_LEVEL_DEFAULT;
  bool targetReached = false;
  std::string runShapeChipLabel;
  std::vector<std::string> chipLabels;
  std::optional<std::string> axeChipLabel;  // chop-during mode only
  std::optional<std::string> selfSufficientNote;
  std::optional<std::string> targetReachedBanner;
  std::optional<std::string> fletchingRequirementBanner;
  std::vector<std::string> footnotes;

  static constexpr auto fields() {
    using P = ValeTotemsPlan;
    return fieldList(field("rows", &P::rows), field("supplyMode", &P::supplyMode),
                     field("selfSufficient", &P::selfSufficient), field("currentLevel", &P::currentLevel),
                     field("targetLevel", &P::targetLevel), field("targetReached", &P::targetReached),
                     field("runShapeChipLabel", &P::runShapeChipLabel), field("chipLabels", &P::chipLabels),
                     field("axeChipLabel", &P::axeChipLabel),
                     field("selfSufficientNote", &P::selfSufficientNote),
                     field("targetReachedBanner", &P::targetReachedBanner),
                     field("fletchingRequirementBanner", &P::fletchingRequirementBanner),
                     field("footnotes", &P::footnotes));
  }
};

ValeTotemRowCells valeTotemRowCellValues(const ValeTotemsRow& row, std::string_view supplyMode);

// "11.3 runs/h · 2,038.4 xp/run", or "— runs/h · — xp/run" when either is absent.
std::string valeTotemRowMetricsSubLineLabel(const ValeTotemRowCells& cells);

ValeTotemsPlan calculateValeTotemsPlan(const FletchingSettings& settings);

}  // namespace quillmere::fletching
