import { Target, TrendingUp } from "lucide-react";
import { LevelField } from "~/components/fields/level-field";
import { XpBox } from "~/components/fields/number-box";
import { Button } from "~/components/ui/button";
import { formatInteger, levelForXp, XP_INPUT_MAX, xpForLevel } from "~/lib/engine";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

/** "Levels & target": the current level or exact XP, and the target level. */
export function LevelsTab() {
  const { state, actions } = useWoodcuttingSettings();
  const shownXp = state.currentXp ?? xpForLevel(state.currentLevel);
  return (
    <div className="space-y-6 px-1 pb-2">
      <div className="space-y-3">
        <div className="flex items-center justify-between gap-3">
          <span className="text-sm font-medium">Current Woodcutting</span>
          <div className="flex gap-1" role="group" aria-label="Current Woodcutting">
            <Button
              size="sm"
              variant={state.xpMode ? "outline" : "primary"}
              aria-pressed={!state.xpMode}
              onClick={() => actions.setXpMode(false)}
            >
              Level
            </Button>
            <Button
              size="sm"
              variant={state.xpMode ? "primary" : "outline"}
              aria-pressed={state.xpMode}
              onClick={() => actions.setXpMode(true)}
            >
              Exact XP
            </Button>
          </div>
        </div>
        {state.xpMode ? (
          <div className="space-y-2">
            <div className="flex items-center justify-between text-sm">
              <label htmlFor="woodcutting-current-xp" className="font-medium">
                Current XP
              </label>
              <span className="text-muted-foreground">= level {levelForXp(shownXp)}</span>
            </div>
            <XpBox
              id="woodcutting-current-xp"
              value={shownXp}
              onValueChange={actions.setCurrentXp}
              className="h-9 w-full rounded-md border border-input bg-transparent px-3 text-sm tabular-nums"
            />
            <p className="text-xs text-muted-foreground">
              0 to {formatInteger(XP_INPUT_MAX)}; exact XP wins over the level while this mode is
              on.
            </p>
          </div>
        ) : (
          <LevelField
            id="woodcutting-current-level"
            label="Current level"
            icon={<TrendingUp aria-hidden className="size-4" />}
            value={state.currentLevel}
            onValueChange={actions.setCurrentLevel}
          />
        )}
      </div>
      <LevelField
        id="woodcutting-target-level"
        label="Target level"
        icon={<Target aria-hidden className="size-4" />}
        value={state.targetLevel}
        onValueChange={actions.setTargetLevel}
      />
    </div>
  );
}
