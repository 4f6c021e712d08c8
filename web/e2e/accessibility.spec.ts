import AxeBuilder from "@axe-core/playwright";
import { expect, open, test } from "./fixtures";

// The widgets of the frame in their open states, checked with axe.
test("the frame, its dialogs and the download page have no accessibility violations", async ({
  page,
}) => {
  const check = async (what: string) => {
    const results = await new AxeBuilder({ page }).analyze();
    expect(results.violations.map((v) => `${what}: ${v.id} ${v.nodes[0]?.target}`)).toEqual([]);
  };
  await open(page, "/");
  await check("home");
  await open(page, "/download");
  await check("download");
  await open(page, "/woodcutting/gather-time");
  await page.getByRole("button", { name: "Settings" }).click();
  await expect(page.getByRole("dialog")).toBeVisible();
  await check("settings dialog");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+k");
  await expect(page.getByRole("dialog", { name: "Command menu" })).toBeVisible();
  await check("command menu");
  await page.keyboard.press("Escape");
  await page.setViewportSize({ width: 600, height: 800 });
  await page.getByRole("button", { name: "Open menu" }).click();
  await expect(page.getByRole("dialog", { name: "Navigation" })).toBeVisible();
  await check("navigation sheet");
});
