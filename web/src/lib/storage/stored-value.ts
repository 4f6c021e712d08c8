import { jsonText } from "./json-text";
import { reportRefusedWrite } from "./refused-writes";

// The JSON texts that storage refused to keep, by key: read back from here
// for the rest of the session, so moving between skills does not bring back
// an older stored value.
const keptInMemory = new Map<string, string>();

/**
 * The entry under `key`, parsed and revived; null when there is none or it
 * cannot be read (unreachable storage, bad JSON, a reviver that throws).
 */
export function readStoredValue<T>(
  key: string,
  reviver?: (stored: unknown) => T,
): { value: T } | null {
  try {
    const stored = keptInMemory.get(key) ?? window.localStorage.getItem(key);
    if (stored === null) return null;
    const parsed: unknown = JSON.parse(stored);
    return { value: reviver ? reviver(parsed) : (parsed as T) };
  } catch {
    return null;
  }
}

/**
 * Writes the value's JSON under `key`. Unreachable or full storage keeps it
 * in memory for the session and has it told (`watchRefusedWrites`); false
 * then.
 */
export function writeStoredValue<T>(
  key: string,
  value: T,
  replacer?: (value: T) => unknown,
): boolean {
  const text = jsonText(replacer ? replacer(value) : value);
  try {
    window.localStorage.setItem(key, text);
    keptInMemory.delete(key);
    return true;
  } catch (error) {
    keptInMemory.set(key, text);
    reportRefusedWrite(error);
    return false;
  }
}

/** Removes every entry whose key starts with one of `prefixes`, kept in memory or stored. */
export function removeStoredValues(prefixes: readonly string[]): void {
  const matches = (key: string) => prefixes.some((prefix) => key.startsWith(prefix));
  for (const key of [...keptInMemory.keys()]) if (matches(key)) keptInMemory.delete(key);
  try {
    const storage = window.localStorage;
    const keys = Array.from({ length: storage.length }, (_, index) => storage.key(index));
    for (const key of keys) if (key !== null && matches(key)) storage.removeItem(key);
  } catch {
    // Nothing stored can be reached, so nothing stored is left to remove.
  }
}
