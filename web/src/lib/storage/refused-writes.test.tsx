// @vitest-environment happy-dom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { mountHook } from "~/lib/testing/mount";
import { watchRefusedWrites } from "./refused-writes";
import { storedLevel, usePersistentSettings } from "./stored-settings";
import { writeStoredValue } from "./stored-value";

// Each test is a page with its own watcher, as the site mounts one per page.
let unwatch = () => {};
function watch() {
  const told = vi.fn();
  unwatch = watchRefusedWrites(told);
  return told;
}

// Storage that reads as usual and throws `name` on every write.
function refuseWrites(name: string) {
  const storage = window.localStorage;
  const refusing = new Proxy(storage, {
    get(target, member) {
      if (member === "setItem")
        return () => {
          throw new DOMException("refused", name);
        };
      const value: unknown = Reflect.get(target, member);
      return typeof value === "function" ? (value as () => unknown).bind(target) : value;
    },
  });
  return vi.spyOn(window, "localStorage", "get").mockReturnValue(refusing);
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  unwatch();
  vi.restoreAllMocks();
});

describe("writes that storage refuses", () => {
  it("keep the value for the session, and a later accepted write stores it", () => {
    const told = watch();
    const settings = { level: storedLevel("woodcutting:v1:level", 60) };
    const refusing = refuseWrites("QuotaExceededError");
    const first = mountHook(
      () => usePersistentSettings(settings),
      (probe) => probe,
    );
    act(() => first.current[1].level(75));
    expect(first.current[0].level).toBe(75);
    expect(localStorage.getItem("woodcutting:v1:level")).toBeNull();
    // Moving to another skill and back mounts the store again.
    const again = mountHook(
      () => usePersistentSettings(settings),
      (probe) => probe,
    );
    expect(again.current[0].level).toBe(75);
    refusing.mockRestore();
    act(() => again.current[1].level(80));
    expect(localStorage.getItem("woodcutting:v1:level")).toBe("80");
    localStorage.setItem("woodcutting:v1:level", "81");
    const later = mountHook(
      () => usePersistentSettings(settings),
      (probe) => probe,
    );
    expect(later.current[0].level).toBe(81);
    expect(told.mock.calls).toEqual([["full"]]);
  });

  it.each([
    ["QuotaExceededError", "full"],
    ["NS_ERROR_DOM_QUOTA_REACHED", "full"],
    ["SecurityError", "unavailable"],
  ])("are told once, a %s as storage %s", (name, reason) => {
    const told = watch();
    refuseWrites(name);
    expect(writeStoredValue("gf:v1:level", 40)).toBe(false);
    expect(writeStoredValue("gf:v1:target", 90)).toBe(false);
    expect(writeStoredValue("gf:v1:level", 41)).toBe(false);
    expect(told.mock.calls).toEqual([[reason]]);
  });

  it("are told to a watcher that comes after them, and accepted writes are not told", () => {
    expect(writeStoredValue("gf:v1:level", 40)).toBe(true);
    vi.spyOn(window, "localStorage", "get").mockImplementation(() => {
      throw new DOMException("The operation is insecure.", "SecurityError");
    });
    writeStoredValue("gf:v1:level", 41);
    writeStoredValue("gf:v1:level", 42);
    const told = watch();
    expect(told.mock.calls).toEqual([["unavailable"]]);
    writeStoredValue("gf:v1:level", 43);
    expect(told.mock.calls).toEqual([["unavailable"]]);
  });
});
