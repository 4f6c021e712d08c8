import { LevelsTargetTab, type LevelsTargetTexts } from "~/components/skill/levels-target-tab";
import { formatInteger, XP_INPUT_MAX } from "~/lib/engine";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

const TEXTS: LevelsTargetTexts = {
  current: "Current Woodcutting",
  levelMode: "Level",
  xpMode: "Exact XP",
  currentXp: "Current XP",
  xpLevelPrefix: "= level ",
  xpHint: `0 to ${formatInteger(XP_INPUT_MAX)}; exact XP wins over the level while this mode is on.`,
  currentLevel: "Current level",
  targetLevel: "Target level",
};

/** "Levels & target": the current level or exact XP, and the target level. */
export function LevelsTab() {
  const { state, actions } = useWoodcuttingSettings();
  return <LevelsTargetTab idPrefix="woodcutting" texts={TEXTS} state={state} actions={actions} />;
}
