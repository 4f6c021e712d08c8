import type { FletchingSettingsDialog } from "quillmere-engine";
import { LevelOrXpFields } from "~/components/fields/level-or-xp-fields";
import { engine } from "~/lib/engine";
import { useFletchingSettings } from "./fletching-settings-provider";

/** "Levels & target": the current Fletching level or exact XP, and the target level. */
export function LevelsTab({ dialog }: { dialog: FletchingSettingsDialog }) {
  const { state, actions } = useFletchingSettings();
  return (
    <LevelOrXpFields
      skill="Fletching"
      idPrefix="fletching"
      xpMode={state.xpMode}
      onXpModeChange={actions.setXpMode}
      currentLevel={state.currentLevel}
      onCurrentLevelChange={actions.setCurrentLevel}
      shownXp={dialog.shownXp}
      shownXpLevelLabel={dialog.shownXpLevelLabel}
      xpHint={engine.fletching.CURRENT_XP_HINT}
      onCurrentXpChange={actions.setCurrentXp}
      targetLevel={state.targetLevel}
      onTargetLevelChange={actions.setTargetLevel}
    />
  );
}
