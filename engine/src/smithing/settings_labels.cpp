/*
 * Builds the note on how foundry hours are counted, quoting the seconds per visit after clamping.
 */
#include "quillmere/smithing/settings_labels.h"

namespace quillmere::smithing {

std::string foundryHoursNote(double secondsPerVisit) {
  return "Hours = minigame time at base rates (" + std::string(UNIFORM_FOOTNOTE) + ") + shopping time at " +
         std::to_string(clampSecondsPerVisit(secondsPerVisit)) + "s per world visit.";
}

}  // namespace quillmere::smithing
