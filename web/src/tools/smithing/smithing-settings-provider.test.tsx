// @vitest-environment happy-dom
import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { BlastFurnacePlanProvider, useBlastFurnacePlan } from "./blast-furnace-plan-provider";
import { FoundryPlanProvider, usePlan } from "./foundry-plan-provider";
import {
  type SmithingSettingsValue,
  SmithingSettingsProvider,
  useSmithingSettings,
} from "./smithing-settings-provider";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;

function renderInto(element: ReactNode) {
  root = createRoot(document.createElement("div"));
  act(() => root!.render(element));
}

/** The store and both plans, as the two pages see them. */
function mount() {
  const seen: SmithingSettingsValue[] = [];
  const view = {} as {
    foundry: ReturnType<typeof usePlan>;
    furnace: ReturnType<typeof useBlastFurnacePlan>;
  };
  function Probe() {
    seen.push(useSmithingSettings());
    view.foundry = usePlan();
    view.furnace = useBlastFurnacePlan();
    return null;
  }
  const tree = (
    <SmithingSettingsProvider>
      <FoundryPlanProvider>
        <BlastFurnacePlanProvider>
          <Probe />
        </BlastFurnacePlanProvider>
      </FoundryPlanProvider>
    </SmithingSettingsProvider>
  );
  renderInto(tree);
  return {
    view,
    get current() {
      return seen[seen.length - 1];
    },
    rerender: () => act(() => root!.render(tree)),
  };
}

function storedEntries(): Record<string, string> {
  return Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage[key]]));
}

beforeEach(() => localStorage.clear());
afterEach(() => act(() => root?.unmount()));

describe("SmithingSettingsProvider", () => {
  it("starts at the defaults and writes nothing until a setting changes", () => {
    const settings = mount();
    expect(settings.current.state).toEqual({
      currentLevel: 15,
      currentXp: null,
      xpMode: false,
      targetLevel: 70,
      mouldPreset: "default",
      customMouldScore: 0,
      mistakes: 0,
      grog: false,
      unlocks: new Set(),
      includeTierC: false,
      ownedBars: {},
      selections: {},
      sortBy: "netGp",
      secondsPerVisit: 30,
      blastFurnacePenalty: 20,
      blastFurnaceCoalBag: false,
      blastFurnaceGauntlets: false,
      blastFurnaceCharos: false,
      blastFurnaceBar: null,
    });
    expect(localStorage.length).toBe(0);
    act(() => settings.current.actions.setBlastFurnacePenalty(35));
    expect(storedEntries()).toEqual({ "bf:v1:penalty": "35" });
  });

  it.each([
    // key, stored, revived field, revived value, entry afterwards
    ["gf:v1:level", "120", "currentLevel", 99, "99"],
    ["gf:v1:level", '"abc"', "currentLevel", 15, '"abc"'],
    ["gf:v1:level", "42.9", "currentLevel", 42, "42"],
    ["gf:v1:xp", "-5", "currentXp", 0, "0"],
    ["gf:v1:xp", '"12"', "currentXp", null, '"12"'],
    ["gf:v1:xpMode", '"yes"', "xpMode", false, '"yes"'],
    ["gf:v1:target", "null", "targetLevel", 70, "null"],
    ["gf:v1:target", "0", "targetLevel", 1, "1"],
    ["gf:v1:mouldPreset", '"custom"', "mouldPreset", "custom", '"custom"'],
    ["gf:v1:mouldPreset", '"best"', "mouldPreset", "default", '"best"'],
    ["gf:v1:mouldCustom", "80", "customMouldScore", 69, "69"],
    ["gf:v1:mistakes", "9", "mistakes", 5, "5"],
    ["gf:v1:grog", "true", "grog", true, "true"],
    ["gf:v1:tierC", "1", "includeTierC", false, "1"],
    ["gf:v1:sort", '"xpPerHour"', "sortBy", "xpPerHour", '"xpPerHour"'],
    ["gf:v1:sort", '"cheapest"', "sortBy", "netGp", '"cheapest"'],
    ["gf:v1:secsPerVisit", "5", "secondsPerVisit", 10, "10"],
    ["gf:v1:secsPerVisit", "600.5", "secondsPerVisit", 120, "120"],
    ["bf:v1:penalty", "70", "blastFurnacePenalty", 50, "50"],
    ["bf:v1:penalty", "{not json", "blastFurnacePenalty", 20, "{not json"],
    ["bf:v1:coalBag", "true", "blastFurnaceCoalBag", true, "true"],
    ["bf:v1:gauntlets", "0", "blastFurnaceGauntlets", false, "0"],
    ["bf:v1:charos", "true", "blastFurnaceCharos", true, "true"],
    ["bf:v1:bar", '"gold"', "blastFurnaceBar", "gold", '"gold"'],
    ["bf:v1:bar", '"rune"', "blastFurnaceBar", null, '"rune"'],
  ] as const)("%s holding %s revives and writes back", (key, stored, field, value, after) => {
    localStorage.setItem(key, stored);
    const settings = mount();
    expect(settings.current.state[field]).toBe(value);
    expect(storedEntries()).toEqual({ [key]: after });
  });

  it.each([
    // key, stored, revived field, revived value, entry afterwards
    [
      "gf:v1:unlocks",
      '["sote","bogus","members"]',
      "unlocks",
      new Set(["members", "sote"]),
      '["members","sote"]',
    ],
    ["gf:v1:unlocks", '{"members":true}', "unlocks", new Set(), "[]"],
    [
      "gf:v1:ownedBars",
      '{"steel":12.7,"rune":-3,"gold":5,"iron":"7","mithril":2000000}',
      "ownedBars",
      { steel: 12, rune: 0, mithril: 1_000_000 },
      '{"steel":12,"mithril":1000000,"rune":0}',
    ],
    ["gf:v1:ownedBars", "[4,5]", "ownedBars", {}, "{}"],
    [
      "gf:v1:selections",
      '{"30":"steel-pure","31":"steel-pure","50":"nope"}',
      "selections",
      { 30: "steel-pure" },
      '{"30":"steel-pure"}',
    ],
    ["gf:v1:selections", "null", "selections", {}, "{}"],
  ] as const)(
    "%s holding %s keeps only what it knows, in the known order",
    (key, stored, field, value, after) => {
      localStorage.setItem(key, stored);
      const settings = mount();
      expect(settings.current.state[field]).toEqual(value);
      if (value instanceof Set) expect([...settings.current.state.unlocks]).toEqual([...value]);
      expect(storedEntries()).toEqual({ [key]: after });
    },
  );

  it("stores the unlocks as an array in the order they were added, and picks per band", () => {
    const settings = mount();
    act(() => settings.current.actions.toggleUnlock("sote"));
    act(() => settings.current.actions.toggleUnlock("members"));
    act(() => settings.current.actions.toggleUnlock("ds1"));
    act(() => settings.current.actions.toggleUnlock("sote"));
    act(() => settings.current.actions.setOwnedBars("rune", 40));
    act(() => settings.current.actions.setSelection("85", "adamant-rune-14-14"));
    act(() => settings.current.actions.setSelection("30", "steel-pure"));
    act(() => settings.current.actions.clearSelection("85"));
    expect(storedEntries()).toEqual({
      "gf:v1:unlocks": '["members","ds1"]',
      "gf:v1:ownedBars": '{"rune":40}',
      "gf:v1:selections": '{"30":"steel-pure"}',
    });
  });

  it("hands out the same state and actions until something changes", () => {
    const settings = mount();
    const first = settings.current;
    settings.rerender();
    expect(settings.current.state).toBe(first.state);
    expect(settings.current.actions).toBe(first.actions);
    act(() => first.actions.clearSelection("30"));
    expect(settings.current.state).toBe(first.state);
    act(() => first.actions.setGrog(true));
    expect(settings.current.state).not.toBe(first.state);
    expect(settings.current.actions).toBe(first.actions);
  });

  it("fails at once outside its provider", () => {
    function Orphan() {
      useSmithingSettings();
      return null;
    }
    expect(() => renderInto(<Orphan />)).toThrow(
      "useSmithingSettings must be used within a SmithingSettingsProvider",
    );
  });
});

