import { describe, expect, it } from "vitest";
import { readLink } from "~/lib/storage";
import { defaultsOf, linkParamNames, throughLink } from "~/lib/testing/link-round-trip";
import { herbloreStoredSettings, monsterStoredSettings } from "./herblore-stored-settings";

const SETTINGS = herbloreStoredSettings();
const MONSTER_SETTINGS = monsterStoredSettings();

const DEFAULTS = defaultsOf(SETTINGS);
const MY_BANK = { ...DEFAULTS, bankText: "Ranarr weed\t120" };

describe("Herblore settings in a link", () => {
  it("carries every setting but the pasted bank, under names unique on the Monster XP page", () => {
    const names = linkParamNames(SETTINGS, MONSTER_SETTINGS);
    expect(names).not.toContain("paste");
    expect(new Set(names).size).toBe(
      Object.keys(SETTINGS).length - 1 + Object.keys(MONSTER_SETTINGS).length,
    );
    const theirs = {
      bankText: "Their bank\t1",
      farmingLevel: 70,
      herbloreLevel: 81,
      targetLevel: 90,
      gateByLevel: true,
      compost: "supercompost",
      magicSecateurs: false,
      enabledPotionIds: new Set(["prayer-potion", "super-restore"]),
      overrides: new Map([["ranarr", "prayer-potion"]]),
      limitBySecondaries: true,
    };
    expect(throughLink(SETTINGS, theirs, MY_BANK)).toEqual({
      ...theirs,
      bankText: MY_BANK.bankText,
    });
    const monster = { monsterId: 7402, killsPerHour: 400 };
    expect(throughLink(MONSTER_SETTINGS, monster, defaultsOf(MONSTER_SETTINGS))).toEqual(monster);
  });

  it.each([
    // query, the fields that differ from the defaults once revived
    ["?paste=Their+bank&farming=120&herblore=0", { farmingLevel: 99, herbloreLevel: 1 }],
    ["?gate=maybe&secateurs=0", { magicSecateurs: false }],
    ["?enabled=&overrides=", { enabledPotionIds: new Set(), overrides: new Map() }],
  ])("revives %s", (query, changed) => {
    expect(readLink(SETTINGS, MY_BANK, new URLSearchParams(query))).toEqual({
      ...MY_BANK,
      ...changed,
    });
  });

  it.each([
    ["?monsterId=abc&kph=-4", { monsterId: null, killsPerHour: 0 }],
    ["?monsterId=&kph=99999999", { monsterId: null, killsPerHour: 10_000 }],
  ])("revives the Monster XP page's %s", (query, revived) => {
    expect(
      readLink(MONSTER_SETTINGS, defaultsOf(MONSTER_SETTINGS), new URLSearchParams(query)),
    ).toEqual(revived);
  });
});
