// @vitest-environment happy-dom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import {
  type SettingSetters,
  type StoredSettings,
  storedAsWritten,
  storedFlag,
  storedLevel,
  usePersistentSettings,
} from "./stored-settings";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

interface Settings {
  level: number;
  gate: boolean;
  enabled: ReadonlySet<string>;
}

const KNOWN = ["guam", "ranarr"];
const SETTINGS: StoredSettings<Settings> = {
  level: storedLevel("test:v1:level", 60),
  gate: storedFlag("test:v1:gate", false),
  enabled: {
    key: "test:v1:enabled",
    initial: new Set(KNOWN),
    revive: (stored) =>
      new Set(Array.isArray(stored) ? stored.filter((id) => KNOWN.includes(id)) : KNOWN),
    replace: (value) => [...value],
  },
};

const AS_WRITTEN = { any: storedAsWritten<unknown>("test:v1:any", 0) };

let root: Root | undefined;

function mountSettings() {
  const seen: { state: Settings; set: SettingSetters<Settings> }[] = [];
  function Probe() {
    const [state, set] = usePersistentSettings(SETTINGS);
    seen.push({ state, set });
    return null;
  }
  root = createRoot(document.createElement("div"));
  act(() => root!.render(<Probe />));
  return {
    seen,
    get current() {
      return seen[seen.length - 1];
    },
  };
}

function storedEntries(): Record<string, string> {
  return Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage[key]]));
}

beforeEach(() => localStorage.clear());
afterEach(() => act(() => root?.unmount()));

describe("usePersistentSettings", () => {
  it("revives each key by its rule and writes back only what changed in reviving", () => {
    localStorage.setItem("test:v1:level", "150");
    localStorage.setItem("test:v1:gate", '"yes"');
    localStorage.setItem("test:v1:enabled", '["ranarr","elixir"]');
    const settings = mountSettings();
    expect(settings.current.state.level).toBe(99);
    expect(settings.current.state.gate).toBe(false);
    expect([...settings.current.state.enabled]).toEqual(["ranarr"]);
    expect(storedEntries()).toEqual({
      "test:v1:level": "99",
      "test:v1:gate": '"yes"',
      "test:v1:enabled": '["ranarr"]',
    });
  });

  it("writes nothing on mount, then exactly the key of the field that changes", () => {
    const settings = mountSettings();
    const first = settings.current;
    expect(localStorage.length).toBe(0);
    act(() => first.set.gate(true));
    act(() => first.set.level((level) => level + 1));
    expect(storedEntries()).toEqual({ "test:v1:gate": "true", "test:v1:level": "61" });
    expect(settings.current.set).toBe(first.set);
    const before = settings.current.state;
    act(() => first.set.level(61));
    expect(settings.current.state).toBe(before);
  });

  it("reads a store without checks when its setting says so", () => {
    localStorage.setItem("test:v1:any", '{"kept":[1,"x"]}');
    const probe = {} as { value: unknown };
    function Holder() {
      probe.value = usePersistentSettings(AS_WRITTEN)[0].any;
      return null;
    }
    root = createRoot(document.createElement("div"));
    act(() => root!.render(<Holder />));
    expect(probe.value).toEqual({ kept: [1, "x"] });
  });
});
