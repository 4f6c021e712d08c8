import {
  type Dispatch,
  type SetStateAction,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
} from "react";
import { engine } from "~/lib/engine";
import { useHydrating } from "~/lib/use-hydrating";
import { flagLink, type LinkForm, linkFormOf, numberLink, textLink } from "./link-forms";
import { asBoolean, clampInteger, ofTypeOf, oneOf, reviveNullableXp } from "./revive";
import { namesSettings, readLink, sameSettings, storedAlike, writeLink } from "./setup-link";
import { ownFiguresShown } from "./own-figures-pending";
import { joinPage } from "./shared-setup";
import { readStoredValue, writeStoredValue } from "./stored-value";

/** One setting of a skill's store: its storage key, its default and how a stored value reads back. */
export interface StoredSetting<T> {
  key: string;
  initial: T;
  revive(stored: unknown): T;
  /** The JSON value to store, where it differs from the value (sets and maps). */
  replace?(value: T): unknown;
  /** How it goes into a shared link; a setting without one never does (a pasted bank). */
  link?: LinkForm<T>;
}

/** A store: one stored setting per field of its settings record. */
export type StoredSettings<S> = { readonly [F in keyof S]: StoredSetting<S[F]> };

export type SettingSetters<S> = { readonly [F in keyof S]: Dispatch<SetStateAction<S[F]>> };

// The revive rules. Each falls back to the default it is given, which the
// skills take from the engine.

export function storedLevel(key: string, initial: number): StoredSetting<number> {
  return {
    key,
    initial,
    revive: (stored) => clampInteger(stored, engine.MIN_LEVEL, engine.MAX_LEVEL, initial),
    link: numberLink,
  };
}

export function storedInteger(
  key: string,
  min: number,
  max: number,
  initial: number,
): StoredSetting<number> {
  return {
    key,
    initial,
    revive: (stored) => clampInteger(stored, min, max, initial),
    link: numberLink,
  };
}

export function storedNullableXp(key: string): StoredSetting<number | null> {
  return { key, initial: null, revive: reviveNullableXp, link: numberLink };
}

export function storedFlag(key: string, initial: boolean): StoredSetting<boolean> {
  return { key, initial, revive: (stored) => asBoolean(stored, initial), link: flagLink };
}

export function storedChoice<T extends string>(
  key: string,
  allowed: readonly T[],
  initial: T,
): StoredSetting<T> {
  return { key, initial, revive: (stored) => oneOf(stored, allowed, initial), link: textLink };
}

/**
 * Read back as written when it is of the default's type (a finite number for
 * a number), or when `accepts` says it fits; anything else reads as the
 * default. In links in the form of its default's type unless given one.
 */
export function storedAsWritten<T extends string | number | boolean | null>(
  key: string,
  initial: T,
  link: LinkForm<T> | undefined = linkFormOf(initial),
  accepts: (stored: unknown) => stored is T = ofTypeOf(initial),
): StoredSetting<T> {
  return { key, initial, revive: (stored) => (accepts(stored) ? stored : initial), link };
}

/** A setting that stays out of shared links: what a player pasted. */
export function keptOutOfLinks<T>(setting: StoredSetting<T>): StoredSetting<T> {
  return { ...setting, link: undefined };
}

function fieldsOf<S>(settings: StoredSettings<S>): (keyof S)[] {
  return Object.keys(settings) as (keyof S)[];
}

/** What storage holds for each field, revived; the default where it holds nothing readable. */
function readStoredState<S>(settings: StoredSettings<S>): S {
  const state = {} as S;
  for (const field of fieldsOf(settings)) {
    const setting = settings[field];
    const stored = readStoredValue(setting.key, (value) => setting.revive(value));
    state[field] = stored ? stored.value : setting.initial;
  }
  return state;
}

function defaultsOf<S>(settings: StoredSettings<S>): S {
  const defaults = {} as S;
  for (const field of fieldsOf(settings)) defaults[field] = settings[field].initial;
  return defaults;
}

/** What a store opens on: the stored settings, and a shared link's setup where the address holds one. */
interface Opening<S> {
  stored: S;
  shared: S | null;
  /** The shared setup differs from the stored one: it is shown, and the player is asked. */
  asks: boolean;
  /** The address names this store, even where nothing in it could be used. */
  namesThisStore: boolean;
}

