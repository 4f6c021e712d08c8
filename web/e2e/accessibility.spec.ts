import AxeBuilder from "@axe-core/playwright";
import type { Page } from "@playwright/test";
import { expect, open, test } from "./fixtures";

// The widgets of the frame in their open states, checked with axe; it is
// slow on a busy machine, hence the longer time limit.
test.describe.configure({ timeout: 90_000 });

async function expectNoViolations(page: Page, what: string) {
  const results = await new AxeBuilder({ page }).analyze();
  expect(results.violations.map((v) => `${what}: ${v.id} ${v.nodes[0]?.target}`)).toEqual([]);
}

test("the home and download pages have no accessibility violations", async ({ page }) => {
  await open(page, "/");
  await expectNoViolations(page, "home");
  await open(page, "/download");
  await expectNoViolations(page, "download");
});

test("the settings dialog and the command menu have no accessibility violations", async ({
  page,
}) => {
  await open(page, "/woodcutting/gather-time");
  await page.getByRole("button", { name: "Settings" }).click();
  await expect(page.getByRole("dialog")).toBeVisible();
  await expectNoViolations(page, "settings dialog");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+k");
  await expect(page.getByRole("dialog", { name: "Command menu" })).toBeVisible();
  await expectNoViolations(page, "command menu");
});

test("the navigation sheet has no accessibility violations", async ({ page }) => {
  await page.setViewportSize({ width: 600, height: 800 });
  await open(page, "/");
  await page.getByRole("button", { name: "Open menu" }).click();
  await expect(page.getByRole("dialog", { name: "Navigation" })).toBeVisible();
  await expectNoViolations(page, "navigation sheet");
});

test("in the light theme the pages, the settings dialog and the command menu have no accessibility violations", async ({
  page,
}) => {
  await page.addInitScript(() => window.localStorage.setItem("theme", "light"));
  await open(page, "/");
  await expect(page.locator("html")).toHaveClass(/\blight\b/);
  await expectNoViolations(page, "light home");
  await open(page, "/download");
  await expectNoViolations(page, "light download");
  await open(page, "/woodcutting/gather-time");
  await expectNoViolations(page, "light tool page");
  await page.getByRole("button", { name: "Settings" }).click();
  await expect(page.getByRole("dialog")).toBeVisible();
  await expectNoViolations(page, "light settings dialog");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+k");
  await expect(page.getByRole("dialog", { name: "Command menu" })).toBeVisible();
  await expectNoViolations(page, "light command menu");
});

for (const theme of ["dark", "light"] as const) {
  test.describe(`in the ${theme} theme the Smithing pages and their settings dialog`, () => {
    test.beforeEach(async ({ page }) => {
      await page.addInitScript((chosen) => {
        window.localStorage.setItem("theme", chosen);
        // Picks and a locked stored bar, so the tables show their tinted, dimmed and flagged rows.
        window.localStorage.setItem("gf:v1:target", "50");
        window.localStorage.setItem(
          "gf:v1:selections",
          '{"1":"bronze-iron-9-19","30":"steel-pure"}',
        );
        window.localStorage.setItem("bf:v1:bar", '"gold"');
      }, theme);
    });

    test("Giants' Foundry has no accessibility violations", async ({ page }) => {
      await open(page, "/smithing/giants-foundry");
      await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
      await expect(page.getByText("All bands, aggregate")).toBeVisible();
      await expectNoViolations(page, `${theme} Giants' Foundry`);
      await page.getByRole("button", { name: "Settings", exact: true }).click();
      const dialog = page.getByRole("dialog", { name: "Smithing settings" });
      for (const tab of ["Foundry", "Foundry unlocks"]) {
        await dialog.getByRole("tab", { name: tab, exact: true }).click();
        await expectNoViolations(page, `${theme} settings dialog, ${tab}`);
      }
    });

    test("Blast Furnace has no accessibility violations", async ({ page }) => {
      await open(page, "/smithing/blast-furnace");
      await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
      await expect(page.getByText("needs re-selection", { exact: true })).toBeVisible();
      await expectNoViolations(page, `${theme} Blast Furnace`);
      await page.getByRole("button", { name: "Settings", exact: true }).click();
      const dialog = page.getByRole("dialog", { name: "Smithing settings" });
      await expect(dialog.getByRole("tab", { name: "Blast Furnace" })).toHaveAttribute(
        "aria-selected",
        "true",
      );
      await expectNoViolations(page, `${theme} settings dialog, Blast Furnace`);
    });
  });
}
