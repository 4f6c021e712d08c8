import { expect, it, vi } from "vitest";
import { FIGURE_LAYOUT_WIDTHS, FIGURE_PAGE_CASES, THEMES } from "../e2e/figure-layout-cases";
import { figureLayoutFaults } from "../e2e/figure-layout-probe";
import { journeys } from "./support/journey";
import type { SitePage } from "./support/site-page";
import { openFramed, resizeFrame } from "./support/framed-page";

// Each table at its start, half way and at its end.
const SIDEWAYS = [0, 0.5, 1];

/** The layout check of e2e/figure-layout-probe.ts, run in the page through WebDriver. */
function faults(page: SitePage, sideways: number): Promise<string[]> {
  return page.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     (${figureLayoutFaults.toString()})(arguments[0]).then(done, (error) => done(["the check failed: " + error]));`,
    sideways,
  );
}

journeys("figure layout", (page, engine) => {
  // The Playwright suite runs the whole check in Chromium, in both themes;
  // here WebKit, the desktop window's engine, runs it too, each case in one
  // theme, the two themes taking turns (colours change, the layout does not).
  FIGURE_PAGE_CASES.forEach(({ path, settings, stored }, index) => {
    const theme = THEMES[(Math.floor(index / 2) + index) % THEMES.length]!;
    it.skipIf(engine !== "webkit")(
      `${path} with ${settings} in the ${theme} theme keeps every figure readable at every width`,
      async () => {
        await page().store({ ...stored, theme });
        await openFramed(page(), path, FIGURE_LAYOUT_WIDTHS[0]);
        const found: Record<string, string[]> = {};
        for (const width of FIGURE_LAYOUT_WIDTHS) {
          await resizeFrame(page().driver, width);
          for (const sideways of SIDEWAYS) {
            const at = await faults(page(), sideways);
            if (at.length > 0) found[`${width} px, ${sideways * 100}% sideways`] = at;
          }
        }
        expect(found).toEqual({});
        expect(await page().pageErrors()).toEqual([]);
      },
    );
  });

  it("Monster XP on a phone: a pick brings the result, below the ranking, into view with focus on its heading", async () => {
    await openFramed(page(), "/herblore/monster-xp", 390);
    const ranking = await page().byRole("list", { name: "Farmable monsters by XP per kill" });
    await (await page().byRole("button", { name: /^2 Nechryael/, within: ranking })).click();
    const heading = await page().byRole("heading", { level: 2, name: "Nechryael" });
    await vi.waitFor(async () => {
      const shown: boolean = await page().driver.executeScript((element: Element) => {
        const box = element.getBoundingClientRect();
        return box.top >= 0 && box.bottom <= window.innerHeight;
      }, heading);
      expect(shown).toBe(true);
    });
    const focused: boolean = await page().driver.executeScript(
      (element: Element) => document.activeElement === element,
      heading,
    );
    expect(focused).toBe(true);
    expect(await page().pageErrors()).toEqual([]);
  });
});
