/**
 * The entry under `key`, parsed and revived; null when there is none or it
 * cannot be read (unreachable storage, bad JSON, a reviver that throws).
 */
export function readStoredValue<T>(
  key: string,
  reviver?: (stored: unknown) => T,
): { value: T } | null {
  try {
    const stored = window.localStorage.getItem(key);
    if (stored === null) return null;
    const parsed: unknown = JSON.parse(stored);
    return { value: reviver ? reviver(parsed) : (parsed as T) };
  } catch {
    return null;
  }
}

/** Writes the value's JSON under `key`; unreachable or full storage keeps it in memory only. */
export function writeStoredValue<T>(key: string, value: T, replacer?: (value: T) => unknown): void {
  try {
    window.localStorage.setItem(key, JSON.stringify(replacer ? replacer(value) : value));
  } catch {
    // The value lives in memory for this run.
  }
}
