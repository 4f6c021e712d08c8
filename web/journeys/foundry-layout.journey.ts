import type { WebElement } from "selenium-webdriver";
import { afterEach, expect, it, vi } from "vitest";
import { foundryLayoutProblems } from "../e2e/foundry-layout-probe";
import { journeys } from "./support/journey";
import type { SitePage } from "./support/site-page";

// Giants' Foundry on phones, beside the sidebar and on a desktop: every
// strategy and shopping figure reads whole, in each engine's own fonts and
// layout, and on a phone a card picks its alloy.

const STORED = {
  "gf:v1:target": "99",
  "gf:v1:selections": JSON.stringify({ 1: "bronze-iron-9-19", 30: "iron-steel-14-14" }),
};

/**
 * Opens the page in a frame `width` px wide and steps into it: a viewport of
 * that width in both engines, narrower than WebKit lets its window be.
 */
async function openFramed(page: SitePage, width: number) {
  await page.store(STORED);
  const frame: WebElement = await page.driver.executeScript((wide: number) => {
    const framed = document.createElement("iframe");
    framed.src = "/smithing/giants-foundry";
    framed.style.cssText = `width: ${wide}px; height: 900px; border: 0`;
    document.body.replaceChildren(framed);
    return framed;
  }, width);
  await page.driver.switchTo().frame(frame);
  // Hydrated: the router has taken over scroll restoration.
  await vi.waitFor(
    async () =>
      expect(await page.driver.executeScript(() => history.scrollRestoration)).toBe("manual"),
    { timeout: 10_000, interval: 100 },
  );
  expect(await page.driver.executeScript(() => window.innerWidth)).toBe(width);
}

journeys("Giants' Foundry layout", (page) => {
  afterEach(async () => {
    await page().driver.switchTo().defaultContent();
  });

  // 1200 px is the desktop app's window as it first opens.
  it.each([360, 390, 768, 1200, 1280])("at %i px every figure reads whole", async (width) => {
    // Each journey starts on the site's robots.txt, with nothing stored.
    await openFramed(page(), width);
    await page().byHook("[data-shopping-aggregate]");
    expect(await page().driver.executeScript(foundryLayoutProblems)).toEqual([]);
  });

  it("on a phone a click on an alloy's card picks it", async () => {
    await openFramed(page(), 360);
    const band = await page().byHook('details[data-band="30"]');
    const radio = await page().byRole("radio", {
      name: "Use Bronze + Iron 9:19 for levels 30 to 50",
      within: band,
    });
    expect(await radio.isSelected()).toBe(false);
    await (await page().byHook('li[data-alloy-card="bronze-iron-9-19"]', band)).click();
    await expect.poll(() => radio.isSelected()).toBe(true);
  });
});
