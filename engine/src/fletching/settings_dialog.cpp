/*
 * Gathers the derived values and hints the settings dialog shows, with the supply mode deciding
 * which parts are locked, dimmed or explained.
 */
#include "quillmere/fletching/settings_dialog.h"

#include "quillmere/core/xp.h"
#include "quillmere/fletching/labels.h"

namespace quillmere::fletching {

std::string fletchingKnifeHint(bool logBasket) {
  return "Speeds the fletching actions only: " + knifeRunSecondsLabel(logBasket) +
         ". Chopping speed never changes.";
}

FletchingSettingsDialog fletchingSettingsDialog(const FletchingSettings& settings) {
  const bool selfSufficient = isSelfSufficient(settings.supplyMode);
  FletchingSettingsDialog dialog;
  // Filled whatever xpMode says; the level label below is derived from this value, so the two
  // agree.
  dialog.shownXp = fletchingXpBoxValue(settings);
  dialog.shownXpLevelLabel = "= level " + std::to_string(levelForXp(dialog.shownXp));
  dialog.fletchingKnifeHint = fletchingKnifeHint(settings.logBasket);
  dialog.fletchDecorationsHint =
      std::string(selfSufficient ? FLETCH_DECORATIONS_SELF_SUFFICIENT_HINT : FLETCH_DECORATIONS_BANKED_HINT);
  // Locked because decorations are counted in self-sufficient mode regardless of the toggle.
  dialog.fletchDecorationsLocked = selfSufficient;
  dialog.woodcuttingDimmed = !selfSufficient;
  dialog.axeFallbackNote = axeFallbackNote(settings);
  if (!selfSufficient) dialog.chopDuringOnlyLine = std::string(CHOP_DURING_ONLY_LINE);
  return dialog;
}

}  // namespace quillmere::fletching
