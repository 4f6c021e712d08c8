import { describe, expect, it } from "vitest";
import { flagLink, listLink, mapLink, numberLink, recordLink, textLink } from "./link-forms";
import { readLink, shareAddress } from "./setup-link";
import { storedLevel, storedNullableXp } from "./stored-settings";

describe("shareAddress", () => {
  it.each([
    // site setting, path, params, address
    [
      "https://quillmere.app",
      "/woodcutting/logs-to-level",
      [["level", "80"]],
      "https://quillmere.app/woodcutting/logs-to-level?level=80",
    ],
    [
      "https://quillmere.app/",
      "/smithing/blast-furnace",
      [],
      "https://quillmere.app/smithing/blast-furnace",
    ],
    [
      "https://example.test//",
      "/herblore/bank-xp",
      [
        ["enabled", "guam,ranarr"],
        ["overrides", "guam:attack"],
      ],
      "https://example.test/herblore/bank-xp?enabled=guam,ranarr&overrides=guam:attack",
    ],
    [
      "https://quillmere.app",
      "/fletching/vale-totems",
      [["a b", "x&y=z/ü"]],
      "https://quillmere.app/fletching/vale-totems?a%20b=x%26y%3Dz%2F%C3%BC",
    ],
  ] as const)("%s + %s", (site, path, params, address) => {
    expect(shareAddress(site, path, params as unknown as [string, string][])).toBe(address);
  });
});

describe("link forms", () => {
  it.each([
    // form, text, the form itself, what a stored entry would hold (undefined: nothing readable)
    ["number", "80", numberLink, 80],
    ["number", "-3.5", numberLink, -3.5],
    ["number", "", numberLink, null],
    ["number", "1e9", numberLink, undefined],
    ["number", "0x10", numberLink, undefined],
    ["number", "eighty", numberLink, undefined],
    ["flag", "1", flagLink, true],
    ["flag", "false", flagLink, false],
    ["flag", "yes", flagLink, undefined],
    ["text", "rune", textLink, "rune"],
    ["text", "", textLink, null],
    ["list", "guam,ranarr", listLink, ["guam", "ranarr"]],
    ["list", "", listLink, []],
    [
      "map",
      "guam:attack,tarromin",
      mapLink,
      [
        ["guam", "attack"],
        ["tarromin", ""],
      ],
    ],
    ["record", "iron:20,mithril:x", recordLink(numberLink), { iron: 20, mithril: undefined }],
  ] as const)("%s reads %j", (_name, text, form, stored) => {
    expect(form.read(text)).toEqual(stored);
  });
});

describe("readLink", () => {
  const SETTINGS = {
    level: storedLevel("test:v1:level", 60),
    xp: storedNullableXp("test:v1:xp"),
    paste: { key: "test:paste", initial: "", revive: (stored: unknown) => String(stored) },
  };
  const STORED: { level: number; xp: number | null; paste: string } = {
    level: 80,
    xp: 5000,
    paste: "my bank",
  };

  it.each([
    // query, shared settings (null: the link names none of them)
    ["", null],
    ["?other=1&paste=theirs", null],
    // Named, but nothing in it can be applied.
    ["?level=abc", null],
    ["?level=&xp=twelve", null],
    ["?level=150", { level: 99, xp: null, paste: "my bank" }],
    ["?level=abc&xp=12.7", { level: 60, xp: 12, paste: "my bank" }],
    ["?xp=-5&level=", { level: 60, xp: 0, paste: "my bank" }],
    ["?xp=300000000&level=2.9", { level: 2, xp: 200_000_000, paste: "my bank" }],
  ])("%s", (query, shared) => {
    expect(readLink(SETTINGS, STORED, new URLSearchParams(query))).toEqual(shared);
  });
});
