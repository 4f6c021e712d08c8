import { expect, it } from "vitest";
import { journeys } from "./support/journey";
import type { SitePage } from "./support/site-page";

// A returning player's tool page shows the figures of their stored settings,
// with no placeholder left, and the engine's WebAssembly came with the page,
// from its preload.

const firstCard = (page: SitePage): Promise<string> =>
  page.driver.executeScript(
    () =>
      document.querySelector("[data-figures] > div:first-of-type > :first-child")?.textContent ??
      "",
  );

const placeholderLeft = (page: SitePage): Promise<boolean> =>
  page.driver.executeScript(
    () =>
      document.documentElement.hasAttribute("data-own-figures-pending") ||
      document.querySelector("[data-figures][aria-busy]") !== null,
  );

// What fetched the engine's WebAssembly, in order.
const wasmInitiators = (page: SitePage): Promise<string[]> =>
  page.driver.executeScript(() =>
    performance
      .getEntriesByType("resource")
      .filter((entry) => entry.name.endsWith(".wasm"))
      .map((entry) => (entry as PerformanceResourceTiming).initiatorType),
  );

const CASES = [
  {
    tool: "Bank XP",
    href: "/herblore/bank-xp",
    // What the player's stored settings are, set on the page as they would be.
    storeTheirs: (page: SitePage) =>
      page.store({ "hc:paste": JSON.stringify("207\tGrimy ranarr weed\t87") }),
  },
  {
    tool: "Giants' Foundry",
    href: "/smithing/giants-foundry",
    storeTheirs: async (page: SitePage) => {
      await (await page.byRole("button", { name: /best/i })).click();
      const picks = JSON.parse((await page.storage())["gf:v1:selections"] ?? "{}") as object;
      await page.store({
        "gf:v1:selections": JSON.stringify(Object.fromEntries(Object.entries(picks).slice(0, 3))),
      });
    },
  },
];

journeys("returning player", (page, engine) => {
  it.each(CASES)("$tool shows the stored settings' figures on opening", async (tool) => {
    await page().forgetEverything();
    await page().open(tool.href);
    const defaults = await firstCard(page());
    expect(defaults).not.toBe("");
    expect(await placeholderLeft(page())).toBe(false);
    await tool.storeTheirs(page());

    await page().open(tool.href);
    await expect.poll(() => placeholderLeft(page())).toBe(false);
    const theirs = await firstCard(page());
    expect(theirs).not.toBe("");
    expect(theirs).not.toBe(defaults);
    // Fetched with the page, by its preload. WebKit's fetch() does not take
    // over a preloaded response and lists a second entry of its own.
    const initiators = await wasmInitiators(page());
    expect(initiators[0]).toBe("link");
    if (engine === "chromium") expect(initiators).toEqual(["link"]);
    expect(await page().pageErrors()).toEqual([]);
  });
});
