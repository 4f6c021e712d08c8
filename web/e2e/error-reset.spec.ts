import { readFile } from "node:fs/promises";
import { expect, open, test } from "./fixtures";

// A bank row whose name breaks the Bank XP page: the page's script fails
// whenever an engine result naming it is read. It stands for a stored value
// that a tool cannot cope with, which "Try again" and a reload bring back.
const BREAKING_ROW = "99999\tGrimy breaks-the-page\t1";
const BANK = `207\tGrimy ranarr weed\t87\n${BREAKING_ROW}\n`;

test.beforeEach(async ({ page }) => {
  await page.addInitScript((marker) => {
    const parse = JSON.parse;
    JSON.parse = function (text: string, reviver?: (key: string, value: unknown) => unknown) {
      if (typeof text === "string" && text.includes(marker) && text.includes('"grandTotal"'))
        throw new Error("the page cannot read this bank");
      return parse.call(JSON, text, reviver) as unknown;
    };
  }, "breaks-the-page");
});

test("the error view resets the tool's own settings after a confirmation, offering the bank first", async ({
  page,
}) => {
  await open(page, "/");
  await page.evaluate((bank) => {
    localStorage.setItem("hc:paste", JSON.stringify(bank));
    localStorage.setItem("hc:herblore", "80");
    localStorage.setItem("gf:v1:level", "50");
    localStorage.setItem("woodcutting:v1:axe", '"rune"');
    localStorage.setItem("theme", "light");
  }, BANK);
  await open(page, "/herblore/bank-xp");
  await expect(page.getByRole("heading", { name: "Something went wrong" })).toBeVisible();
  await expect(
    page.getByText(
      "The tool hit an unexpected error. Your settings and bank data live on this device, so trying again is safe.",
    ),
  ).toBeVisible();
  await page.getByRole("button", { name: "Try again" }).click();
  await expect(page.getByRole("heading", { name: "Something went wrong" })).toBeVisible();

  await page.getByRole("button", { name: "Reset this tool's settings" }).click();
  const dialog = page.getByRole("dialog", { name: "Reset the Herblore settings?" });
  await expect(dialog).toContainText(
    "This removes what the Herblore tools keep on this device: your bank export, levels and farming setup",
  );
  await dialog.getByRole("button", { name: "Cancel" }).click();
  await expect(dialog).toBeHidden();
  expect(await page.evaluate(() => localStorage.getItem("hc:herblore"))).toBe("80");

  await page.getByRole("button", { name: "Reset this tool's settings" }).click();
  const download = page.waitForEvent("download");
  await dialog.getByRole("button", { name: "Download bank export" }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe("quillmere-bank-export.tsv");
  expect(await readFile((await file.path())!, "utf8")).toBe(BANK);

  await Promise.all([
    page.waitForEvent("load"),
    dialog.getByRole("button", { name: "Remove and reload" }).click(),
  ]);
  await page.waitForFunction(() => window.history.scrollRestoration === "manual");
  await expect(page.getByRole("heading", { name: "Bank XP", level: 1 })).toBeVisible();
  await expect(page.getByTestId("grand-total")).toHaveText("0");
  expect(
    await page.evaluate(() =>
      Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage[key]])),
    ),
  ).toEqual({ "gf:v1:level": "50", "woodcutting:v1:axe": '"rune"', theme: "light" });
});

test("a tool without a bank offers no download", async ({ page }) => {
  await open(page, "/woodcutting/logs-to-level");
  await page.evaluate(() => localStorage.setItem("woodcutting:v1:level", "70"));
  // The Woodcutting plan's result breaks the page the same way.
  await page.addInitScript(() => {
    const parse = JSON.parse;
    JSON.parse = function (text: string, reviver?: (key: string, value: unknown) => unknown) {
      if (typeof text === "string" && text.includes('"logsToTarget"'))
        throw new Error("the page cannot read this plan");
      return parse.call(JSON, text, reviver) as unknown;
    };
  });
  await open(page, "/woodcutting/logs-to-level");
  await expect(page.getByRole("heading", { name: "Something went wrong" })).toBeVisible();
  await page.getByRole("button", { name: "Reset this tool's settings" }).click();
  const dialog = page.getByRole("dialog", { name: "Reset the Woodcutting settings?" });
  await expect(dialog).toContainText("your levels and target, axe, modifiers");
  await expect(dialog.getByRole("button", { name: /^Download/ })).toHaveCount(0);
});
