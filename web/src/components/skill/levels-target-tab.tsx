import { Target, TrendingUp } from "lucide-react";
import { LevelField } from "~/components/fields/level-field";
import { XpBox } from "~/components/fields/number-box";
import { Button } from "~/components/ui/button";
import { levelForXp, xpForLevel } from "~/lib/engine";

/** The texts of the tab, each skill's own. */
export interface LevelsTargetTexts {
  current: string; // "Current Woodcutting"
  levelMode: string;
  xpMode: string;
  currentXp: string;
  xpLevelPrefix: string; // before the level the XP reaches
  xpHint: string;
  currentLevel: string;
  targetLevel: string;
}

interface LevelsTargetTabProps {
  idPrefix: string;
  texts: LevelsTargetTexts;
  state: { currentLevel: number; currentXp: number | null; xpMode: boolean; targetLevel: number };
  actions: {
    setXpMode(xpMode: boolean): void;
    setCurrentXp(xp: number | null): void;
    setCurrentLevel(level: number): void;
    setTargetLevel(level: number): void;
  };
}

/** "Levels & target": the current level or exact XP, and the target level. */
export function LevelsTargetTab({ idPrefix, texts, state, actions }: LevelsTargetTabProps) {
  const shownXp = state.currentXp ?? xpForLevel(state.currentLevel);
  return (
    <div className="space-y-6 px-1 pb-2">
      <div className="space-y-3">
        <div className="flex items-center justify-between gap-3">
          <span className="text-sm font-medium">{texts.current}</span>
          <div className="flex gap-1" role="group" aria-label={texts.current}>
            <Button
              size="sm"
              variant={state.xpMode ? "outline" : "primary"}
              aria-pressed={!state.xpMode}
              onClick={() => actions.setXpMode(false)}
            >
              {texts.levelMode}
            </Button>
            <Button
              size="sm"
              variant={state.xpMode ? "primary" : "outline"}
              aria-pressed={state.xpMode}
              onClick={() => actions.setXpMode(true)}
            >
              {texts.xpMode}
            </Button>
          </div>
        </div>
        {state.xpMode ? (
          <div className="space-y-2">
            <div className="flex items-center justify-between text-sm">
              <label htmlFor={`${idPrefix}-current-xp`} className="font-medium">
                {texts.currentXp}
              </label>
              <span className="text-muted-foreground">
                {texts.xpLevelPrefix}
                {levelForXp(shownXp)}
              </span>
            </div>
            <XpBox
              id={`${idPrefix}-current-xp`}
              value={shownXp}
              onValueChange={actions.setCurrentXp}
              className="h-9 w-full rounded-md border border-input bg-transparent px-3 text-sm tabular-nums"
            />
            <p className="text-xs text-muted-foreground">{texts.xpHint}</p>
          </div>
        ) : (
          <LevelField
            id={`${idPrefix}-current-level`}
            label={texts.currentLevel}
            icon={<TrendingUp aria-hidden className="size-4" />}
            value={state.currentLevel}
            onValueChange={actions.setCurrentLevel}
          />
        )}
      </div>
      <LevelField
        id={`${idPrefix}-target-level`}
        label={texts.targetLevel}
        icon={<Target aria-hidden className="size-4" />}
        value={state.targetLevel}
        onValueChange={actions.setTargetLevel}
      />
    </div>
  );
}
