import { readFileSync } from "node:fs";
import { expect, it } from "vitest";
import { recordFigureFrames } from "../scripts/figure-frames.mjs";
import { journeys } from "./support/journey";
import type { SitePage } from "./support/site-page";

// A returning player's tool page shows the figures of their stored settings,
// with no placeholder left, and the engine's WebAssembly came with the page,
// from one request the page makes as it starts.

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

const BANK_EXPORT_2000 = readFileSync(
  new URL("../../engine/bench/bank_export_2000.tsv", import.meta.url),
  "utf8",
);

interface FigureFrame {
  shown: boolean;
  text: string;
}

const CASES = [
  {
    tool: "Bank XP",
    href: "/herblore/bank-xp",
    // What the player's stored settings are, set on the page as they would be.
    storeTheirs: (page: SitePage) =>
      page.store({ "hc:paste": JSON.stringify("207\tGrimy ranarr weed\t87") }),
    storeMore: (page: SitePage) => page.store({ "hc:paste": JSON.stringify(BANK_EXPORT_2000) }),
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
    storeMore: async () => {},
  },
];

journeys("returning player", (page) => {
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
    // Requested once, by the page's script in its head, in both engines.
    expect(await wasmInitiators(page())).toEqual(["fetch"]);
    expect(await page().pageErrors()).toEqual([]);
  });
});

// Reached from the home page, the tool page is rendered in the browser: its
// first frame already holds the player's figures.
journeys("returning player by client-side navigation", (page) => {
  it.each(CASES)("$tool shows only the stored settings' figures", async (tool) => {
    await page().open(tool.href);
    const defaults = await firstCard(page());
    await tool.storeTheirs(page());
    await tool.storeMore(page());

    await page().open("/");
    await page().driver.executeScript(recordFigureFrames);
    const sidebar = await page().byRole("navigation", { name: "Tools" });
    await (await page().byRole("link", { name: tool.tool, within: sidebar })).click();
    await expect.poll(() => firstCard(page())).not.toBe("");
    expect(await placeholderLeft(page())).toBe(false);
    const theirs = await firstCard(page());
    expect(theirs).not.toBe(defaults);
    const frames: FigureFrame[] = await page().driver.executeScript(
      () => (window as unknown as { __figureFrames: FigureFrame[] }).__figureFrames,
    );
    const shown = frames.filter((frame) => frame.shown);
    expect(shown.length).toBeGreaterThan(0);
    expect(shown.map((frame) => frame.text)).toEqual(shown.map(() => theirs));
    expect(await page().pageErrors()).toEqual([]);
  });
});
