// @vitest-environment happy-dom
import { act } from "react";
import { flushSync } from "react-dom";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storedLevel, storedNullableXp } from "./stored-settings";
import { type PersistentStateOptions, usePersistentState } from "./use-persistent-state";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

interface Probe<T> {
  value: T;
  set: (value: T | ((previous: T) => T)) => void;
}

let root: Root | undefined;

function mount<T>(key: string, initial: T | (() => T), options?: PersistentStateOptions<T>) {
  const probe = {} as Probe<T>;
  function Holder() {
    const [value, set] = usePersistentState(key, initial, options);
    probe.value = value;
    probe.set = set;
    return null;
  }
  root = createRoot(document.createElement("div"));
  act(() => root!.render(<Holder />));
  return probe;
}

const levelKey = "woodcutting:v1:level";
const xpKey = "woodcutting:v1:xp";
const level = storedLevel(levelKey, 60);
const xp = storedNullableXp(xpKey);
const mountLevel = () => mount<number>(levelKey, level.initial, { reviver: level.revive });
const mountXp = () => mount<number | null>(xpKey, xp.initial, { reviver: xp.revive });

beforeEach(() => localStorage.clear());
afterEach(() => {
  act(() => root?.unmount());
  vi.restoreAllMocks();
});

describe("usePersistentState", () => {
  it("writes nothing on mount and exactly the changed key on a change", () => {
    const probe = mountLevel();
    mountXp();
    expect(localStorage.length).toBe(0);
    act(() => probe.set(70));
    expect(localStorage.length).toBe(1);
    expect(localStorage.getItem(levelKey)).toBe("70");
  });

  // React commits a click's or a key's change before the event returns, as
  // flushSync does; the entry must be written by then, before a reload or a
  // closed window can come.
  it("stores a change as it is committed, so a reload or a closed window right after it keeps it", () => {
    const probe = mountLevel();
    flushSync(() => probe.set(70));
    expect(localStorage.getItem(levelKey)).toBe("70");
  });

  it("clamps a stored level and writes the clamped value back", () => {
    localStorage.setItem(levelKey, "150");
    expect(mountLevel().value).toBe(99);
    expect(localStorage.getItem(levelKey)).toBe("99");
  });

  it.each(['"abc"', "null"])(
    "reads level %s as the default and leaves the entry alone",
    (stored) => {
      localStorage.setItem(levelKey, stored);
      expect(mountLevel().value).toBe(60);
      expect(localStorage.getItem(levelKey)).toBe(stored);
    },
  );

  it.each([
    ["12.7", 12, "12"],
    ["-5", 0, "0"],
    ["300000000", 200_000_000, "200000000"],
    ['"12"', null, '"12"'],
  ])("revives stored XP %s as %j", (stored, expected, written) => {
    localStorage.setItem(xpKey, stored);
    expect(mountXp().value).toBe(expected);
    expect(localStorage.getItem(xpKey)).toBe(written);
  });

  it("keeps the default for unreadable JSON and overwrites it on the next change", () => {
    localStorage.setItem(levelKey, "{not json");
    const probe = mountLevel();
    expect(probe.value).toBe(60);
    expect(localStorage.getItem(levelKey)).toBe("{not json");
    act(() => probe.set((previous) => previous + 1));
    expect(localStorage.getItem(levelKey)).toBe("61");
  });

  it("swallows a throwing storage and keeps the value in memory", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("full");
    });
    const probe = mountLevel();
    expect(probe.value).toBe(60);
    act(() => probe.set(75));
    expect(probe.value).toBe(75);
  });

  it("swallows a throwing reviver", () => {
    localStorage.setItem(levelKey, "42");
    const probe = mount<number>(levelKey, 60, {
      reviver: () => {
        throw new Error("bad");
      },
    });
    expect(probe.value).toBe(60);
  });

  it("stores sets through the replacer and writes back a filtered set", () => {
    const key = "gf:v1:unlocks";
    const known = ["members", "tierB"];
    localStorage.setItem(key, '["members","nonsense"]');
    const probe = mount<Set<string>>(key, () => new Set(), {
      reviver: (stored) =>
        new Set(Array.isArray(stored) ? stored.filter((id) => known.includes(id)) : []),
      replacer: (value) => [...value],
    });
    expect([...probe.value]).toEqual(["members"]);
    expect(localStorage.getItem(key)).toBe('["members"]');
  });
});
