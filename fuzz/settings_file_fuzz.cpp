// A settings file given to the CLI's --settings: any text is read or
// refused, and whatever a file holds revives into settings in range.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quillmere/core/settings_file.h"
#include "quillmere/core/xp.h"
#include "quillmere/fletching/stored_settings.h"
#include "quillmere/herblore/stored_settings.h"
#include "quillmere/smithing/stored_settings.h"
#include "quillmere/woodcutting/stored_settings.h"

namespace {

// Both bounds are inclusive. A NaN fails both comparisons, so it counts as out of range.
bool isLevel(double level) { return level >= quillmere::MIN_LEVEL && level <= quillmere::MAX_LEVEL; }

// An absent XP is valid; a present one must lie in 0..XP_INPUT_MAX, which NaN does not.
bool isXp(const std::optional<double>& xp) { return !xp || (*xp >= 0 && *xp <= quillmere::XP_INPUT_MAX); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmere;
  // Entries and problem text must exclude each other: entries together with a problem, or neither
  // of them, trips the trap below.
  const SettingsFileReading reading =
      readSettingsFile(std::string_view(reinterpret_cast<const char*>(data), size));
  // A file is read without a problem, or refused with one.
  if (reading.entries.has_value() != reading.problem.empty()) __builtin_trap();
  // Refused text is an accepted outcome and leaves nothing to revive.
  if (!reading.entries) return 0;
  const StoredEntries& entries = *reading.entries;

  // All five readers take the same entries, whichever areas the file mentions. No try block
  // surrounds them, so an exception from a reader ends the run as a failure too.
  const woodcutting::WoodcuttingSettings woodcutting = woodcutting::storedWoodcuttingSettings(entries);
  const fletching::FletchingSettings fletching = fletching::storedFletchingSettings(entries);
  const smithing::SmithingSettings smithing = smithing::storedSmithingSettings(entries);
  const herblore::HerbloreSettings herblore = herblore::storedHerbloreSettings(entries);
  const herblore::StoredMonsterSettings monster = herblore::storedMonsterSettings(entries);
  // One failed term makes the whole result false. The unlocks are checked by count alone: a list
  // longer than UNLOCK_IDS would have to hold a repeated or unknown id. A new bounded setting
  // needs its own term here to be covered.
  const bool inRange =
      isLevel(woodcutting.currentLevel) && isLevel(woodcutting.targetLevel) && isXp(woodcutting.currentXp) &&
      woodcutting.gatherQuantity >= woodcutting::GATHER_QUANTITY_MIN &&
      woodcutting.gatherQuantity <= woodcutting::GATHER_QUANTITY_MAX && isLevel(fletching.currentLevel) &&
      isLevel(fletching.woodcuttingLevel) && isXp(fletching.currentXp) && isLevel(smithing.currentLevel) &&
      isXp(smithing.currentXp) && smithing.unlocks.size() <= smithing::UNLOCK_IDS.size() &&
      smithing.mistakes >= 0 && smithing.mistakes <= smithing::MISTAKES_MAX &&
      isLevel(herblore.farmingLevel) && isLevel(herblore.herbloreLevel) && monster.killsPerHour >= 0 &&
      monster.killsPerHour <= herblore::KILLS_PER_HOUR_MAX;
  if (!inRange) __builtin_trap();
  return 0;
}
