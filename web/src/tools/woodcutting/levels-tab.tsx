import { LevelOrXpFields } from "~/components/fields/level-or-xp-fields";
import { engine, formatInteger, levelForXp, xpForLevel } from "~/lib/engine";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

/** "Levels & target": the current level or exact XP, and the target level. */
export function LevelsTab() {
  const { state, actions } = useWoodcuttingSettings();
  const shownXp = state.currentXp ?? xpForLevel(state.currentLevel);
  return (
    <LevelOrXpFields
      skill="Woodcutting"
      idPrefix="woodcutting"
      xpMode={state.xpMode}
      onXpModeChange={actions.setXpMode}
      currentLevel={state.currentLevel}
      onCurrentLevelChange={actions.setCurrentLevel}
      shownXp={shownXp}
      shownXpLevelLabel={`= level ${levelForXp(shownXp)}`}
      xpHint={`0 to ${formatInteger(engine.XP_INPUT_MAX)}; exact XP wins over the level while this mode is on.`}
      onCurrentXpChange={actions.setCurrentXp}
      targetLevel={state.targetLevel}
      onTargetLevelChange={actions.setTargetLevel}
    />
  );
}
