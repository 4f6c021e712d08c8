import { expect, open, test } from "./fixtures";

test.describe("command menu", () => {
  test.beforeEach(async ({ page }) => {
    await open(page, "/");
    await page.waitForLoadState("networkidle");
  });

  test("Ctrl+K opens it and Ctrl+K in its own search box closes it", async ({ page }) => {
    const menu = page.getByRole("dialog", { name: "Command menu" });
    await page.keyboard.press("Control+k");
    await expect(menu).toBeVisible();
    await expect(page.getByPlaceholder("Search tools and actions…")).toBeFocused();
    await page.keyboard.press("Control+k");
    await expect(menu).toBeHidden();
    await page.keyboard.press("Meta+k");
    await expect(menu).toBeVisible();
  });

  test("lists the groups in order and filters loosely, best match first", async ({ page }) => {
    await page.keyboard.press("Control+k");
    const menu = page.getByRole("dialog", { name: "Command menu" });
    await expect(menu.locator("[cmdk-group-heading]")).toHaveText([
      "Pages",
      "Herblore",
      "Smithing",
      "Fletching",
      "Woodcutting",
      "Theme",
      "Data",
    ]);
    await page.keyboard.type("gath");
    await expect(menu.getByRole("option").first()).toHaveText("Gather Time");
    // The best match leads even when its group comes later in the menu.
    await page.keyboard.press("Control+a");
    await page.keyboard.type("lo");
    await expect(menu.getByRole("option").first()).toHaveText("Logs to Level");
    await expect(menu.getByRole("option", { selected: true })).toHaveText("Logs to Level");
    await page.keyboard.press("Control+a");
    await page.keyboard.type("zqxj");
    await expect(menu.getByText("No results found.")).toBeVisible();
    await expect(menu.getByRole("option")).toHaveCount(0);
  });

  test("Enter on a tool navigates in place and closes the menu", async ({ page }) => {
    await page.evaluate(() => ((window as unknown as { marker: number }).marker = 1));
    await page.keyboard.press("Control+k");
    await page.keyboard.type("blast");
    await page.keyboard.press("Enter");
    await expect(page.getByRole("dialog", { name: "Command menu" })).toBeHidden();
    await expect(page).toHaveURL(/\/smithing\/blast-furnace$/);
    expect(await page.evaluate(() => (window as unknown as { marker?: number }).marker)).toBe(1);
  });

  // On a slow machine the next keys arrive before the frame after Ctrl+K:
  // each must still reach the search box, as the menu moves focus there.
  test("keys typed at once after Ctrl+K on a slow machine all reach the search box", async ({
    page,
    context,
  }) => {
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 12 });
    const menu = page.getByRole("dialog", { name: "Command menu" });
    const search = page.getByPlaceholder("Search tools and actions…");
    for (let attempt = 0; attempt < 3; attempt++) {
      await page.keyboard.press("Control+k");
      await page.keyboard.type("blast");
      await expect(search).toHaveValue("blast");
      await page.keyboard.press("Escape");
      await expect(menu).toBeHidden();
    }
  });

  test("Light mode closes the menu and switches the theme", async ({ page }) => {
    await page.keyboard.press("Control+k");
    await page.getByRole("option", { name: "Light mode" }).click();
    await expect(page.getByRole("dialog", { name: "Command menu" })).toBeHidden();
    await expect(page.locator("html")).toHaveClass(/\blight\b/);
  });
});
