import { test as base, expect, type Page } from "@playwright/test";

// Every page collects its uncaught errors; a React hydration mismatch in a
// production build shows only this way (error #418).
export const test = base.extend<{ pageErrors: Error[] }>({
  baseURL: async ({}, use) => use(process.env.QUILLMERE_SITE_URL),
  pageErrors: async ({ page }, use) => {
    const errors: Error[] = [];
    page.on("pageerror", (error) => errors.push(error));
    await use(errors);
  },
});

/** Opens `path` and waits until React has taken over the page, so key handlers are in place. */
export async function open(page: Page, path: string) {
  const response = await page.goto(path);
  await page.waitForFunction(() => {
    const main = document.querySelector("main");
    return main !== null && Object.keys(main).some((key) => key.startsWith("__reactFiber"));
  });
  await page.waitForTimeout(50);
  return response;
}

export { expect };

/**
 * The class lists of the visible line icons whose `<use>` drew nothing, which
 * happens when the sprite did not load or lacks the symbol; and how many
 * visible icons there are.
 */
export function undrawnIcons(page: Page): Promise<{ visible: number; undrawn: string[] }> {
  return page.evaluate(() => {
    const visible = [...document.querySelectorAll<SVGSVGElement>("svg.lucide")].filter(
      (svg) => svg.getClientRects().length > 0,
    );
    const undrawn = visible.filter((svg) => {
      const box = svg.querySelector("use")?.getBBox();
      return !box || box.width === 0 || box.height === 0;
    });
    return { visible: visible.length, undrawn: undrawn.map((svg) => svg.getAttribute("class")!) };
  });
}
