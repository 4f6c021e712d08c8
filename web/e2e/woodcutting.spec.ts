import type { Page } from "@playwright/test";
import { expect, open, test } from "./fixtures";

const DASH = "—";

function row(page: Page, tree: string) {
  return page.locator(`tr[data-tree="${tree}"]`);
}

/** The number cells of a row as the wide table shows them. */
async function figures(page: Page, tree: string) {
  return (await row(page, tree).locator("td").allInnerTexts()).map((text) => text.trim());
}

async function openSettingsFromHeader(page: Page) {
  await page.getByRole("button", { name: "Settings" }).click();
  return page.getByRole("dialog", { name: "Woodcutting settings" });
}

test.beforeEach(async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
});

test("Logs to Level shows the defaults row and blanks the trees the guild lacks", async ({
  page,
  pageErrors,
}) => {
  await open(page, "/woodcutting/logs-to-level");
  await expect(
    page.getByRole("button", { name: "Woodcutting 60 · rune axe (dragon needs 61)" }),
  ).toBeVisible();
  expect(await figures(page, "oak")).toEqual(["37.5", "1,500", "56,250", "340,286", "226.9"]);
  expect(await figures(page, "teak")).toEqual(["85", DASH, DASH, DASH, DASH]);
  await expect(row(page, "mahogany")).toContainText("not in the guild");
  await expect(row(page, "magic")).toHaveAttribute("data-dimmed");

  await page.getByRole("button", { name: "Outside the guild" }).click();
  await expect(page.getByRole("button", { name: "Outside the guild" })).toHaveAttribute(
    "aria-pressed",
    "true",
  );
  expect(await figures(page, "teak")).not.toContain(DASH);
  await expect(row(page, "mahogany")).not.toContainText("not in the guild");
  expect(pageErrors).toEqual([]);
});

test("the dialog opens at its tab from the header and from the axe chip", async ({ page }) => {
  await open(page, "/woodcutting/logs-to-level");
  const dialog = await openSettingsFromHeader(page);
  await expect(dialog.getByRole("tab", { name: "Levels & target" })).toHaveAttribute(
    "aria-selected",
    "true",
  );
  await page.keyboard.press("Escape");
  await page.getByRole("button", { name: /^Woodcutting 60 · / }).click();
  await expect(dialog.getByRole("tab", { name: "Axe & modifiers" })).toHaveAttribute(
    "aria-selected",
    "true",
  );
});

test("closing the dialog gives focus back to the button that opened it", async ({ page }) => {
  await open(page, "/woodcutting/logs-to-level");
  const trigger = page.getByRole("button", { name: "Settings" });
  const chip = page.getByRole("button", { name: /^Woodcutting 60 · / });
  const dialog = page.getByRole("dialog", { name: "Woodcutting settings" });
  for (const [opener, close] of [
    [trigger, () => page.keyboard.press("Escape")],
    [chip, () => page.keyboard.press("Escape")],
    [chip, () => dialog.getByRole("button", { name: "Close" }).click()],
  ] as const) {
    await opener.focus();
    await page.keyboard.press("Enter");
    await expect(dialog).toBeVisible();
    await close();
    await expect(dialog).toBeHidden();
    await expect(opener).toBeFocused();
  }
});

test("text that is no number, typed or pasted over a level, is ignored", async ({ page }) => {
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
  await open(page, "/woodcutting/logs-to-level");
  const dialog = await openSettingsFromHeader(page);
  const level = dialog.getByRole("spinbutton", { name: "Current level" });
  await page.evaluate(() => navigator.clipboard.writeText("abc"));
  for (const putText of [
    () => page.keyboard.insertText("abc"),
    () => page.keyboard.press("Control+V"),
  ]) {
    await level.selectText();
    await putText();
    await expect(level).toHaveValue("60");
  }
  await page.keyboard.press("Escape");
  await expect(page.getByRole("button", { name: /^Woodcutting 60 · / })).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem("woodcutting:v1:level"))).toBeNull();
});

test("the crystal axe at 70 falls back to the dragon axe", async ({ page }) => {
  await open(page, "/woodcutting/logs-to-level");
  const dialog = await openSettingsFromHeader(page);
  await dialog.getByRole("spinbutton", { name: "Current level" }).fill("70");
  await dialog.getByRole("tab", { name: "Axe & modifiers" }).click();
  await dialog.getByRole("combobox", { name: "Axe" }).click();
  await page.getByRole("option", { name: /^Crystal axe \(Woodcutting 71\)/ }).click();
  await expect(
    dialog.getByText("Crystal axe needs Woodcutting 71; using the dragon axe until then."),
  ).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(
    page.getByRole("button", { name: "Woodcutting 70 · dragon axe (crystal needs 71)" }),
  ).toBeVisible();
});

