import type { Page } from "@playwright/test";
import { expect, open, test } from "./fixtures";

const DASH = "—";
const PAGE = "/fletching/vale-totems";

function row(page: Page, log: string) {
  return page.locator(`tr[data-log="${log}"]`);
}

/** The number cells of a row as the wide table shows them. */
async function figures(page: Page, log: string) {
  return (await row(page, log).locator("td").allInnerTexts()).map(
    (text) => text.trim().split("\n")[0],
  );
}

async function openSettingsFromHeader(page: Page) {
  await page.getByRole("button", { name: "Settings" }).click();
  return page.getByRole("dialog", { name: "Fletching settings" });
}

function chooseMode(page: Page, mode: "Logs already banked" | "Chop during the activity") {
  return page.getByRole("group", { name: "Log supply mode" }).getByRole("button", { name: mode });
}

const headers = (page: Page) =>
  page.getByRole("table", { name: "Rate table" }).locator("thead th").allInnerTexts();

test.beforeEach(async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
});

test("the defaults table: banked full runs, oak's figures, locked rows dimmed", async ({
  page,
  pageErrors,
}) => {
  await open(page, PAGE);
  await expect(chooseMode(page, "Logs already banked")).toHaveAttribute("aria-pressed", "true");
  await expect(page.getByRole("button", { name: "full run: 8 totems · 40 logs" })).toBeVisible();
  await expect(page.getByText("+50 s banking/run", { exact: true })).toBeVisible();
  expect(await headers(page)).toEqual([
    "Log",
    "XP/run",
    "Cycle",
    "Runs/h",
    "Fletching XP/h",
    "Logs",
    "Hours",
  ]);
  expect(await figures(page, "oak")).toEqual([
    "2,038.4",
    "320 s",
    "11.3",
    "22,932",
    "104,825",
    "232.9",
  ]);
  await expect(row(page, "oak")).not.toHaveAttribute("data-dimmed");
  await expect(row(page, "willow")).toHaveAttribute("data-dimmed");
  await expect(row(page, "willow").locator('[data-variant="outline"]')).toHaveText("Fletching 35");
  await expect(
    page.getByText("Decorations arrive pre-fletched from the bank", { exact: false }),
  ).toBeVisible();
  expect(pageErrors).toEqual([]);
});

test("chopping during the activity adds its columns, blanks redwood and shows the axe chip", async ({
  page,
}) => {
  await open(page, PAGE);
  await chooseMode(page, "Chop during the activity").click();
  await expect(chooseMode(page, "Chop during the activity")).toHaveAttribute(
    "aria-pressed",
    "true",
  );
  expect(await headers(page)).toEqual([
    "Log",
    "XP/run",
    "Cycle",
    "Runs/h",
    "Gather/run",
    "Fletching XP/h",
    "Woodcutting XP/h",
    "Logs",
    "Hours",
  ]);
  expect(await figures(page, "oak")).toEqual([
    "2,566.4",
    "366 s",
    "9.8",
    "96 s",
    "25,243.3",
    "14,754.1",
    "83,259",
    "211.6",
  ]);
  await expect(row(page, "oak")).toContainText("Woodcutting 15");
  expect(await figures(page, "redwood")).toEqual(Array(8).fill(DASH));
  await expect(row(page, "redwood")).toContainText(
    "no choppable redwoods in the valley, banked only",
  );
  await expect(page.getByRole("button", { name: "Woodcutting 75 · dragon axe" })).toBeVisible();
  await expect(page.getByText("+50 s banking/run", { exact: true })).toHaveCount(0);
  await expect(
    page.getByText("real rates lose roughly 5 to 20% to tree falls", { exact: false }),
  ).toBeVisible();

  await chooseMode(page, "Logs already banked").click();
  expect(await headers(page)).not.toContain("Gather/run");
  expect(await figures(page, "redwood")).not.toContain(DASH);
  await expect(page.getByRole("button", { name: /^Woodcutting 75/ })).toHaveCount(0);
});

