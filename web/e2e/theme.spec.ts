import { expect, open, test } from "./fixtures";

test.describe("theme", () => {
  test("starts dark, d switches to light and the choice survives a reload", async ({ page }) => {
    await open(page, "/");
    const html = page.locator("html");
    await expect(html).toHaveClass(/\bdark\b/);
    await page.waitForLoadState("networkidle");
    await page.keyboard.press("Shift+D");
    await expect(html).toHaveClass(/\bdark\b/);
    await page.keyboard.press("d");
    await expect(html).toHaveClass(/\blight\b/);
    expect(await page.evaluate(() => localStorage.getItem("theme"))).toBe("light");
    await page.reload();
    await expect(html).toHaveClass(/\blight\b/);
    expect(await html.evaluate((root) => root.style.colorScheme)).toBe("light");
  });

  test("the pre-paint script applies a stored theme before any page script runs", async ({
    page,
  }) => {
    await page.addInitScript(() => localStorage.setItem("theme", "light"));
    await page.route("**/assets/*.js", (route) => route.abort());
    await page.goto("/download");
    await expect(page.locator("html")).toHaveClass(/\blight\b/);
  });

  test("a stored theme that cannot be a class leaves the light styles and d still switches", async ({
    page,
    pageErrors,
  }) => {
    await page.addInitScript(() => {
      if (!sessionStorage.getItem("seeded")) localStorage.setItem("theme", "my theme");
      sessionStorage.setItem("seeded", "1");
    });
    await open(page, "/");
    const html = page.locator("html");
    await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
    await expect(page.getByRole("button", { name: "Try again" })).toHaveCount(0);
    await expect(html).not.toHaveClass(/\b(dark|light)\b/);
    await page.waitForLoadState("networkidle");
    await page.keyboard.press("d");
    await expect(html).toHaveClass(/\bdark\b/);
    expect(pageErrors).toEqual([]);
  });

  test("d typed into a text field types the letter and keeps the theme", async ({ page }) => {
    await open(page, "/");
    await page.waitForLoadState("networkidle");
    await page.keyboard.press("Control+k");
    const search = page.getByPlaceholder("Search tools and actions…");
    await search.pressSequentially("dd");
    await expect(search).toHaveValue("dd");
    await expect(page.locator("html")).toHaveClass(/\bdark\b/);
  });

  test("d and Ctrl+K on a select box leave the theme and the command menu alone", async ({
    page,
  }) => {
    await open(page, "/woodcutting/logs-to-level");
    await page.waitForLoadState("networkidle");
    await page.getByRole("button", { name: "Settings" }).click();
    const dialog = page.getByRole("dialog", { name: "Woodcutting settings" });
    await dialog.getByRole("tab", { name: "Axe & modifiers" }).click();
    await dialog.getByRole("combobox", { name: "Axe" }).focus();
    await page.keyboard.press("d");
    await page.keyboard.press("Control+k");
    await expect(page.locator("html")).toHaveClass(/\bdark\b/);
    await expect(page.getByPlaceholder("Search tools and actions…")).toHaveCount(0);
  });

  test("the header button and another window's change both switch the theme", async ({
    page,
    context,
  }) => {
    await open(page, "/");
    await page.getByRole("button", { name: "Toggle dark mode" }).click();
    await expect(page.locator("html")).toHaveClass(/\blight\b/);
    const other = await context.newPage();
    await open(other, "/download");
    await expect(other.locator("html")).toHaveClass(/\blight\b/);
    await page.evaluate(() => localStorage.setItem("theme", "dark"));
    await expect(other.locator("html")).toHaveClass(/\bdark\b/);
    await page.evaluate(() => localStorage.removeItem("theme"));
    // The other window is already dark, so wait for it to handle the removal.
    await expect.poll(() => other.evaluate(() => localStorage.getItem("theme"))).toBe("dark");
    await expect(other.locator("html")).toHaveClass(/\bdark\b/);
  });
});
