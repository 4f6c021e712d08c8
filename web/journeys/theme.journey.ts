import { expect, it } from "vitest";
import { journeys } from "./support/journey";
import type { SitePage } from "./support/site-page";

const colorScheme = (page: SitePage): Promise<string> =>
  page.driver.executeScript(() => getComputedStyle(document.documentElement).colorScheme);

const SWITCHES = [
  {
    way: "the Toggle dark mode button",
    switchTheme: async (page: SitePage) =>
      (await page.byRole("button", { name: "Toggle dark mode" })).click(),
  },
  { way: "the D key", switchTheme: (page: SitePage) => page.type("d") },
];

journeys("theme", (page) => {
  it.each(SWITCHES)("$way switches the theme, and a reload keeps it", async ({ switchTheme }) => {
    await page().open("/");
    expect(await colorScheme(page())).toBe("dark");
    await switchTheme(page());
    await expect.poll(() => colorScheme(page())).toBe("light");
    await page().reload();
    expect(await colorScheme(page())).toBe("light");
    await switchTheme(page());
    await expect.poll(() => colorScheme(page())).toBe("dark");
  });
});
