import { test as base, expect, type Locator, type Page } from "@playwright/test";

// Every page collects its uncaught errors.
export const test = base.extend<{ pageErrors: Error[] }>({
  baseURL: async ({}, use) => use(process.env.QUILLMERE_SITE_URL),
  pageErrors: async ({ page }, use) => {
    const errors: Error[] = [];
    page.on("pageerror", (error) => errors.push(error));
    await use(errors);
  },
});

/** Opens `path` and waits until the page has been hydrated, so its handlers are in place. */
export async function open(page: Page, path: string) {
  const response = await page.goto(path);
  // The router's scroll restoration takes over in an effect: the page has
  // been hydrated and its effects have run.
  await page.waitForFunction(() => window.history.scrollRestoration === "manual");
  await page.waitForTimeout(50);
  return response;
}

export { expect };

/** Waits until every finite animation and transition on the page has run its course. */
export async function animationsSettled(page: Page) {
  await page.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter((animation) => animation.effect?.getComputedTiming().endTime !== Infinity)
        // One cut short by another rejects, and no longer shows.
        .map((animation) => animation.finished.catch(() => undefined)),
    ),
  );
}

/**
 * Presses Tab until `target` has focus; fails once focus comes back to a
 * control it has already been on, having gone all the way round without
 * reaching it.
 */
export async function tabTo(page: Page, target: Locator) {
  await page.evaluate(
    () => ((window as { tabbedThrough?: WeakSet<Element> }).tabbedThrough = new WeakSet()),
  );
  const path: string[] = [];
  while (!(await target.evaluate((element) => element === document.activeElement))) {
    await page.keyboard.press("Tab");
    const here = await page.evaluate(() => {
      const seen = (window as { tabbedThrough?: WeakSet<Element> }).tabbedThrough!;
      const focused = document.activeElement;
      if (!focused || seen.has(focused)) return null;
      seen.add(focused);
      return `${focused.localName} "${(focused.getAttribute("aria-label") ?? focused.textContent ?? "").trim().slice(0, 30)}"`;
    });
    if (here === null)
      throw new Error(`Tab went round without reaching ${target}: ${path.join(" → ")}`);
    path.push(here);
  }
}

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
