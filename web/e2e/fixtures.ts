import { test as base, expect } from "@playwright/test";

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

export { expect };
