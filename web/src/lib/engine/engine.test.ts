import { describe, expect, it, vi } from "vitest";

// Every module of the pages but the browser's entry, as the router and the
// pre-rendering import them.
const PAGE_MODULES = import.meta.glob([
  "/src/**/*.{ts,tsx}",
  "!/src/**/*.test.{ts,tsx}",
  "!/src/test/**",
  "!/src/app/entry.client.tsx",
]);

describe("the engine before it has loaded", () => {
  it("throws when it is read, naming what was read", async () => {
    vi.resetModules();
    const { engine } = await import("./engine");
    expect(() => engine.woodcutting).toThrow(
      "engine.woodcutting was read before loadEngine() settled",
    );
  });

  // A module that reads it as it is imported works or fails depending on
  // which page loaded first: in WebKit, no tool could be opened from the home
  // page.
  it("is read by no module as it is imported", async () => {
    vi.resetModules();
    const { engine } = await import("./engine");
    const failures: string[] = [];
    for (const [path, load] of Object.entries(PAGE_MODULES)) {
      await load().catch((error: unknown) => failures.push(`${path}: ${String(error)}`));
    }
    expect(Object.keys(PAGE_MODULES).length).toBeGreaterThan(100);
    expect(failures).toEqual([]);
    expect(() => engine.MAX_LEVEL).toThrow();
    // Importing every page module takes seconds on a loaded machine.
  }, 30_000);
});