test("decorations count in banked mode only when on, and always while chopping", async ({
  page,
}) => {
  await open(page, PAGE);
  const dialog = await openSettingsFromHeader(page);
  await dialog.getByRole("tab", { name: "Vale Totems" }).click();
  const decorations = dialog.getByRole("switch", { name: /^Fletch decorations en route/ });
  await decorations.click();
  await page.keyboard.press("Escape");
  await expect(page.getByText("decorations en route: on", { exact: true })).toBeVisible();
  expect((await figures(page, "oak"))[0]).toBe("2,566.4");

  await chooseMode(page, "Chop during the activity").click();
  await expect(page.getByText("decorations en route: on", { exact: true })).toHaveCount(0);
  expect((await figures(page, "oak"))[0]).toBe("2,566.4");
  await page.getByRole("button", { name: "full run: 8 totems · 40 logs" }).click();
  await expect(decorations).toBeDisabled();
  await expect(
    dialog.getByText("Decorations are always included in chop-during mode.", { exact: true }),
  ).toBeVisible();
  await decorations.click({ force: true });
  await expect(decorations).toBeChecked();
  await page.keyboard.press("Escape");

  await chooseMode(page, "Logs already banked").click();
  await page.getByRole("button", { name: "full run: 8 totems · 40 logs" }).click();
  await decorations.click();
  await page.keyboard.press("Escape");
  expect((await figures(page, "oak"))[0]).toBe("2,038.4");
  await chooseMode(page, "Chop during the activity").click();
  expect((await figures(page, "oak"))[0]).toBe("2,566.4");
});

test("a Woodcutting level below a tree's dims its row while chopping only", async ({ page }) => {
  await open(page, PAGE);
  const dialog = await openSettingsFromHeader(page);
  await dialog.getByRole("spinbutton", { name: "Current level" }).fill("99");
  await dialog.getByRole("tab", { name: "Vale Totems" }).click();
  await expect(dialog.getByText("Used in chop-during mode only.", { exact: true })).toBeVisible();
  await dialog.getByRole("spinbutton", { name: "Woodcutting level" }).fill("50");
  await expect(
    dialog.getByText("Dragon axe needs Woodcutting 61 — using the rune axe until then.", {
      exact: true,
    }),
  ).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(row(page, "magic")).not.toHaveAttribute("data-dimmed");
  await expect(row(page, "magic")).not.toContainText("Woodcutting 75");

  await chooseMode(page, "Chop during the activity").click();
  await expect(row(page, "magic")).toHaveAttribute("data-dimmed");
  await expect(row(page, "magic").getByText("Woodcutting 75", { exact: true })).toHaveCount(2);
  await expect(row(page, "maple")).not.toHaveAttribute("data-dimmed");
  // Level 99 has reached the target: only logs and hours are dashed.
  expect((await figures(page, "magic")).slice(0, 6)).not.toContain(DASH);
  await expect(
    page.getByRole("button", { name: "Woodcutting 50 · rune axe (dragon needs 61)" }),
  ).toBeVisible();
});

test("the knife and the basket change the run; a reached target dashes logs and hours", async ({
  page,
}) => {
  await open(page, PAGE);
  const dialog = await openSettingsFromHeader(page);
  await dialog.getByRole("tab", { name: "Vale Totems" }).click();
  await dialog.getByRole("switch", { name: /^Fletching knife/ }).click();
  await page.keyboard.press("Escape");
  await expect(page.getByText("fletching knife: on", { exact: true })).toBeVisible();
  await expect(
    page.getByText(
      "Fletching knife: the full run drops 270 s → 250 s. It speeds the fletching actions in both modes; chopping speed never changes.",
      { exact: true },
    ),
  ).toBeVisible();
  expect((await figures(page, "oak"))[1]).toBe("300 s");

  await page.getByRole("button", { name: "full run: 8 totems · 40 logs" }).click();
  await dialog.getByRole("switch", { name: /^Log basket/ }).click();
  await dialog.getByRole("tab", { name: "Levels & target" }).click();
  await dialog.getByRole("spinbutton", { name: "Current level" }).fill("95");
  await page.keyboard.press("Escape");
  await expect(page.getByRole("button", { name: "partial run: 5 totems · 25 logs" })).toBeVisible();
  await expect(
    page.getByText("You're already there: level 95 meets a target of 90.", { exact: false }),
  ).toBeVisible();
  expect(await figures(page, "oak")).toEqual(["1,274", "210 s", "17.1", "21,840", DASH, DASH]);
});

