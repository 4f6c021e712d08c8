// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from "vitest";
import { SECTIONS } from "~/lib/registry/sections";
import { mountHook } from "~/lib/testing/mount";
import { type StoredSetting, type StoredSettings, usePersistentSettings } from "./stored-settings";

// Every store the skills declare, found by its module's name, so a new key
// (or a new skill's store) is in the table without editing it.
const STORE_MODULES = import.meta.glob<Record<string, unknown>>(
  "/src/tools/*/*-stored-settings.ts",
  { eager: true },
);

type AnyStore = StoredSettings<Record<string, unknown>>;

// [skill folder, store name, store]
const STORES: [string, string, AnyStore][] = Object.entries(STORE_MODULES).flatMap(
  ([path, module]) =>
    Object.entries(module)
      .filter(([name, declare]) => name.endsWith("StoredSettings") && typeof declare === "function")
      .map(([name, declare]): [string, string, AnyStore] => [
        path.split("/")[3]!,
        name,
        (declare as () => AnyStore)(),
      ]),
);

// What a player's storage may hold under any key, as its raw text: another
// type, JSON that is no setting, text that is no JSON, and a very long text.
const ODD_ENTRIES: [string, string][] = [
  ["a number", "5"],
  ["a number too large for a double", "1e999"],
  ["a flag", "true"],
  ["null", "null"],
  ["an empty array", "[]"],
  ["an array of odd members", '[1,"x",null,[2,"y",3],["a","b"],{"a":1}]'],
  ["an empty object", "{}"],
  ["an object with prototype keys", '{"__proto__":{"polluted":1},"constructor":5,"bronze":"7"}'],
  ['the text "__proto__"', '"__proto__"'],
  ["text that is not JSON", "not json {"],
  ["the empty string", ""],
  ["an empty JSON text", '""'],
  ["a 5 MB text", JSON.stringify("x".repeat(5 * 1024 * 1024))],
];

function kindOf(value: unknown): string {
  if (value === null) return "null";
  if (value instanceof Set) return "set";
  if (value instanceof Map) return "map";
  if (Array.isArray(value)) return "array";
  return typeof value;
}

/** The kinds a setting's values take: its default's, or for a default of `null` a number or an id too. */
function kindsOf(setting: StoredSetting<unknown>): string[] {
  const kind = kindOf(setting.initial);
  return kind === "null" ? ["null", "number", "string"] : [kind];
}

function storedForm(setting: StoredSetting<unknown>, value: unknown): string {
  return JSON.stringify(setting.replace ? setting.replace(value) : value);
}

beforeEach(() => localStorage.clear());

describe("every stored value revives by its key's rule or falls back to the default", () => {
  it("finds the store of every skill", () => {
    const keys = STORES.flatMap(([, , store]) =>
      Object.values(store).map((setting) => setting.key),
    );
    for (const key of ["hc:paste", "hc:kph", "gf:v1:level", "bf:v1:bar", "fletching:v1:axe"])
      expect(keys).toContain(key);
    expect(keys).toContain("woodcutting:v1:gatherQuantity");
  });

  // The error view's reset removes a section's keys by these prefixes.
  it("keeps each skill's keys under its section's prefixes and no other section's", () => {
    for (const [skill, , store] of STORES) {
      for (const { key } of Object.values(store)) {
        const owners = SECTIONS.filter((section) =>
          section.storage.keyPrefixes.some((prefix) => key.startsWith(prefix)),
        );
        expect(
          owners.map((section) => section.id),
          key,
        ).toEqual([skill]);
      }
    }
  });

  const cases = STORES.flatMap(([, storeName, store]) =>
    Object.keys(store).flatMap((field) =>
      ODD_ENTRIES.map(([label, text]) => ({ storeName, store, field, label, text })),
    ),
  );

  it.each(cases)("$storeName: $field holding $label", ({ store, field, text }) => {
    const setting = store[field]!;
    localStorage.setItem(setting.key, text);
    const read = mountHook(
      () => usePersistentSettings(store)[0],
      (probe) => probe,
    ).current;
    const value = read[field];

    let parsed: unknown;
    try {
      parsed = JSON.parse(text);
    } catch {
      parsed = undefined;
    }
    if (parsed !== undefined) expect(() => setting.revive(parsed)).not.toThrow();

    expect(kindsOf(setting)).toContain(kindOf(value));
    if (typeof value === "number") expect(Number.isFinite(value)).toBe(true);
    // A value of the rule's own range: stored and read again, it stays as it is.
    expect(setting.revive(JSON.parse(storedForm(setting, value)))).toEqual(value);
    // The entry stays as it was, or holds what was read from it.
    expect([text, storedForm(setting, value)]).toContain(localStorage.getItem(setting.key));
    for (const [other, otherSetting] of Object.entries(store)) {
      if (other !== field) expect(read[other]).toEqual(otherSetting.initial);
    }
  });
});
