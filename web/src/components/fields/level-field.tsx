import type { ReactNode } from "react";
import { Slider } from "~/components/ui/slider";
import { engine } from "~/lib/engine";
import { clampLevelInput } from "~/lib/storage";
import { LevelBox } from "./number-box";

interface LevelFieldProps {
  id: string;
  label: string;
  icon?: ReactNode;
  value: number;
  onValueChange(level: number): void;
}

/** A level: its label and number box on one line, a level slider below. */
export function LevelField({ id, label, icon, value, onValueChange }: LevelFieldProps) {
  return (
    <div className="space-y-2">
      <div className="flex items-center justify-between gap-3">
        <label htmlFor={id} className="flex items-center gap-2 text-sm font-medium">
          {icon}
          {label}
        </label>
        <LevelBox
          id={id}
          value={value}
          onValueChange={onValueChange}
          className="h-8 w-20 rounded-md border border-input bg-transparent px-2 text-right text-sm tabular-nums"
        />
      </div>
      <Slider
        thumbLabel={label}
        min={engine.MIN_LEVEL}
        max={engine.MAX_LEVEL}
        step={1}
        value={[value]}
        onValueChange={([level]) => onValueChange(clampLevelInput(level))}
      />
    </div>
  );
}
