import { LevelsTargetTab, type LevelsTargetTexts } from "~/components/skill/levels-target-tab";
import { engine } from "~/lib/engine";
import { useSmithingSettings } from "./smithing-settings-provider";

const smithing = engine.smithing;
const TEXTS: LevelsTargetTexts = {
  current: smithing.CURRENT_SMITHING_LABEL,
  levelMode: smithing.LEVEL_MODE_LABEL,
  xpMode: smithing.XP_MODE_LABEL,
  currentXp: smithing.CURRENT_XP_LABEL,
  xpLevelPrefix: smithing.XP_LEVEL_PREFIX,
  xpHint: smithing.CURRENT_XP_HINT,
  currentLevel: smithing.CURRENT_LEVEL_LABEL,
  targetLevel: smithing.TARGET_LEVEL_LABEL,
};

/** "Levels & target": the current level or exact XP, and the target level. */
export function SmithingLevelsTab() {
  const { state, actions } = useSmithingSettings();
  return <LevelsTargetTab idPrefix="smithing" texts={TEXTS} state={state} actions={actions} />;
}
