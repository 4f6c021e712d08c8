import { engine } from "~/lib/engine";

/** Floors a finite number and clamps it to min … max, by the engine's rule. */
export function clampIntegerInput(value: number, min: number, max: number): number {
  return engine.clampInteger(value, min, max, min);
}

export function clampLevelInput(value: number): number {
  return clampIntegerInput(value, engine.MIN_LEVEL, engine.MAX_LEVEL);
}

export function clampXpInput(value: number): number {
  return clampIntegerInput(value, engine.XP_INPUT_MIN, engine.XP_INPUT_MAX);
}

/**
 * Reads a number box's text: an empty box counts as 0; text that is not a
 * finite number gives null, and the change is ignored.
 */
export function readNumberInput(text: string): number | null {
  const value = text.trim() === "" ? 0 : Number(text);
  return Number.isFinite(value) ? value : null;
}
