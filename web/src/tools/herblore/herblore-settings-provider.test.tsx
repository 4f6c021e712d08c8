// @vitest-environment happy-dom
import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { usePersistentSettings } from "~/lib/storage";
import {
  HerbloreSettingsProvider,
  type HerbloreSettingsValue,
  useHerbloreSettings,
} from "./herblore-settings-provider";
import { monsterStoredSettings, type MonsterStoredState } from "./herblore-stored-settings";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;

function renderInto(element: ReactNode) {
  root = createRoot(document.createElement("div"));
  act(() => root!.render(element));
}

function mountSettings() {
  const seen: HerbloreSettingsValue[] = [];
  function Probe() {
    seen.push(useHerbloreSettings());
    return null;
  }
  renderInto(
    <HerbloreSettingsProvider>
      <Probe />
    </HerbloreSettingsProvider>,
  );
  return {
    get current() {
      return seen[seen.length - 1];
    },
  };
}

function mountMonsterSettings() {
  let current: MonsterStoredState | undefined;
  function Probe() {
    [current] = usePersistentSettings(monsterStoredSettings());
    return null;
  }
  renderInto(<Probe />);
  return current!;
}

function stored(key: string): unknown {
  const entry = localStorage.getItem(key);
  return entry === null ? null : JSON.parse(entry);
}

beforeEach(() => localStorage.clear());
afterEach(() => act(() => root?.unmount()));

describe("HerbloreSettingsProvider", () => {
  it("starts at the defaults and writes only the key of a changed setting", () => {
    const settings = mountSettings();
    const { enabledPotionIds, overrides, ...plain } = settings.current.state;
    expect(plain).toEqual({
      bankText: "",
      farmingLevel: 99,
      herbloreLevel: 99,
      targetLevel: 99,
      gateByLevel: false,
      compost: "ultracompost",
      magicSecateurs: true,
      limitBySecondaries: false,
    });
    expect(enabledPotionIds.size).toBe(33);
    expect(enabledPotionIds.has("serum-207") || enabledPotionIds.has("goblin-potion")).toBe(false);
    expect(overrides.size).toBe(0);
    expect(localStorage.length).toBe(0);

    act(() => settings.current.actions.setBankText("207\tGrimy ranarr weed\t12"));
    expect(Object.keys(localStorage)).toEqual(["hc:paste"]);
    expect(stored("hc:paste")).toBe("207\tGrimy ranarr weed\t12");
  });

  it.each([
    // key, stored JSON, field, revived value, entry afterwards
    ["hc:herblore", "70.5", "herbloreLevel", 70, "70"],
    ["hc:target", "150", "targetLevel", 99, "150"],
    ["hc:target", "-3", "targetLevel", 1, "1"],
    ["hc:farming", '"abc"', "farmingLevel", 99, '"abc"'],
    ["hc:farming", "0", "farmingLevel", 1, "1"],
    ["hc:paste", '"995\\tCoins\\t5"', "bankText", "995\tCoins\t5", '"995\\tCoins\\t5"'],
    ["hc:gate", "true", "gateByLevel", true, "true"],
    ["hc:compost", '"supercompost"', "compost", "supercompost", '"supercompost"'],
    ["hc:secateurs", "false", "magicSecateurs", false, "false"],
    ["hc:herblore", "{not json", "herbloreLevel", 99, "{not json"],
    ["hc:limitBySecondaries", "true", "limitBySecondaries", true, "true"],
    // Unlike the older flags it is checked: anything but a boolean is off.
    ["hc:limitBySecondaries", '"yes"', "limitBySecondaries", false, '"yes"'],
    ["hc:limitBySecondaries", "1", "limitBySecondaries", false, "1"],
  ] as const)("%s holding %s revives", (key, entry, field, value, after) => {
    localStorage.setItem(key, entry);
    const settings = mountSettings();
    expect(settings.current.state[field]).toBe(value);
    expect(localStorage.getItem(key)).toBe(after);
  });

  it("rebuilds the enabled set and the pins from their arrays, and keeps the default for anything else", () => {
    localStorage.setItem("hc:enabled", JSON.stringify(["attack-potion", "prayer-potion"]));
    localStorage.setItem("hc:overrides", JSON.stringify([["ranarr", "defence-potion"]]));
    const settings = mountSettings();
    expect([...settings.current.state.enabledPotionIds]).toEqual([
      "attack-potion",
      "prayer-potion",
    ]);
    expect([...settings.current.state.overrides]).toEqual([["ranarr", "defence-potion"]]);

    act(() => root?.unmount());
    localStorage.setItem("hc:enabled", JSON.stringify({ attack: true }));
    localStorage.setItem("hc:overrides", JSON.stringify(["ranarr"]));
    const fallback = mountSettings();
    expect(fallback.current.state.enabledPotionIds.size).toBe(33);
    expect(fallback.current.state.overrides.size).toBe(0);
  });

  it("toggles potions and categories, pins and unpins, each time with a new collection", () => {
    const settings = mountSettings();
    const before = settings.current.state.enabledPotionIds;

    act(() => settings.current.actions.togglePotion("attack-potion"));
    const toggled = settings.current.state.enabledPotionIds;
    expect(toggled).not.toBe(before);
    expect(toggled.has("attack-potion")).toBe(false);
    expect(before.has("attack-potion")).toBe(true);
    expect(stored("hc:enabled")).toEqual([...toggled]);

    // Super attack is enabled, so the category goes off entirely, then on again.
    act(() => settings.current.actions.bulkToggleCategory("eye of newt"));
    const off = settings.current.state.enabledPotionIds;
    expect(off.has("attack-potion") || off.has("super-attack")).toBe(false);
    act(() => settings.current.actions.bulkToggleCategory("eye of newt"));
    const on = settings.current.state.enabledPotionIds;
    expect(on.has("attack-potion") && on.has("super-attack")).toBe(true);

    act(() => settings.current.actions.setOverride("ranarr", "defence-potion"));
    const pins = settings.current.state.overrides;
    act(() => settings.current.actions.setOverride("ranarr", "prayer-potion"));
    expect([...settings.current.state.overrides]).toEqual([["ranarr", "prayer-potion"]]);
    expect([...pins]).toEqual([["ranarr", "defence-potion"]]);
    expect(stored("hc:overrides")).toEqual([["ranarr", "prayer-potion"]]);
    act(() => settings.current.actions.clearOverride("ranarr"));
    expect(settings.current.state.overrides.size).toBe(0);
  });

  it("throws the misuse message outside its provider", () => {
    function Orphan() {
      useHerbloreSettings();
      return null;
    }
    expect(() => renderInto(<Orphan />)).toThrow(
      "useHerbloreSettings must be used within a HerbloreSettingsProvider",
    );
  });
});

describe("the Monster XP keys", () => {
  it.each([
    // stored JSON under hc:kph, revived kill rate
    [undefined, 250],
    ["300", 300],
    ["20000", 10_000],
    ["-5", 0],
    ["12.9", 12],
    ['"fast"', 250],
    ["null", 250],
  ])("hc:kph holding %s reads as %s", (entry, killsPerHour) => {
    if (entry !== undefined) localStorage.setItem("hc:kph", entry);
    expect(mountMonsterSettings().killsPerHour).toBe(killsPerHour);
  });

  it("reads the monster id back as written", () => {
    expect(mountMonsterSettings().monsterId).toBeNull();
    act(() => root?.unmount());
    localStorage.setItem("hc:monsterId", "7");
    expect(mountMonsterSettings().monsterId).toBe(7);
  });
});
