import { type Dispatch, type SetStateAction, useEffect, useRef, useState } from "react";

export interface PersistentStateOptions<T> {
  /** Turns the parsed JSON of a stored entry into a setting value. */
  reviver?: (stored: unknown) => T;
  /** Turns a setting value into the JSON value to store. */
  replacer?: (value: T) => unknown;
}

/**
 * A state value kept in local storage under `key` as JSON. The first render
 * always shows `initial` (pages are pre-rendered with it); the stored entry is
 * read after mounting. Nothing is written on mount: a key is written when the
 * value changes, including when a stored entry revives to a different value.
 * Storage errors of any kind leave the value as it is.
 */
export function usePersistentState<T>(
  key: string,
  initial: T | (() => T),
  options?: PersistentStateOptions<T>,
): [T, Dispatch<SetStateAction<T>>] {
  const [value, setValue] = useState<T>(initial);
  const optionsRef = useRef(options);
  optionsRef.current = options;
  const mounted = useRef(false);

  useEffect(() => {
    const stored = readEntry(key);
    if (stored === null) return;
    try {
      const parsed: unknown = JSON.parse(stored);
      const reviver = optionsRef.current?.reviver;
      const revived = reviver ? reviver(parsed) : (parsed as T);
      setValue(() => revived);
    } catch {
      // Unreadable JSON or a failing reviver: the default stays.
    }
  }, [key]);

  useEffect(() => {
    if (!mounted.current) {
      mounted.current = true;
      return;
    }
    try {
      const replacer = optionsRef.current?.replacer;
      window.localStorage.setItem(key, JSON.stringify(replacer ? replacer(value) : value));
    } catch {
      // Unreachable or full storage: the value lives in memory for this run.
    }
  }, [key, value]);

  return [value, setValue];
}

function readEntry(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}
