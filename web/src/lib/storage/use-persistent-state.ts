import {
  type Dispatch,
  type SetStateAction,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
} from "react";
import { readStoredValue, writeStoredValue } from "./stored-value";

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
    const stored = readStoredValue(key, optionsRef.current?.reviver);
    if (stored) setValue(() => stored.value);
  }, [key]);

  // Written as the change is committed, not after the next frame: a reload
  // or a closed window right after a change must not lose it.
  useLayoutEffect(() => {
    if (!mounted.current) {
      mounted.current = true;
      return;
    }
    writeStoredValue(key, value, optionsRef.current?.replacer);
  }, [key, value]);

  return [value, setValue];
}
