import { expect, open, tabTo, test } from "./fixtures";

const BANK = "207\tGrimy ranarr weed\t87\n3051\tGrimy snapdragon\t40";

// Clear in the Bank export tab raises a toast whose "Undo" must be reachable
// from the keyboard while the dialog stays open: by Tab alone, or by the
// toast area's Alt+T and then Tab.
for (const [way, shortcut] of [
  ["Tab", null],
  ["Alt+T", "Alt+KeyT"],
] as const) {
  test(`Clear's Undo is reached with ${way} inside the open dialog and puts the bank back`, async ({
    page,
  }) => {
    await page.addInitScript(
      (bank) => window.localStorage.setItem("hc:paste", JSON.stringify(bank)),
      BANK,
    );
    await open(page, "/herblore/bank-xp");
    await tabTo(page, page.getByRole("button", { name: "Settings" }));
    await page.keyboard.press("Enter");
    const dialog = page.getByRole("dialog", { name: "Herblore settings" });
    const box = dialog.getByRole("textbox", { name: "Bank export" });
    await expect(box).toHaveValue(BANK);

    await tabTo(page, dialog.getByRole("button", { name: "Clear" }));
    await page.keyboard.press("Enter");
    await expect(box).toHaveValue("");
    // Found by role, so neither hidden from assistive technology nor outside
    // the live region that announces it.
    const area = page.getByRole("region", { name: "Notifications" });
    await expect(area).toHaveAttribute("aria-live", "polite");
    await expect(area).toContainText("Bank input cleared");
    const undo = area.getByRole("button", { name: "Undo" });
    if (shortcut) await page.keyboard.press(shortcut);
    await tabTo(page, undo);
    await page.keyboard.press("Enter");

    await expect(box).toHaveValue(BANK);
    await expect(dialog).toBeVisible();
  });
}

test("with no dialog open, a toast's action still takes the keyboard", async ({ page }) => {
  await page.addInitScript(
    (bank) => window.localStorage.setItem("hc:paste", JSON.stringify(bank)),
    BANK,
  );
  await open(page, "/herblore/bank-xp");
  await page.getByRole("button", { name: "Settings" }).click();
  const dialog = page.getByRole("dialog", { name: "Herblore settings" });
  await dialog.getByRole("button", { name: "Clear" }).click();
  await page.keyboard.press("Escape");
  await expect(dialog).toBeHidden();

  const undo = page.getByRole("region", { name: "Notifications" }).getByRole("button", {
    name: "Undo",
  });
  await page.keyboard.press("Alt+KeyT");
  await tabTo(page, undo);
  await page.keyboard.press("Enter");
  await page.getByRole("button", { name: "Settings" }).click();
  await expect(dialog.getByRole("textbox", { name: "Bank export" })).toHaveValue(BANK);
});
