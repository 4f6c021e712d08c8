import { useMemo } from "react";

/**
 * The named members of a settings object, as one object that stays the same
 * while their values do: a plan computed from it is computed again only when
 * a setting it reads changes. `keys` must be the same list on every render.
 */
export function usePickedSettings<T extends object, K extends keyof T>(
  state: T,
  keys: readonly K[],
): Pick<T, K> {
  const values = keys.map((key) => state[key]);
  return useMemo(
    () => Object.fromEntries(keys.map((key, index) => [key, values[index]])) as Pick<T, K>,
    values,
  );
}
