// @vitest-environment happy-dom
import { act } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import { mountHook, renderInto } from "~/lib/testing/mount";
import {
  useWoodcuttingSettings,
  WoodcuttingSettingsProvider,
} from "./woodcutting-settings-provider";

/** Mounts the provider and returns a live view of what it hands out. */
const mountSettings = () =>
  mountHook(useWoodcuttingSettings, (probe) => (
    <WoodcuttingSettingsProvider>{probe}</WoodcuttingSettingsProvider>
  ));

function storedEntries(): Record<string, string> {
  const entries: Record<string, string> = {};
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i)!;
    entries[key] = localStorage.getItem(key)!;
  }
  return entries;
}

beforeEach(() => localStorage.clear());

describe("WoodcuttingSettingsProvider", () => {
  it("starts at the defaults and writes nothing until a setting changes", () => {
    const settings = mountSettings();
    expect(settings.current.state).toEqual({
      currentLevel: 60,
      currentXp: null,
      xpMode: false,
      targetLevel: 99,
      axe: "dragon",
      inGuild: true,
      lumberjackOutfit: false,
      fellingAxeRations: false,
      gatherQuantity: 5000,
    });
    expect(localStorage.length).toBe(0);
    act(() => settings.current.actions.setGatherQuantity(1200));
    expect(storedEntries()).toEqual({ "woodcutting:v1:gatherQuantity": "1200" });
  });

  it.each([
    // key, stored, revived field, revived value, entry afterwards
    ["level", "150", "currentLevel", 99, "99"],
    ["level", '"abc"', "currentLevel", 60, '"abc"'],
    ["xp", "12.7", "currentXp", 12, "12"],
    ["xp", '"12"', "currentXp", null, '"12"'],
    ["xpMode", "true", "xpMode", true, "true"],
    ["target", "-3", "targetLevel", 1, "1"],
    ["axe", '"infernal"', "axe", "dragon", '"infernal"'],
    ["axe", '"crystal"', "axe", "crystal", '"crystal"'],
    ["inGuild", '"yes"', "inGuild", true, '"yes"'],
    ["inGuild", "false", "inGuild", false, "false"],
    ["lumberjackOutfit", "1", "lumberjackOutfit", false, "1"],
    ["fellingAxeRations", "true", "fellingAxeRations", true, "true"],
    ["gatherQuantity", "0", "gatherQuantity", 1, "1"],
    ["gatherQuantity", '"abc"', "gatherQuantity", 5000, '"abc"'],
    ["gatherQuantity", "2000000", "gatherQuantity", 1_000_000, "1000000"],
    ["level", "{not json", "currentLevel", 60, "{not json"],
  ] as const)(
    "woodcutting:v1:%s holding %s revives and writes back",
    (key, stored, field, value, after) => {
      localStorage.setItem(`woodcutting:v1:${key}`, stored);
      const settings = mountSettings();
      expect(settings.current.state[field]).toBe(value);
      expect(localStorage.getItem(`woodcutting:v1:${key}`)).toBe(after);
      expect(localStorage.length).toBe(1);
    },
  );

  it("hands out the same state and actions until something changes", () => {
    const settings = mountSettings();
    const first = settings.current;
    settings.rerender();
    expect(settings.current.state).toBe(first.state);
    expect(settings.current.actions).toBe(first.actions);

    act(() => first.actions.setInGuild(false));
    expect(settings.current.state).not.toBe(first.state);
    expect(settings.current.state.inGuild).toBe(false);
    expect(settings.current.actions).toBe(first.actions);
  });

  it("keeps both the level and the exact XP when the mode switches", () => {
    const settings = mountSettings();
    act(() => settings.current.actions.setCurrentXp(737_627));
    act(() => settings.current.actions.setXpMode(true));
    act(() => settings.current.actions.setXpMode(false));
    expect(settings.current.state).toMatchObject({ currentLevel: 60, currentXp: 737_627 });
  });

  it("fails at once outside its provider", () => {
    function Orphan() {
      useWoodcuttingSettings();
      return null;
    }
    expect(() => renderInto(<Orphan />)).toThrow(
      "useWoodcuttingSettings must be used within a WoodcuttingSettingsProvider",
    );
  });
});