test("below 20 Fletching the lock banner shows and every row is dimmed but computed", async ({
  page,
}) => {
  await open(page, PAGE);
  const dialog = await openSettingsFromHeader(page);
  await dialog.getByRole("button", { name: "Exact XP" }).click();
  const xp = dialog.getByLabel("Current XP");
  await expect(xp).toHaveValue("4470");
  await expect(dialog.getByText("= level 20", { exact: true })).toBeVisible();
  await xp.fill("1000");
  await expect(dialog.getByText("= level 9", { exact: true })).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(
    page.getByText("Vale Totems needs 20 Fletching, so rows unlock at 20/35/50/65/80/90.", {
      exact: false,
    }),
  ).toBeVisible();
  await expect(row(page, "oak")).toHaveAttribute("data-dimmed");
  expect(await figures(page, "oak")).not.toContain(DASH);
});

test("the dialog opens at Levels & target from the header and at Vale Totems from the chips", async ({
  page,
}) => {
  await open(page, PAGE);
  const dialog = await openSettingsFromHeader(page);
  const selected = (name: string) =>
    expect(dialog.getByRole("tab", { name })).toHaveAttribute("aria-selected", "true");
  await selected("Levels & target");
  await page.keyboard.press("Escape");
  const runShape = page.getByRole("button", { name: "full run: 8 totems · 40 logs" });
  await runShape.click();
  await selected("Vale Totems");
  await page.keyboard.press("Escape");
  await expect(runShape).toBeFocused();
  await page.getByRole("button", { name: "Settings" }).click();
  await selected("Levels & target");
  await page.keyboard.press("Escape");
  await chooseMode(page, "Chop during the activity").click();
  await page.getByRole("button", { name: "Woodcutting 75 · dragon axe" }).click();
  await selected("Vale Totems");
});

test("settings survive a reload", async ({ page, pageErrors }) => {
  await open(page, PAGE);
  await chooseMode(page, "Chop during the activity").click();
  const dialog = await openSettingsFromHeader(page);
  await dialog.getByRole("spinbutton", { name: "Target level" }).fill("80");
  await dialog.getByRole("tab", { name: "Vale Totems" }).click();
  await dialog.getByRole("switch", { name: /^Fletching knife/ }).click();
  await dialog.getByRole("combobox", { name: "Axe" }).click();
  await page.getByRole("option", { name: /^Crystal axe \(Woodcutting 71\)/ }).click();
  await page.keyboard.press("Escape");
  const chip = page.getByRole("button", { name: "Woodcutting 75 · crystal axe" });
  await expect(chip).toBeVisible();
  const before = await figures(page, "oak");

  await page.reload();
  await expect(chip).toBeVisible();
  await expect(chooseMode(page, "Chop during the activity")).toHaveAttribute(
    "aria-pressed",
    "true",
  );
  await expect(page.getByText("fletching knife: on", { exact: true })).toBeVisible();
  expect(await figures(page, "oak")).toEqual(before);
  await openSettingsFromHeader(page);
  await expect(dialog.getByRole("spinbutton", { name: "Target level" })).toHaveValue("80");
  expect(pageErrors).toEqual([]);
});

test("narrow screens fold XP/run and Runs/h into the sub-line and shorten the redwood badge", async ({
  page,
}) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await open(page, PAGE);
  await expect(page.getByRole("columnheader", { name: "XP/run" })).toBeHidden();
  await expect(page.getByRole("columnheader", { name: "Runs/h" })).toBeHidden();
  await expect(row(page, "oak")).toContainText("Fletching 20 · 11.3 runs/h · 2,038.4 xp/run");
  await chooseMode(page, "Chop during the activity").click();
  await expect(row(page, "redwood")).toContainText("Fletching 90 · — runs/h · — xp/run");
  await expect(row(page, "redwood").getByText("banked only", { exact: true })).toBeVisible();
  await expect(
    row(page, "redwood").getByText("no choppable redwoods in the valley, banked only"),
  ).toBeHidden();
});