describe("the Smithing plan providers", () => {
  it("recompute each page only when a setting it reads changes", () => {
    const settings = mount();
    const { view } = settings;
    const foundry = view.foundry.result;
    const furnace = view.furnace.result;

    act(() => settings.current.actions.setBlastFurnaceGauntlets(true));
    expect(view.foundry.result).toBe(foundry);
    expect(view.furnace.result.rows[0].texts.gauntletsBadge).toBe("gauntlets");

    const withGauntlets = view.furnace.result;
    act(() => settings.current.actions.setMistakes(2));
    act(() => settings.current.actions.toggleUnlock("members"));
    expect(view.furnace.result).toBe(withGauntlets);
    expect(view.foundry.result).not.toBe(foundry);

    act(() => settings.current.actions.setTargetLevel(30));
    expect(view.furnace.result).not.toBe(withGauntlets);
    expect(view.foundry.result.result.bands.map((band) => band.key)).toEqual(["1"]);
  });

  it("follow the stored picks once they load", () => {
    localStorage.setItem("gf:v1:selections", '{"1":"bronze-iron-9-19"}');
    localStorage.setItem("gf:v1:target", "30");
    localStorage.setItem("bf:v1:bar", '"iron"');
    const { view } = mount();
    expect(view.foundry.result.shopping?.totals[0].value).toBe("7,618 gp");
    expect(view.furnace.result.detail.shoppingList?.summary).toBe("877 bars · 0.3 h → level 30");
  });

  it.each([
    ["usePlan", usePlan, "FoundryPlanProvider"],
    ["useBlastFurnacePlan", useBlastFurnacePlan, "BlastFurnacePlanProvider"],
  ] as const)("%s fails at once outside its provider", (name, hook, provider) => {
    function Orphan() {
      hook();
      return null;
    }
    expect(() =>
      renderInto(
        <SmithingSettingsProvider>
          <Orphan />
        </SmithingSettingsProvider>,
      ),
    ).toThrow(`${name} must be used within a ${provider}`);
  });
});
