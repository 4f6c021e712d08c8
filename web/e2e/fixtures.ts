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
