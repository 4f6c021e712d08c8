import { describe, expect, it } from "vitest";
import { readLink } from "~/lib/storage";
import { defaultsOf, linkParamNames, throughLink } from "~/lib/testing/link-round-trip";
import { fletchingStoredSettings } from "./fletching-stored-settings";

const SETTINGS = fletchingStoredSettings();

const DEFAULTS = defaultsOf(SETTINGS);

describe("Fletching settings in a link", () => {
  it("carries every setting under a name of its own", () => {
    expect(new Set(linkParamNames(SETTINGS)).size).toBe(Object.keys(SETTINGS).length);
    const state = {
      currentLevel: 55,
      currentXp: 200_000,
      xpMode: true,
      targetLevel: 70,
      supplyMode: "selfSufficient",
      woodcuttingLevel: 90,
      axe: "rune",
      logBasket: false,
      fletchingKnife: true,
      fletchDecorations: true,
    };
    expect(throughLink(SETTINGS, state, DEFAULTS)).toEqual(state);
  });

  it.each([
    // query, the fields that differ from the defaults once revived
    ["?level=0&target=100", { currentLevel: 1, targetLevel: 99 }],
    ["?supplyMode=chopping&woodcuttingLevel=75.9", {}],
    ["?supplyMode=selfSufficient&woodcuttingLevel=", { supplyMode: "selfSufficient" }],
    ["?axe=&logBasket=2&fletchingKnife=1", { fletchingKnife: true }],
  ])("revives %s", (query, changed) => {
    expect(readLink(SETTINGS, DEFAULTS, new URLSearchParams(query))).toEqual({
      ...DEFAULTS,
      ...changed,
    });
  });
});
