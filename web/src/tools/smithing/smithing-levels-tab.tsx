import { Target, TrendingUp } from "lucide-react";
import { LevelField } from "~/components/fields/level-field";
import { XpBox } from "~/components/fields/number-box";
import { Button } from "~/components/ui/button";
import { engine, levelForXp, xpForLevel } from "~/lib/engine";
import { useSmithingSettings } from "./smithing-settings-provider";

const smithing = engine.smithing;

/** "Levels & target": the current level or exact XP, and the target level. */
export function SmithingLevelsTab() {
  const { state, actions } = useSmithingSettings();
  const shownXp = state.currentXp ?? xpForLevel(state.currentLevel);
  return (
    <div className="space-y-6 px-1 pb-2">
      <div className="space-y-3">
        <div className="flex items-center justify-between gap-3">
          <span className="text-sm font-medium">{smithing.CURRENT_SMITHING_LABEL}</span>
          <div className="flex gap-1" role="group" aria-label={smithing.CURRENT_SMITHING_LABEL}>
            <Button
              size="sm"
              variant={state.xpMode ? "outline" : "primary"}
              aria-pressed={!state.xpMode}
              onClick={() => actions.setXpMode(false)}
            >
              {smithing.LEVEL_MODE_LABEL}
            </Button>
            <Button
              size="sm"
              variant={state.xpMode ? "primary" : "outline"}
              aria-pressed={state.xpMode}
              onClick={() => actions.setXpMode(true)}
            >
              {smithing.XP_MODE_LABEL}
            </Button>
          </div>
        </div>
        {state.xpMode ? (
          <div className="space-y-2">
            <div className="flex items-center justify-between text-sm">
              <label htmlFor="smithing-current-xp" className="font-medium">
                {smithing.CURRENT_XP_LABEL}
              </label>
              <span className="text-muted-foreground">
                {smithing.XP_LEVEL_PREFIX}
                {levelForXp(shownXp)}
              </span>
            </div>
            <XpBox
              id="smithing-current-xp"
              value={shownXp}
              onValueChange={actions.setCurrentXp}
              className="h-9 w-full rounded-md border border-input bg-transparent px-3 text-sm tabular-nums"
            />
            <p className="text-xs text-muted-foreground">{smithing.CURRENT_XP_HINT}</p>
          </div>
        ) : (
          <LevelField
            id="smithing-current-level"
            label={smithing.CURRENT_LEVEL_LABEL}
            icon={<TrendingUp aria-hidden className="size-4" />}
            value={state.currentLevel}
            onValueChange={actions.setCurrentLevel}
          />
        )}
      </div>
      <LevelField
        id="smithing-target-level"
        label={smithing.TARGET_LEVEL_LABEL}
        icon={<Target aria-hidden className="size-4" />}
        value={state.targetLevel}
        onValueChange={actions.setTargetLevel}
      />
    </div>
  );
}