test("a reached target shows the banner and dashes only logs and hours", async ({ page }) => {
  await open(page, "/woodcutting/logs-to-level");
  const dialog = await openSettingsFromHeader(page);
  await dialog.getByRole("spinbutton", { name: "Target level" }).fill("50");
  await page.keyboard.press("Escape");
  await expect(
    page.getByText("You're already there: level 60 meets a target of 50.", { exact: false }),
  ).toBeVisible();
  expect(await figures(page, "oak")).toEqual(["37.5", "1,500", "56,250", DASH, DASH]);
});

test("exact-XP mode counts the typed XP and keeps the level", async ({ page }) => {
  await open(page, "/woodcutting/logs-to-level");
  const dialog = await openSettingsFromHeader(page);
  await dialog.getByRole("button", { name: "Exact XP" }).click();
  const xpBox = dialog.getByLabel("Current XP");
  await expect(xpBox).toHaveValue("273742");
  await xpBox.fill("737627");
  await expect(dialog.getByText("= level 70")).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(page.getByRole("button", { name: /^Woodcutting 70 · / })).toBeVisible();
  await openSettingsFromHeader(page);
  await dialog.getByRole("button", { name: "Level", exact: true }).click();
  await expect(dialog.getByRole("spinbutton", { name: "Current level" })).toHaveValue("60");
  await page.keyboard.press("Escape");
  await expect(page.getByRole("button", { name: /^Woodcutting 60 · / })).toBeVisible();
});

test("settings survive a reload and carry over to Gather Time", async ({ page, pageErrors }) => {
  await open(page, "/woodcutting/gather-time");
  expect(await figures(page, "oak")).toEqual(["1,500", "1,500", "3.3", "187,500", "65"]);
  const quantity = page.getByLabel("Logs to gather");
  await quantity.fill("2000000");
  await quantity.press("Enter");
  await expect(quantity).toHaveValue("1000000");
  await expect(page.getByRole("columnheader", { name: "Hours for 1,000,000 logs" })).toBeVisible();
  await page.getByRole("button", { name: "Outside the guild" }).click();

  await page.reload();
  await expect(page.getByRole("columnheader", { name: "Hours for 1,000,000 logs" })).toBeVisible();
  await expect(page.getByRole("button", { name: "Outside the guild" })).toHaveAttribute(
    "aria-pressed",
    "true",
  );

  await page.locator("aside").getByRole("link", { name: "Logs to Level" }).click();
  await expect(page).toHaveURL(/\/woodcutting\/logs-to-level$/);
  await expect(page.getByRole("button", { name: "Outside the guild" })).toHaveAttribute(
    "aria-pressed",
    "true",
  );
  expect(await figures(page, "teak")).not.toContain(DASH);
  expect(pageErrors).toEqual([]);
});

test("narrow screens fold the hidden columns into sub-lines; rations add their badge and footnote", async ({
  page,
}) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await open(page, "/woodcutting/logs-to-level");
  await expect(page.getByRole("columnheader", { name: "XP/log" })).toBeHidden();
  await expect(page.getByRole("columnheader", { name: "Logs/h" })).toBeHidden();
  await expect(row(page, "oak")).toContainText("Woodcutting 15 · 1,500 logs/h · 37.5 xp/log");
  await expect(row(page, "teak")).toContainText("Woodcutting 35 · — logs/h · — xp/log");

  const dialog = await openSettingsFromHeader(page);
  await dialog.getByRole("tab", { name: "Axe & modifiers" }).click();
  await dialog.getByRole("switch", { name: /^Felling axe \+ forester's rations/ }).click();
  await page.keyboard.press("Escape");
  await expect(page.getByText("felling axe + rations: on", { exact: true })).toBeVisible();
  await expect(row(page, "oak")).toContainText("Woodcutting 15 · 1,500 logs/h · 41.3 xp/log");
  const wrinkle =
    "Logs counts successful chops; with rations you keep 0.8 times that many logs and use one ration per chop.";
  await expect(page.getByText(wrinkle)).toBeVisible();

  await open(page, "/woodcutting/gather-time");
  await expect(page.getByRole("columnheader", { name: "XP gained" })).toBeHidden();
  await expect(page.getByRole("columnheader", { name: "Level after" })).toBeHidden();
  await expect(row(page, "teak")).toContainText("Woodcutting 35 · — xp gained · level —");
  await expect(row(page, "oak")).toContainText("· 257,813 xp gained · level 66 after");
  await expect(
    page.getByText(
      "To keep 5,000 logs you chop 6,250 times, using 6,250 rations; XP counts every successful chop.",
    ),
  ).toBeVisible();
  await expect(page.getByText(wrinkle)).toHaveCount(0);
});
