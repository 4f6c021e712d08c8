import { describe, expect, it } from "vitest";
import { linkQuery, readLink, writeLink } from "~/lib/storage";
import { defaultsOf, linkParamNames, throughLink } from "~/lib/testing/link-round-trip";
import { smithingStoredSettings, type SmithingState } from "./smithing-stored-settings";

const SETTINGS = smithingStoredSettings();

const DEFAULTS = defaultsOf(SETTINGS);

const SHARED: SmithingState = {
  ...DEFAULTS,
  currentLevel: 40,
  currentXp: 40_000,
  xpMode: true,
  targetLevel: 85,
  mouldPreset: "custom",
  customMouldScore: 50,
  mistakes: 2,
  grog: true,
  unlocks: new Set(["members", "sote"]),
  includeTierC: true,
  ownedBars: { iron: 120, rune: 3 },
  selections: { "30": "iron-steel-14-14", "70": "adamant-rune-18-10" },
  sortBy: "xpPerHour",
  secondsPerVisit: 45,
  blastFurnacePenalty: 10,
  blastFurnaceCoalBag: true,
  blastFurnaceGauntlets: true,
  blastFurnaceCharos: true,
  blastFurnaceBar: "gold",
};

describe("Smithing settings in a link", () => {
  it("carries every setting, Giants' Foundry's and the Blast Furnace's, readably", () => {
    expect(new Set(linkParamNames(SETTINGS)).size).toBe(Object.keys(SETTINGS).length);
    expect(throughLink(SETTINGS, SHARED, DEFAULTS)).toEqual(SHARED);
    expect(linkQuery(writeLink(SETTINGS, SHARED))).toContain(
      "unlocks=members,sote&tierC=1&ownedBars=iron:120,rune:3&selections=30:iron-steel-14-14,70:adamant-rune-18-10",
    );
  });

  it.each([
    // query, the fields that differ from the defaults once revived
    ["?mouldPreset=best&mouldCustom=500&mistakes=-1", { customMouldScore: 69 }],
    ["?unlocks=sote,nope,members,,", { unlocks: new Set(["members", "sote"]) }],
    ["?ownedBars=iron:5000000,gold:4,steel:x,mithril", { ownedBars: { iron: 1_000_000 } }],
    ["?selections=30:steel-pure,50:nope,99:steel-pure", { selections: { "30": "steel-pure" } }],
    ["?sort=cheapest&secsPerVisit=5&penalty=51", { secondsPerVisit: 10, blastFurnacePenalty: 50 }],
    ["?bar=adamant&charos=1", { blastFurnaceCharos: true }],
    ["?bar=mithril", { blastFurnaceBar: "mithril" }],
  ])("revives %s", (query, changed) => {
    expect(readLink(SETTINGS, DEFAULTS, new URLSearchParams(query))).toEqual({
      ...DEFAULTS,
      ...changed,
    });
  });
});
