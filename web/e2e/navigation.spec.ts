import { expect, open, test } from "./fixtures";

test.describe("navigation", () => {
  test("at 768 px the sidebar shows; at 767 px the menu button and header brand do", async ({
    page,
  }) => {
    await page.setViewportSize({ width: 768, height: 800 });
    await open(page, "/");
    const sidebar = page.locator("aside");
    const menuButton = page.getByRole("button", { name: "Open menu" });
    const headerBrand = page.locator("header").getByRole("link", { name: "Quillmere" });
    await expect(sidebar).toBeVisible();
    await expect(menuButton).toBeHidden();
    await expect(headerBrand).toBeHidden();
    await page.setViewportSize({ width: 767, height: 800 });
    await expect(sidebar).toBeHidden();
    await expect(menuButton).toBeVisible();
    await expect(headerBrand).toBeVisible();
  });

  test("the active tool link carries aria-current, also with trailing slashes", async ({
    page,
  }) => {
    await page.setViewportSize({ width: 1024, height: 800 });
    await open(page, "/herblore/bank-xp//");
    const sidebar = page.locator("aside");
    await expect(sidebar.getByRole("link", { name: "Bank XP" })).toHaveAttribute(
      "aria-current",
      "page",
    );
    await expect(sidebar.locator("[aria-current]")).toHaveCount(1);
    await expect(page.getByRole("heading", { level: 1, name: "Bank XP" })).toBeVisible();
    await open(page, "/");
    await expect(sidebar.locator("[aria-current]")).toHaveCount(0);
  });

  test("an address that differs from a page by case or an empty segment is not found, cleanly", async ({
    page,
    pageErrors,
  }) => {
    await page.setViewportSize({ width: 1024, height: 800 });
    for (const address of [
      "/Woodcutting/Logs-To-Level",
      "/woodcutting//logs-to-level",
      "/DOWNLOAD",
    ]) {
      const response = await open(page, address);
      expect(response?.status(), address).toBe(404);
      await expect(page.getByRole("heading", { level: 1, name: "Page not found" })).toBeVisible();
      await expect(page.locator("aside [aria-current]")).toHaveCount(0);
    }
    await page.waitForLoadState("networkidle");
    expect(pageErrors).toEqual([]);
  });

  test("the first Tab stop skips to the page, whose first control is next", async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await open(page, "/woodcutting/gather-time");
    await page.keyboard.press("Tab");
    const skip = page.getByRole("link", { name: "Skip to content" });
    await expect(skip).toBeFocused();
    await expect(skip).toBeInViewport();
    await page.keyboard.press("Enter");
    await expect(page.locator("main")).toBeFocused();
    await page.keyboard.press("Tab");
    await expect(page.getByRole("button", { name: "Settings" })).toBeFocused();
    await expect(page).toHaveURL(/\/woodcutting\/gather-time$/);
  });

  test("links navigate without a reload and keep the section layout mounted", async ({
    page,
    pageErrors,
  }) => {
    await page.setViewportSize({ width: 1024, height: 800 });
    await open(page, "/woodcutting/logs-to-level");
    await page.waitForLoadState("networkidle");
    await page.evaluate(() => {
      (window as unknown as { marker: number }).marker = 1;
      document
        .querySelector("main h1")!
        .parentElement!.parentElement!.setAttribute("data-kept", "yes");
    });
    await page.locator("aside").getByRole("link", { name: "Gather Time" }).click();
    await expect(page).toHaveURL(/\/woodcutting\/gather-time$/);
    await expect(page.getByRole("heading", { level: 1, name: "Gather Time" })).toBeVisible();
    expect(await page.evaluate(() => (window as unknown as { marker?: number }).marker)).toBe(1);
    await expect(page.locator("[data-kept=yes]")).toHaveCount(1);
    expect(pageErrors).toEqual([]);
  });

  test("choosing a tool in the sheet navigates and closes the sheet", async ({ page }) => {
    await page.setViewportSize({ width: 600, height: 800 });
    await open(page, "/");
    await page.getByRole("button", { name: "Open menu" }).click();
    const sheet = page.getByRole("dialog", { name: "Navigation" });
    await expect(sheet).toBeVisible();
    await sheet.getByRole("link", { name: "Vale Totems" }).click();
    await expect(sheet).toBeHidden();
    await expect(page).toHaveURL(/\/fletching\/vale-totems$/);
    await expect(page.getByRole("heading", { level: 1, name: "Vale Totems" })).toBeVisible();
  });

  test("the Smithing settings open on the tab of the current tool", async ({ page }) => {
    await open(page, "/smithing/blast-furnace");
    await page.getByRole("button", { name: "Settings" }).click();
    const dialog = page.getByRole("dialog", { name: "Smithing settings" });
    await expect(dialog.getByRole("tab", { name: "Blast Furnace" })).toHaveAttribute(
      "aria-selected",
      "true",
    );
    await page.keyboard.press("Escape");
    await open(page, "/smithing/giants-foundry");
    await page.getByRole("button", { name: "Settings" }).click();
    await expect(dialog.getByRole("tab", { name: "Levels & target" })).toHaveAttribute(
      "aria-selected",
      "true",
    );
  });
});
