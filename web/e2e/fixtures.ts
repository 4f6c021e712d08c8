import { test as base, expect, type Page } from "@playwright/test";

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
