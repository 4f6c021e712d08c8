import { LevelOrXpFields } from "~/components/fields/level-or-xp-fields";
import { engine, levelForXp, xpForLevel } from "~/lib/engine";
import { useSmithingSettings } from "./smithing-settings-provider";

/** "Levels & target": the current Smithing level or exact XP, and the target level. */
export function SmithingLevelsTab() {
  const { state, actions } = useSmithingSettings();
  const shownXp = state.currentXp ?? xpForLevel(state.currentLevel);
  return (
    <LevelOrXpFields
      skill="Smithing"
      idPrefix="smithing"
      xpMode={state.xpMode}
      onXpModeChange={actions.setXpMode}
      currentLevel={state.currentLevel}
      onCurrentLevelChange={actions.setCurrentLevel}
      shownXp={shownXp}
      shownXpLevelLabel={`${engine.smithing.XP_LEVEL_PREFIX}${levelForXp(shownXp)}`}
      xpHint={engine.smithing.CURRENT_XP_HINT}
      onCurrentXpChange={actions.setCurrentXp}
      targetLevel={state.targetLevel}
      onTargetLevelChange={actions.setTargetLevel}
    />
  );
}
