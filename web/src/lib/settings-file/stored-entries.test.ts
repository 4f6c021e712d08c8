// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  allStoredEntries,
  clearStoredEntries,
  snapshotOf,
  StorageRefused,
  writeEntries,
} from "./stored-entries";

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem("a", "1");
  localStorage.setItem("b", "2");
});
afterEach(() => vi.restoreAllMocks());

const stored = () => Object.fromEntries(allStoredEntries());

describe("stored entries", () => {
  it("writes and removes entries, and puts a snapshot back", () => {
    const before = snapshotOf(["a", "b", "c"]);
    writeEntries(
      new Map([
        ["a", null],
        ["c", "3"],
      ]),
    );
    expect(stored()).toEqual({ b: "2", c: "3" });
    writeEntries(before);
    expect(stored()).toEqual({ a: "1", b: "2" });
  });

  it.each([
    [new DOMException("full", "QuotaExceededError"), "full"],
    [new Error("blocked"), "unavailable"],
  ])("writes all or nothing: %s leaves storage as it was", (failure, reason) => {
    // A storage that refuses one key, in the place of the document's.
    const real = window.localStorage;
    const refusing = {
      getItem: (key: string) => real.getItem(key),
      removeItem: (key: string) => real.removeItem(key),
      setItem(key: string, text: string) {
        if (key === "big") throw failure;
        real.setItem(key, text);
      },
    };
    vi.spyOn(window, "localStorage", "get").mockReturnValue(refusing as Storage);
    const writes = new Map([
      ["a", "changed"],
      ["b", null],
      ["big", "x"],
    ]);
    expect(() => writeEntries(writes)).toThrow(new StorageRefused(reason as "full"));
    vi.restoreAllMocks();
    expect(stored()).toEqual({ a: "1", b: "2" });
  });

  it("clears everything and hands back what there was", () => {
    expect(clearStoredEntries()).toEqual(
      new Map([
        ["a", "1"],
        ["b", "2"],
      ]),
    );
    expect(stored()).toEqual({});
  });
});
