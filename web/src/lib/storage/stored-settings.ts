import { type Dispatch, type SetStateAction, useEffect, useMemo, useRef, useState } from "react";
import { MAX_LEVEL, MIN_LEVEL } from "~/lib/engine";
import { asBoolean, clampInteger, oneOf, reviveNullableXp } from "./revive";
import { readStoredValue, writeStoredValue } from "./stored-value";

/** One setting of a skill's store: its storage key, its default and how a stored value reads back. */
export interface StoredSetting<T> {
  key: string;
  initial: T;
  revive(stored: unknown): T;
  /** The JSON value to store, where it differs from the value (sets and maps). */
  replace?(value: T): unknown;
}

/** A store: one stored setting per field of its settings record. */
export type StoredSettings<S> = { readonly [F in keyof S]: StoredSetting<S[F]> };

export type SettingSetters<S> = { readonly [F in keyof S]: Dispatch<SetStateAction<S[F]>> };

// The revive rules. Each falls back to the default it is given, which the
// skills take from the engine.

export function storedLevel(key: string, initial: number): StoredSetting<number> {
  return { key, initial, revive: (stored) => clampInteger(stored, MIN_LEVEL, MAX_LEVEL, initial) };
}

export function storedInteger(
  key: string,
  min: number,
  max: number,
  initial: number,
): StoredSetting<number> {
  return { key, initial, revive: (stored) => clampInteger(stored, min, max, initial) };
}

export function storedNullableXp(key: string): StoredSetting<number | null> {
  return { key, initial: null, revive: reviveNullableXp };
}

export function storedFlag(key: string, initial: boolean): StoredSetting<boolean> {
  return { key, initial, revive: (stored) => asBoolean(stored, initial) };
}

export function storedChoice<T extends string>(
  key: string,
  allowed: readonly T[],
  initial: T,
): StoredSetting<T> {
  return { key, initial, revive: (stored) => oneOf(stored, allowed, initial) };
}

/** Read back without checks, as written. */
export function storedAsWritten<T>(key: string, initial: T): StoredSetting<T> {
  return { key, initial, revive: (stored) => stored as T };
}

function fieldsOf<S>(settings: StoredSettings<S>): (keyof S)[] {
  return Object.keys(settings) as (keyof S)[];
}

/**
 * A skill's settings record, each field under its own storage key with the
 * rules of `usePersistentState`: the first render shows the defaults, stored
 * entries are read and revived after mounting, and a key is written only
 * when its field changes (a revived entry that differs from the default is
 * written back). `state` stays the same object until a field changes; the
 * setters never change.
 */
export function usePersistentSettings<S extends object>(
  storedSettings: StoredSettings<S>,
): [S, SettingSetters<S>] {
  // Only the first description counts, however the caller writes it.
  const [settings] = useState(storedSettings);
  const [state, setState] = useState<S>(() => {
    const initial = {} as S;
    for (const field of fieldsOf(settings)) initial[field] = settings[field].initial;
    return initial;
  });
  // What the last write pass saw; null until the first render is on screen.
  const lastSeen = useRef<S | null>(null);

  useEffect(() => {
    setState((current) => {
      let next = current;
      for (const field of fieldsOf(settings)) {
        const setting = settings[field];
        const stored = readStoredValue(setting.key, (value) => setting.revive(value));
        if (stored && !Object.is(stored.value, next[field]))
          next = { ...next, [field]: stored.value };
      }
      return next;
    });
  }, [settings]);

  useEffect(() => {
    const previous = lastSeen.current;
    lastSeen.current = state;
    if (previous === null) return;
    for (const field of fieldsOf(settings)) {
      const setting = settings[field];
      if (!Object.is(previous[field], state[field])) {
        writeStoredValue(setting.key, state[field], setting.replace?.bind(setting));
      }
    }
  }, [settings, state]);

  const setters = useMemo(() => {
    const byField = {} as { [F in keyof S]: Dispatch<SetStateAction<S[F]>> };
    for (const field of fieldsOf(settings)) {
      byField[field] = (action) =>
        setState((current) => {
          const value =
            typeof action === "function"
              ? (action as (previous: S[typeof field]) => S[typeof field])(current[field])
              : action;
          return Object.is(value, current[field]) ? current : { ...current, [field]: value };
        });
    }
    return byField;
  }, [settings]);

  return [state, setters];
}
