import { describe, expect, it } from "vitest";
import { storedFlag, storedLevel } from "~/lib/storage/stored-settings";
import { describeStoredText } from "./describe-stored-text";
import { planImport } from "./import-plan";
import { restorableSetting, restorableWord } from "./restorable-setting";

const level = restorableSetting(storedLevel("test:level", 60), "Test", "Level");
const flag = restorableSetting(storedFlag("test:flag", true), "Test", "Flag");
const ids = restorableSetting(
  {
    key: "test:ids",
    initial: new Set<string>(),
    revive: (stored) => new Set((stored as string[]).filter((id) => id !== "gone")),
    replace: (value: Set<string>) => [...value],
  },
  "Test",
  "Ids",
);
const theme = restorableWord("theme", ["light", "dark"], "Site", "Theme");
const SETTINGS = [level, flag, ids, theme];

function plan(file: Record<string, string>, stored: Record<string, string>) {
  return planImport(SETTINGS, new Map(Object.entries(file)), (key) => stored[key] ?? null);
}

const changes = (result: ReturnType<typeof plan>) =>
  result.changes.map(({ setting, from, to }) => [setting.key, from, to]);

describe("planImport", () => {
  it("revives what it stores by each key's rule", () => {
    expect(
      changes(plan({ "test:level": "150.5", "test:ids": '["a","gone","b"]', theme: "light" }, {})),
    ).toEqual([
      ["test:level", null, "99"],
      ["test:ids", null, '["a","b"]'],
      ["theme", null, "light"],
    ]);
  });

  it("takes a key the file leaves out, or holds nothing usable in, back to its default", () => {
    expect(
      changes(
        plan(
          { "test:level": "not json", "test:ids": "5", theme: "purple" },
          { "test:level": "70", "test:flag": "false", "test:ids": '["a"]', theme: "light" },
        ),
      ),
    ).toEqual([
      ["test:level", "70", null],
      ["test:flag", "false", null],
      ["test:ids", '["a"]', null],
      ["theme", "light", null],
    ]);
  });

  it("counts stored values that revive alike as unchanged", () => {
    const result = plan(
      { "test:level": "99", "test:flag": "false", "test:ids": '["a"]' },
      { "test:level": "120", "test:flag": "false", "test:ids": '["a","gone"]', theme: "green" },
    );
    expect(changes(result)).toEqual([]);
  });

  it("lists the keys no store knows and leaves them out", () => {
    const result = plan({ "future:v2:x": "1", "test:flag": "false", other: "" }, {});
    expect(result.ignoredKeys).toEqual(["future:v2:x", "other"]);
    expect(changes(result)).toEqual([["test:flag", null, "false"]]);
  });
});

describe("describeStoredText", () => {
  it.each([
    [null, "default"],
    ["true", "on"],
    ["false", "off"],
    ["1234567.891", "1,234,567.89"],
    ['"crystal"', "crystal"],
    ['""', "empty"],
    [JSON.stringify("1\tGuam\t5\n2\tMarrentill\t1"), "2 lines"],
    [JSON.stringify("x".repeat(41)), "1 line"],
    ["null", "none"],
    ['["a"]', "1 item"],
    ['["a","b"]', "2 items"],
    ['{"steel":5}', "1 entry"],
    ["light", "light"],
  ])("shows %j as %j", (text, shown) => {
    expect(describeStoredText(text)).toBe(shown);
  });

  it("names the ids it is given names for, and shows the rest as they are", () => {
    const names = new Map<unknown, string>([
      ["crystal", "Crystal axe"],
      [8, "Nechryael"],
    ]);
    const nameOf = (value: unknown) => names.get(value);
    expect(
      ['"crystal"', "8", '"rune"', "9", null].map((text) => describeStoredText(text, nameOf)),
    ).toEqual(["Crystal axe", "Nechryael", "rune", "9", "default"]);
  });
});
