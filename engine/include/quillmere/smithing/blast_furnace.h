/*
 * Models smelting one type of bar at the Blast Furnace, first as hourly rates and then as a plan
 * of ores, hours and gp for reaching a target level. A BlastFurnaceBar row and the player's
 * options go into computeBlastFurnaceRates; computeBlastFurnacePlan takes the same two with a
 * starting experience and a goal, and its result carries a set of rates beside the totals. Both
 * result types list their members in fields() under the members' own names, so renaming a member
 * and renaming its key are separate edits.
 */
#pragma once

#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"
#include "quillmere/smithing/blast_furnace_data.h"

namespace quillmere::smithing {

// Flags count only when true; the level decides whether the foreman is paid.
struct BlastFurnaceOptions {
  // A double here but an int in BlastFurnaceRates, so a fractional percentage cannot reach the
  // result unchanged.
  double penaltyPercent = DEFAULT_PENALTY;
  bool coalBag = false;
  bool gauntlets = false;
  bool charos = false;
  // The default of 1 lies below FOREMAN_FREE_LEVEL (60), so options left as they are describe a
  // player who still pays the foreman.
  double currentLevelForForeman = 1;
};

// Unrounded except `barsPerHour`, a whole number of bars.
struct BlastFurnaceRates {
  int penaltyPercent = DEFAULT_PENALTY;
  double effectiveBuyRate = 0;    // ores per hour
  double effectiveSmeltRate = 0;  // bars per hour
  double oresPerBar = 0;
  double xpPerBar = 0;
  double barsPerHour = 0;
  double xpPerHour = 0;
  double oreGpPerBar = 0;
  double oreGpPerHour = 0;
  double buyShare = 0;  // shares of an hour, summing to 1
  double smeltShare = 0;

  static constexpr auto fields() {
    return fieldList(
        field("penaltyPercent", &BlastFurnaceRates::penaltyPercent),
        field("effectiveBuyRate", &BlastFurnaceRates::effectiveBuyRate),
        field("effectiveSmeltRate", &BlastFurnaceRates::effectiveSmeltRate),
        field("oresPerBar", &BlastFurnaceRates::oresPerBar), field("xpPerBar", &BlastFurnaceRates::xpPerBar),
        field("barsPerHour", &BlastFurnaceRates::barsPerHour),
        field("xpPerHour", &BlastFurnaceRates::xpPerHour),
        field("oreGpPerBar", &BlastFurnaceRates::oreGpPerBar),
        field("oreGpPerHour", &BlastFurnaceRates::oreGpPerHour),
        field("buyShare", &BlastFurnaceRates::buyShare), field("smeltShare", &BlastFurnaceRates::smeltShare));
  }
};

struct BlastFurnaceOreCount {
  // Both texts are views, so what they point at must outlive the plan; the ids and names in the
  // constexpr ore tables do, being string literals.
  std::string_view oreId;
  std::string_view name;
  double count = 0;
  double gp = 0;

  static constexpr auto fields() {
    return fieldList(field("oreId", &BlastFurnaceOreCount::oreId), field("name", &BlastFurnaceOreCount::name),
                     field("count", &BlastFurnaceOreCount::count), field("gp", &BlastFurnaceOreCount::gp));
  }
};

struct BlastFurnacePlan {
  BlastFurnaceRates rates;
  double neededXp = 0;
  double bars = 0;  // including the final partial bar
  std::vector<BlastFurnaceOreCount> ores;
  double oreGp = 0;
  double hours = 0;
  double cofferGp = 0;
  // The 60 here and in the field key is FOREMAN_FREE_LEVEL written out; changing that constant
  // does not rename either.
  double hoursBelow60 = 0;  // the stretch of the way that pays the foreman
  double foremanGp = 0;
  double totalGp = 0;

  static constexpr auto fields() {
    return fieldList(field("rates", &BlastFurnacePlan::rates), field("neededXp", &BlastFurnacePlan::neededXp),
                     field("bars", &BlastFurnacePlan::bars), field("ores", &BlastFurnacePlan::ores),
                     field("oreGp", &BlastFurnacePlan::oreGp), field("hours", &BlastFurnacePlan::hours),
                     field("cofferGp", &BlastFurnacePlan::cofferGp),
                     field("hoursBelow60", &BlastFurnacePlan::hoursBelow60),
                     field("foremanGp", &BlastFurnacePlan::foremanGp),
                     field("totalGp", &BlastFurnacePlan::totalGp));
  }
};

BlastFurnaceRates computeBlastFurnaceRates(const BlastFurnaceBar& bar, const BlastFurnaceOptions& options);

// The start is given as experience and the goal as a level. The foreman's level comes separately
// through options, so the caller has to supply both for the same player.
BlastFurnacePlan computeBlastFurnacePlan(const BlastFurnaceBar& bar, const BlastFurnaceOptions& options,
                                         double currentExperience, double targetLevel);

}  // namespace quillmere::smithing
