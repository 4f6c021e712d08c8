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

  test("d typed into a text field types the letter and keeps the theme", async ({ page }) => {
    await open(page, "/");
    await page.waitForLoadState("networkidle");
    await page.keyboard.press("Control+k");
    const search = page.getByPlaceholder("Search tools and actions…");
    await search.pressSequentially("dd");
    await expect(search).toHaveValue("dd");
    await expect(page.locator("html")).toHaveClass(/\bdark\b/);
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