function readOpening<S>(settings: StoredSettings<S>): Opening<S> {
  const stored = readStoredState(settings);
  const query = new URLSearchParams(window.location.search);
  const shared = readLink(settings, stored, query);
  return {
    stored,
    shared,
    asks: shared !== null && !sameSettings(settings, shared, stored),
    namesThisStore: namesSettings(settings, query),
  };
}

const shownOnOpening = <S>({ stored, shared, asks }: Opening<S>): S =>
  asks && shared !== null ? shared : stored;

/** `current` with the fields of `next` that differ; `current` itself when none does. */
function withChanges<S>(settings: StoredSettings<S>, current: S, next: S): S {
  let merged = current;
  for (const field of fieldsOf(settings)) {
    if (!Object.is(next[field], merged[field])) merged = { ...merged, [field]: next[field] };
  }
  return merged;
}

/**
 * A skill's settings record, each field under its own storage key with the
 * rules of `usePersistentState`, and a key is written only when its field
 * changes (a revived entry that differs from the default is written back).
 * `state` stays the same object until a field changes; the setters never
 * change.
 *
 * On a pre-rendered page the first render shows the defaults, so that it
 * hydrates, and the stored entries are read after mounting (a returning
 * player's figure areas hold a placeholder until the render that shows
 * them). A store mounted later, by a client-side navigation, reads them for
 * its first render: no render of its page computes the defaults' figures.
 *
 * Opened from a shared link whose setup differs from the stored one, the
 * store shows the shared setup and writes nothing, edits included, until the
 * player answers: "Keep mine" goes back to what is stored, "Use these"
 * stores what is on screen.
 */
export function usePersistentSettings<S extends object>(
  storedSettings: StoredSettings<S>,
): [S, SettingSetters<S>] {
  // Only the first description counts, however the caller writes it.
  const [settings] = useState(storedSettings);
  const hydrating = useHydrating();
  // Read for the first render, or null where that render must be the defaults.
  const [openedAtMount] = useState(() => (hydrating ? null : readOpening(settings)));
  const [state, setState] = useState<S>(() =>
    openedAtMount ? shownOnOpening(openedAtMount) : defaultsOf(settings),
  );
  // What the last write pass saw; null until the first render is on screen.
  // Read at mount, the fields that revived to other than their defaults are
  // written back by the first pass, as they are when read after mounting.
  const lastSeen = useRef<S | null>(openedAtMount ? defaultsOf(settings) : null);
  // True while a shared setup waits for the player's answer.
  const holding = useRef(openedAtMount?.asks ?? false);
  // Set with the stored entries, so the render that shows them follows even
  // when they equal the defaults.
  const [readBack, setReadBack] = useState(openedAtMount !== null);

  useEffect(() => {
    const opened = openedAtMount ?? readOpening(settings);
    const { stored, shared, asks } = opened;
    if (!openedAtMount) {
      holding.current = asks;
      setState((current) => withChanges(settings, current, shownOnOpening(opened)));
      setReadBack(true);
    }

    const held = {
      keep() {
        const back = withChanges(settings, lastSeen.current ?? stored, readStoredState(settings));
        lastSeen.current = back;
        holding.current = false;
        setState(back);
      },
      use() {
        holding.current = false;
        const shown = lastSeen.current;
        if (shown === null) return;
        const storedNow = readStoredState(settings);
        for (const field of fieldsOf(settings)) {
          const setting = settings[field];
          if (!storedAlike(setting, storedNow[field], shown[field]))
            writeStoredValue(setting.key, shown[field], setting.replace?.bind(setting));
        }
      },
    };
    const store = { linkParams: () => writeLink(settings, lastSeen.current ?? stored) };
    // A link that names this store but holds nothing it can use is taken out
    // of the address bar like one equal to what is stored.
    const settled = shared !== null || opened.namesThisStore;
    return joinPage(store, asks ? held : settled ? "settled" : "none");
  }, [settings, openedAtMount]);

  // Written as the change is committed, not after the next frame: a reload
  // or a closed window right after a change must not lose it.
  useLayoutEffect(() => {
    const previous = lastSeen.current;
    lastSeen.current = state;
    if (previous === null || holding.current) return;
    for (const field of fieldsOf(settings)) {
      const setting = settings[field];
      if (!Object.is(previous[field], state[field])) {
        writeStoredValue(setting.key, state[field], setting.replace?.bind(setting));
      }
    }
  }, [settings, state]);

  // Before the browser paints the figures computed from the stored entries.
  useLayoutEffect(() => {
    if (readBack) ownFiguresShown();
  }, [readBack]);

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
