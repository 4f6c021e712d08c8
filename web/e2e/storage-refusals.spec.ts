import type { Page } from "@playwright/test";
import { readFileSync } from "node:fs";
import { expect, open, test } from "./fixtures";

const FULL =
  "Your change could not be kept on this device: its storage is full. It stays in effect until you close this page.";
const UNAVAILABLE =
  "Your change could not be kept on this device: this browser lets the site store nothing. It stays in effect until you close this page.";
const EXPORT_2000 = readFileSync(
  new URL("../../engine/bench/bank_export_2000.tsv", import.meta.url),
  "utf8",
);

/** A bank of about `characters` characters: the 2,000-line export over and over. */
function bankOf(characters: number) {
  return EXPORT_2000.repeat(Math.ceil(characters / EXPORT_2000.length)).slice(0, characters);
}

/** Fills the site's storage to its last character. */
async function fillStorage(page: Page) {
  await page.evaluate(() => {
    const fits = (size: number) => {
      try {
        localStorage.setItem("filler", "x".repeat(size));
        return true;
      } catch {
        return false;
      }
    };
    let [low, high] = [0, 5 * 1024 * 1024];
    while (low < high) {
      const middle = Math.ceil((low + high) / 2);
      if (fits(middle)) low = middle;
      else high = middle - 1;
    }
    fits(low);
  });
}

function woodcuttingDialog(page: Page) {
  return page.getByRole("dialog", { name: "Woodcutting settings" });
}

async function setTarget(page: Page, target: string) {
  await page.getByRole("button", { name: "Settings", exact: true }).click();
  await woodcuttingDialog(page).getByRole("spinbutton", { name: "Target level" }).fill(target);
  await page.keyboard.press("Escape");
}

const toasts = (page: Page) => page.locator("[data-sonner-toast]");

test("a change that full storage refuses is told once and kept for the session", async ({
  page,
  pageErrors,
}) => {
  await open(page, "/woodcutting/logs-to-level");
  await fillStorage(page);
  await setTarget(page, "80");
  await expect(toasts(page)).toHaveText([FULL]);
  await setTarget(page, "81");
  await page.waitForTimeout(300);
  await expect(toasts(page)).toHaveCount(1);
  expect(await page.evaluate(() => localStorage.getItem("woodcutting:v1:target"))).toBeNull();

  // Another skill and back: the store reads its settings again.
  await page.getByRole("link", { name: "Vale Totems" }).first().click();
  await expect(page.getByRole("heading", { name: "Vale Totems", level: 1 })).toBeVisible();
  await page.getByRole("link", { name: "Logs to Level" }).first().click();
  await page.getByRole("button", { name: "Settings", exact: true }).click();
  await expect(
    woodcuttingDialog(page).getByRole("spinbutton", { name: "Target level" }),
  ).toHaveValue("81");
  await expect(toasts(page)).toHaveCount(1);
  expect(pageErrors).toEqual([]);
});

test("a change that storage cannot take at all is told as unavailable storage", async ({
  page,
}) => {
  await page.addInitScript(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException("The operation is insecure.", "SecurityError");
    };
  });
  await open(page, "/woodcutting/logs-to-level");
  await setTarget(page, "75");
  await expect(toasts(page)).toHaveText([UNAVAILABLE]);
  await page.getByRole("button", { name: "Close toast" }).click();
  await expect(toasts(page)).toHaveCount(0);
});

