import { Target, TrendingUp } from "~/lib/icons/line-icons";
import { Button } from "~/components/ui/button";
import { LevelField } from "./level-field";
import { XpBox } from "./number-box";

interface LevelOrXpFieldsProps {
  /** The skill's name, as in "Current Woodcutting". */
  skill: string;
  /** The prefix of the boxes' ids: "<prefix>-current-level", "-current-xp", "-target-level". */
  idPrefix: string;
  xpMode: boolean;
  onXpModeChange(xpMode: boolean): void;
  currentLevel: number;
  onCurrentLevelChange(level: number): void;
  /** What the XP box shows: the exact XP, or the current level's while none is stored. */
  shownXp: number;
  /** "= level 70", beside the XP box's label. */
  shownXpLevelLabel: string;
  xpHint: string;
  onCurrentXpChange(xp: number): void;
  targetLevel: number;
  onTargetLevelChange(level: number): void;
}

/** A settings dialog's "Levels & target" tab: the current level or exact XP, and the target level. */
export function LevelOrXpFields(props: LevelOrXpFieldsProps) {
  const { skill, idPrefix, xpMode, onXpModeChange } = props;
  const heading = `Current ${skill}`;
  return (
    <div className="space-y-6 px-1 pb-2">
      <div className="space-y-3">
        <div className="flex items-center justify-between gap-3">
          <span className="text-sm font-medium">{heading}</span>
          <div className="flex gap-1" role="group" aria-label={heading}>
            <Button
              size="sm"
              variant={xpMode ? "outline" : "primary"}
              aria-pressed={!xpMode}
              onClick={() => onXpModeChange(false)}
            >
              Level
            </Button>
            <Button
              size="sm"
              variant={xpMode ? "primary" : "outline"}
              aria-pressed={xpMode}
              onClick={() => onXpModeChange(true)}
            >
              Exact XP
            </Button>
          </div>
        </div>
        {xpMode ? (
          <div className="space-y-2">
            <div className="flex items-center justify-between text-sm">
              <label htmlFor={`${idPrefix}-current-xp`} className="font-medium">
                Current XP
              </label>
              <span className="text-muted-foreground">{props.shownXpLevelLabel}</span>
            </div>
            <XpBox
              id={`${idPrefix}-current-xp`}
              value={props.shownXp}
              onValueChange={props.onCurrentXpChange}
              className="h-9 w-full rounded-md border border-input bg-transparent px-3 text-sm tabular-nums"
            />
            <p className="text-xs text-muted-foreground">{props.xpHint}</p>
          </div>
        ) : (
          <LevelField
            id={`${idPrefix}-current-level`}
            label="Current level"
            icon={<TrendingUp aria-hidden className="size-4" />}
            value={props.currentLevel}
            onValueChange={props.onCurrentLevelChange}
          />
        )}
      </div>
      <LevelField
        id={`${idPrefix}-target-level`}
        label="Target level"
        icon={<Target aria-hidden className="size-4" />}
        value={props.targetLevel}
        onValueChange={props.onTargetLevelChange}
      />
    </div>
  );
}
