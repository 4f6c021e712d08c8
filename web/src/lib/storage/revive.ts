import { engine } from "~/lib/engine";

// Each helper is total: whatever JSON a stored entry holds, it returns a value.

export function clampInteger(value: unknown, min: number, max: number, fallback: number): number {
  return typeof value === "number" ? engine.clampInteger(value, min, max, fallback) : fallback;
}

export function asBoolean(value: unknown, fallback: boolean): boolean {
  return typeof value === "boolean" ? value : fallback;
}

export function oneOf<T extends string>(value: unknown, allowed: readonly T[], fallback: T): T {
  return typeof value === "string" && (allowed as readonly string[]).includes(value)
    ? (value as T)
    : fallback;
}

export function reviveNullableXp(value: unknown): number | null {
  if (typeof value !== "number" || !Number.isFinite(value)) return null;
  return clampInteger(value, engine.XP_INPUT_MIN, engine.XP_INPUT_MAX, engine.XP_INPUT_MIN);
}

/**
 * Whether a stored value has the type of `initial`: a text for a text, a
 * finite number for a number, a flag for a flag; only `null` for `null`.
 */
export function ofTypeOf<T extends string | number | boolean | null>(
  initial: T,
): (value: unknown) => value is T {
  if (initial === null) return (value): value is T => value === null;
  const type = typeof initial;
  return (value): value is T =>
    typeof value === type && (type !== "number" || Number.isFinite(value));
}

export function isFiniteNumberOrNull(value: unknown): value is number | null {
  return value === null || (typeof value === "number" && Number.isFinite(value));
}
