import { describe, expect, it } from "vitest";
import { readLink } from "~/lib/storage";
import { defaultsOf, linkParamNames, throughLink } from "~/lib/testing/link-round-trip";
import { woodcuttingStoredSettings } from "./woodcutting-stored-settings";

const SETTINGS = woodcuttingStoredSettings();

const DEFAULTS = defaultsOf(SETTINGS);

describe("Woodcutting settings in a link", () => {
  it("carries every setting under a name of its own", () => {
    const names = linkParamNames(SETTINGS);
    expect(new Set(names).size).toBe(Object.keys(SETTINGS).length);
    const state = {
      currentLevel: 72,
      currentXp: 1_234_567,
      xpMode: true,
      targetLevel: 88,
      axe: "crystal",
      inGuild: false,
      lumberjackOutfit: true,
      fellingAxeRations: true,
      gatherQuantity: 12_000,
    };
    expect(throughLink(SETTINGS, state, DEFAULTS)).toEqual(state);
    expect(throughLink(SETTINGS, DEFAULTS, { ...state, currentLevel: 1 })).toEqual(DEFAULTS);
  });

  it.each([
    // query, the fields that differ from the defaults once revived
    ["?level=150&target=0", { currentLevel: 99, targetLevel: 1 }],
    ["?xp=12.7&xpMode=yes", { currentXp: 12 }],
    ["?xp=-5&level=abc", { currentXp: 0 }],
    ["?xp=300000000", { currentXp: 200_000_000 }],
    ["?axe=infernal&inGuild=0", { inGuild: false }],
    ["?gatherQuantity=0&lumberjackOutfit=true", { gatherQuantity: 1, lumberjackOutfit: true }],
    ["?gatherQuantity=99999999&fellingAxeRations=", { gatherQuantity: 1_000_000 }],
  ])("revives %s", (query, changed) => {
    expect(readLink(SETTINGS, DEFAULTS, new URLSearchParams(query))).toEqual({
      ...DEFAULTS,
      ...changed,
    });
  });
});
