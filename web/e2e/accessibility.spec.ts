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

// One test per theme: axe over the open list of every monster is slow on a busy machine.
for (const theme of ["dark", "light"]) {
  test(`the Monster XP page, with a monster selected and its select open, has no accessibility violations in the ${theme} theme`, async ({
    page,
  }) => {
    await page.addInitScript((chosen) => {
      window.localStorage.setItem("hc:monsterId", "2");
      window.localStorage.setItem("theme", chosen);
    }, theme);
    await open(page, "/herblore/monster-xp");
    await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
    await expect(page.getByRole("heading", { name: "Aberrant spectre" })).toBeVisible();
    await expectNoViolations(page, `${theme} Monster XP`);
    await page.getByRole("combobox", { name: "Monster" }).click();
    await expect(page.getByPlaceholder("Search monsters…")).toBeVisible();
    await expectNoViolations(page, `${theme} monster select`);
  });
}

test("the Bank XP page and every tab of its settings dialog have no accessibility violations, in both themes", async ({
  page,
}) => {
  for (const theme of ["dark", "light"]) {
    await page.addInitScript((chosen) => {
      window.localStorage.setItem("theme", chosen);
      window.localStorage.setItem("hc:enabled", JSON.stringify(["prayer-potion"]));
      window.localStorage.setItem(
        "hc:paste",
        JSON.stringify(
          "207\tGrimy ranarr weed\t87\n3051\tGrimy snapdragon\t40\n30007\tAga paste\t9276\n90001\tGrimy oddleaf\t1",
        ),
      );
    }, theme);
    await open(page, "/herblore/bank-xp");
    await expectNoViolations(page, `${theme} Bank XP`);
    await page.getByRole("button", { name: "Settings" }).click();
    const dialog = page.getByRole("dialog", { name: "Herblore settings" });
    for (const tab of ["Bank export", "Levels & farming", "Potions"]) {
      await dialog.getByRole("tab", { name: tab }).click();
      if (tab === "Potions") await dialog.getByRole("button", { name: "Ingredients" }).click();
      await expectNoViolations(page, `${theme} Herblore settings, ${tab}`);
    }
  }
});