test.describe("the bank box", () => {
  test.beforeEach(async ({ page }) => {
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.setViewportSize({ width: 1280, height: 900 });
    await open(page, "/herblore/bank-xp");
    await page.getByRole("button", { name: "Settings", exact: true }).click();
  });

  const box = (page: Page) => page.getByRole("textbox", { name: "Bank export" });

  async function paste(page: Page, text: string) {
    await page.evaluate((text) => navigator.clipboard.writeText(text), text);
    await box(page).focus();
    await page.keyboard.press("Control+V");
  }

  test("refuses up front a paste larger than storage keeps, naming its size and the limit", async ({
    page,
  }) => {
    await paste(page, EXPORT_2000);
    await expect(page.getByTestId("bank-counts")).toContainText("23 herb items");
    await paste(page, bankOf(10 * 1024 * 1024));
    // 5 Mi characters less the key, of which JSON takes 1.116 per character
    // of a text beginning like this one: with the export in the box, whose
    // line ends a text area keeps as line feeds.
    await expect(page.getByRole("alert")).toHaveText(
      "This paste is 10 MB; this device keeps a bank export of up to 4.5 MB. Nothing was changed.",
    );
    // A text area keeps line ends as line feeds.
    const kept = EXPORT_2000.replaceAll("\r\n", "\n");
    await expect(box(page)).toHaveValue(kept);
    expect(await page.evaluate(() => JSON.parse(localStorage.getItem("hc:paste")!))).toBe(kept);
  });

  test("refuses a dropped file that does not fit beside what is stored", async ({ page }) => {
    await page.evaluate(() => localStorage.setItem("gf:v1:filler", "x".repeat(4 * 1024 * 1024)));
    await page.getByLabel("Bank export file").setInputFiles({
      name: "bank.tsv",
      mimeType: "text/tab-separated-values",
      buffer: Buffer.from(bankOf(2 * 1024 * 1024)),
    });
    // The room is 1 MiB less the two keys, 1,048,556 characters, and JSON
    // writes this export 1.149 times as long (two tabs and CR LF per row).
    await expect(page.getByRole("alert")).toHaveText(
      "“bank.tsv” is 2 MB; this device keeps a bank export of up to 891 KB.",
    );
    await expect(box(page)).toHaveValue("");
    expect(await page.evaluate(() => localStorage.getItem("hc:paste"))).toBeNull();
  });

  test("keeps a paste too long for the box whole, shows its beginning, and replaces it on the next paste", async ({
    page,
  }) => {
    const long = bankOf(1024 * 1024);
    await paste(page, long);
    await expect(page.getByText(/^Showing the first [\d,]+ of 39,\d\d\d lines:/)).toBeVisible();
    await expect(page.getByTestId("bank-counts")).toContainText("23 herb items");
    expect((await box(page).inputValue()).length).toBeLessThan(10_000);
    await expect(box(page)).toHaveAttribute("readonly", "");
    expect(await page.evaluate(() => JSON.parse(localStorage.getItem("hc:paste")!))).toBe(long);

    await page.reload();
    await page.waitForFunction(() => window.history.scrollRestoration === "manual");
    await page.getByRole("button", { name: "Settings", exact: true }).click();
    await expect(page.getByText(/^Showing the first/)).toBeVisible();

    await box(page).selectText();
    await paste(page, "207\tGrimy ranarr weed\t87\n");
    await expect(box(page)).toHaveValue("207\tGrimy ranarr weed\t87\n");
    await expect(box(page)).not.toHaveAttribute("readonly", "");
    await expect(page.getByTestId("bank-counts")).toContainText("1 herb item");
  });

  test("counts a quantity past the largest stack as one stack, and says so", async ({ page }) => {
    await paste(page, "30005\tMox paste\t840\n30009\tLye paste\t9007199254740992\n");
    await expect(page.getByTestId("bank-counts")).toContainText(
      "1 quantity above the largest stack counted as 2,147,483,647",
    );
    await page.keyboard.press("Escape");
    await expect(page.getByTestId("paste-lye")).toContainText("2,147,483,647");
    // Mixalot needs Aga paste, of which the bank holds none.
    const mixology = page.locator("section", {
      has: page.getByRole("heading", { name: "Mastering Mixology", level: 2 }),
    });
    await expect(mixology.getByRole("listitem").first()).toBeVisible();
    await expect(mixology).not.toContainText("Mixalot");
  });
});
