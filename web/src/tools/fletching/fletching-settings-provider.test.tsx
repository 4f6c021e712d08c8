// @vitest-environment happy-dom
import { act } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import { mountHook, renderInto } from "~/lib/testing/mount";
import { FletchingSettingsProvider, useFletchingSettings } from "./fletching-settings-provider";

/** Mounts the provider and returns a live view of what it hands out. */
const mountSettings = () =>
  mountHook(useFletchingSettings, (probe) => (
    <FletchingSettingsProvider>{probe}</FletchingSettingsProvider>
  ));

beforeEach(() => localStorage.clear());

describe("FletchingSettingsProvider", () => {
  it("starts at the defaults and writes nothing until a setting changes", () => {
    const settings = mountSettings();
    expect(settings.current.state).toEqual({
      currentLevel: 20,
      currentXp: null,
      xpMode: false,
      targetLevel: 90,
      supplyMode: "banked",
      woodcuttingLevel: 75,
      axe: "dragon",
      logBasket: true,
      fletchingKnife: false,
      fletchDecorations: false,
    });
    expect(localStorage.length).toBe(0);
    act(() => settings.current.actions.setSupplyMode("selfSufficient"));
    expect(localStorage.length).toBe(1);
    expect(localStorage.getItem("fletching:v1:supplyMode")).toBe('"selfSufficient"');
  });

  it.each([
    // key, stored, revived field, revived value, entry afterwards
    ["level", "150", "currentLevel", 99, "99"],
    ["level", "null", "currentLevel", 20, "null"],
    ["xp", "12.7", "currentXp", 12, "12"],
    ["xp", "-5", "currentXp", 0, "0"],
    ["xp", "300000000", "currentXp", 200_000_000, "200000000"],
    ["xp", '"12"', "currentXp", null, '"12"'],
    ["xpMode", '"true"', "xpMode", false, '"true"'],
    ["target", "0.5", "targetLevel", 1, "1"],
    ["target", '"abc"', "targetLevel", 90, '"abc"'],
    ["supplyMode", '"selfSufficient"', "supplyMode", "selfSufficient", '"selfSufficient"'],
    ["supplyMode", '"chopping"', "supplyMode", "banked", '"chopping"'],
    ["woodcuttingLevel", "42.9", "woodcuttingLevel", 42, "42"],
    ["woodcuttingLevel", "[]", "woodcuttingLevel", 75, "[]"],
    ["axe", '"crystal"', "axe", "crystal", '"crystal"'],
    ["axe", '"infernal"', "axe", "dragon", '"infernal"'],
    ["logBasket", "false", "logBasket", false, "false"],
    ["logBasket", "0", "logBasket", true, "0"],
    ["fletchingKnife", "true", "fletchingKnife", true, "true"],
    ["fletchDecorations", '"yes"', "fletchDecorations", false, '"yes"'],
    ["level", "{not json", "currentLevel", 20, "{not json"],
  ] as const)(
    "fletching:v1:%s holding %s revives and writes back",
    (key, stored, field, value, after) => {
      localStorage.setItem(`fletching:v1:${key}`, stored);
      const settings = mountSettings();
      expect(settings.current.state[field]).toBe(value);
      expect(localStorage.getItem(`fletching:v1:${key}`)).toBe(after);
      expect(localStorage.length).toBe(1);
    },
  );

  it("hands out the same state and actions until something changes", () => {
    const settings = mountSettings();
    const first = settings.current;
    settings.rerender();
    expect(settings.current.state).toBe(first.state);
    expect(settings.current.actions).toBe(first.actions);

    act(() => first.actions.setFletchingKnife(true));
    expect(settings.current.state).not.toBe(first.state);
    expect(settings.current.state.fletchingKnife).toBe(true);
    expect(settings.current.actions).toBe(first.actions);
  });

  it("keeps every other value when the XP mode or the supply mode switches", () => {
    const settings = mountSettings();
    act(() => settings.current.actions.setCurrentXp(737_627));
    act(() => settings.current.actions.setWoodcuttingLevel(60));
    act(() => settings.current.actions.setXpMode(true));
    act(() => settings.current.actions.setSupplyMode("selfSufficient"));
    act(() => settings.current.actions.setXpMode(false));
    act(() => settings.current.actions.setSupplyMode("banked"));
    expect(settings.current.state).toMatchObject({
      currentLevel: 20,
      currentXp: 737_627,
      woodcuttingLevel: 60,
    });
  });

  it("fails at once outside its provider", () => {
    function Orphan() {
      useFletchingSettings();
      return null;
    }
    expect(() => renderInto(<Orphan />)).toThrow(
      "useFletchingSettings must be used within a FletchingSettingsProvider",
    );
  });
});
