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

/**
 * A two-line row header in an area that overflows by half a pixel, its last
 * line near the area's bottom edge, where WebKitGTK's overlay scrollbar takes
 * the hit test; with `covered`, a solid box outside the area lies over that line.
 */
function overflowByHalfAPixel(covered: boolean) {
  document.body.innerHTML = `
    <main style="margin: 300px 0 0; font: 16px/20px sans-serif">
      <div style="position: relative; width: 200px">
        <div style="overflow-x: auto">
          <table style="width: 200.5px; border-spacing: 0">
            <tr>
              <th style="padding: 0; text-align: left">Steel <br>platebody</th>
              <td style="padding: 0 0 0 12px; vertical-align: top">358</td>
            </tr>
          </table>
        </div>
        ${covered ? '<div style="position: absolute; left: 0; top: 23px; width: 30px; height: 14px; background: gray"></div>' : ""}
      </div>
    </main>`;
}

const HALF_PIXEL_CASES = [
  { covered: false, expected: [] },
  { covered: true, expected: ['"Steel platebody" is shown only in part'] },
];

journeys("figure layout", (page, engine) => {
  it.each(HALF_PIXEL_CASES)(
    "a table half a pixel too wide for its area, covered: $covered, shows its last line only if nothing lies over it",
    async ({ covered, expected }) => {
      await page().driver.executeScript(overflowByHalfAPixel, covered);
      const overflow: number = await page().driver.executeScript(() => {
        const area = document.querySelector("main table")!.parentElement!;
        return area.scrollWidth - area.clientWidth;
      });
      // The case needs an area that overflows, yet by too little to count as scrolling.
      expect(overflow).toBe(1);
      expect(await faults(page(), 0)).toEqual(expected);
    },
  );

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
