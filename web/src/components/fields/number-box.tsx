import { type InputHTMLAttributes, useLayoutEffect, useRef, useState } from "react";
import { engine } from "~/lib/engine";
import { clampIntegerInput, readNumberInput } from "~/lib/storage";

type InputProps = Omit<
  InputHTMLAttributes<HTMLInputElement>,
  "value" | "defaultValue" | "onChange" | "type" | "min" | "max" | "step"
>;

export interface NumberBoxProps extends InputProps {
  /** The stored value the box shows. */
  value: number;
  min: number;
  max: number;
  /** Every typed text that reads as a number, floored and clamped to min … max, at once. */
  onValueChange(value: number): void;
}

/**
 * The level, XP and count box of every tool. A typed value is stored at once,
 * clamped by the engine's rule (an empty box counts as 0, so it stores `min`
 * or 0; text that is no number, typed or pasted, is ignored). While the box
 * has focus it keeps what the user typed, so clearing "60" and typing "7"
 * gives 7 rather than 17; when focus leaves or Enter is pressed it shows the
 * stored value again, which is what the figures use.
 */
export function NumberBox({
  value,
  min,
  max,
  onValueChange,
  onBlur,
  onKeyDown,
  ...props
}: NumberBoxProps) {
  const [draft, setDraft] = useState<string | null>(null);
  const box = useRef<HTMLInputElement>(null);
  const shown = draft ?? String(value);
  // Text typed into the pre-rendered box before the page took over never
  // reached the store, and React leaves it on screen: a box without focus
  // shows the stored value, and one still being typed in keeps the text as
  // its draft, so the next key stores it.
  useLayoutEffect(() => {
    const input = box.current;
    if (!input || input.value === shown) return;
    if (input !== document.activeElement) input.value = shown;
    else setDraft(input.value);
  });
  return (
    <input
      {...props}
      ref={box}
      type="number"
      inputMode="numeric"
      min={min}
      max={max}
      step={1}
      value={shown}
      onChange={(event) => {
        const input = event.currentTarget;
        // Typing or pasting never empties a box, unless the browser threw the
        // text away as no number ("abc" over a selected "60"): leave the box
        // and the stored value as they were. Nothing re-renders then, so the
        // box's text is put back by hand.
        if (isInsertion(event.nativeEvent) && input.value === "" && !input.validity.badInput) {
          input.value = shown;
          return;
        }
        setDraft(input.value);
        // Half-typed text such as "-" or "7e" reaches us as an empty value:
        // only the validity flag tells it apart from a cleared box.
        const typed = input.validity.badInput ? null : readNumberInput(input.value);
        if (typed !== null) onValueChange(clampIntegerInput(typed, min, max));
      }}
      onBlur={(event) => {
        setDraft(null);
        onBlur?.(event);
      }}
      onKeyDown={(event) => {
        if (event.key === "Enter") setDraft(null);
        onKeyDown?.(event);
      }}
    />
  );
}

function isInsertion(event: Event): boolean {
  return "inputType" in event && String(event.inputType).startsWith("insert");
}

export type BoundedNumberBoxProps = Omit<NumberBoxProps, "min" | "max">;

/** A level: the engine's MIN_LEVEL to MAX_LEVEL (an empty box stores the minimum). */
export function LevelBox(props: BoundedNumberBoxProps) {
  return <NumberBox {...props} min={engine.MIN_LEVEL} max={engine.MAX_LEVEL} />;
}

/** An exact experience: 0 to the engine's XP_INPUT_MAX (an empty box stores 0). */
export function XpBox(props: BoundedNumberBoxProps) {
  return <NumberBox {...props} min={engine.XP_INPUT_MIN} max={engine.XP_INPUT_MAX} />;
}
