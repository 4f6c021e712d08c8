import { expect, open, test } from "./fixtures";
import { FIGURE_LAYOUT_WIDTHS, FIGURE_PAGE_CASES, THEMES } from "./figure-layout-cases";
import { figureLayoutFaults, type SidewaysPosition } from "./figure-layout-probe";

// Each table at its start, half way and at its end.
const SIDEWAYS: readonly SidewaysPosition[] = [0, 0.5, 1];

for (const theme of THEMES) {
  for (const { path, settings, stored } of FIGURE_PAGE_CASES) {
    test(`${path} with ${settings} in the ${theme} theme keeps every figure readable at every width`, async ({
      page,
      pageErrors,
    }) => {
      test.slow();
      await page.addInitScript(
        ([chosen, entries]) => {
          localStorage.setItem("theme", chosen);
          for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
        },
        [theme, stored] as const,
      );
      await page.setViewportSize({ width: FIGURE_LAYOUT_WIDTHS[0], height: 800 });
      await open(page, path);
      await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
      for (const width of FIGURE_LAYOUT_WIDTHS) {
        await page.setViewportSize({ width, height: 800 });
        await expect(page.locator("aside")).toBeVisible({ visible: width >= 768 });
        for (const sideways of SIDEWAYS) {
          const faults = await page.evaluate(figureLayoutFaults, sideways);
          expect
            .soft(faults, `at ${width} px, tables scrolled ${sideways * 100}% of the way`)
            .toEqual([]);
        }
      }
      expect(pageErrors).toEqual([]);
    });
  }
}
