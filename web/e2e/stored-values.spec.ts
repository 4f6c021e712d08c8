import type { Page } from "@playwright/test";
import { expect, open, test } from "./fixtures";

// Each key family with the pages that read it.
const FAMILIES: [string, string[]][] = [
  ["hc:", ["/herblore/bank-xp", "/herblore/monster-xp"]],
  ["gf:v1:", ["/smithing/giants-foundry", "/smithing/blast-furnace"]],
  ["bf:v1:", ["/smithing/giants-foundry", "/smithing/blast-furnace"]],
  ["fletching:v1:", ["/fletching/vale-totems"]],
  ["woodcutting:v1:", ["/woodcutting/logs-to-level", "/woodcutting/gather-time"]],
];
const TOOL_PATHS = [...new Set(FAMILIES.flatMap(([, paths]) => paths))];

// What a player's storage may hold under any key, as its raw text (the
// table of every key and value in Vitest checks how each one revives).
const ODD_ENTRIES: [string, string][] = [
  ["a number", "5"],
  ["a number too large for a double", "1e999"],
  ["a flag", "true"],
  ["null", "null"],
  ["an array", '[1,"x",null,[2,"y",3],["a","b"]]'],
  ["an object", '{"__proto__":{"polluted":1},"constructor":5,"bronze":"7"}'],
  ['the text "__proto__"', '"__proto__"'],
  ["text that is not JSON", "not json {"],
  ["the empty string", ""],
];
// As long as one entry may be (the site's storage holds 5 Mi characters).
const LONG_TEXT = JSON.stringify("x".repeat(5 * 1024 * 1024 - 64));

/** Every key the pages at `paths` and their settings dialogs read, as they read them. */
async function keysThePagesRead(page: Page, paths: string[]): Promise<string[]> {
  await page.addInitScript(() => {
    const read = new Set<string>(JSON.parse(sessionStorage.getItem("keys-read") ?? "[]"));
    const getItem = Storage.prototype.getItem;
    Storage.prototype.getItem = function (key: string) {
      if (this === window.localStorage) {
        read.add(key);
        sessionStorage.setItem("keys-read", JSON.stringify([...read]));
      }
      return getItem.call(this, key);
    };
  });
  for (const path of paths) {
    await open(page, path);
    await visitSettings(page);
  }
  return page.evaluate(() => JSON.parse(sessionStorage.getItem("keys-read") ?? "[]") as string[]);
}

/** Opens the settings dialog and shows each of its tabs. */
async function visitSettings(page: Page) {
  await page.getByRole("button", { name: "Settings", exact: true }).click();
  const dialog = page.getByRole("dialog");
  await expect(dialog).toBeVisible();
  const tabs = dialog.getByRole("tab");
  for (let index = 0; index < (await tabs.count()); index++) {
    await tabs.nth(index).click();
    await expect(tabs.nth(index)).toHaveAttribute("aria-selected", "true");
    await expect(dialog.getByRole("tabpanel")).toBeVisible();
  }
  await page.keyboard.press("Escape");
  await expect(dialog).toBeHidden();
}

async function expectWorkingPage(page: Page, path: string, pageErrors: Error[]) {
  await open(page, path);
  await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
  await visitSettings(page);
  await expect(page.getByText("Something went wrong")).toHaveCount(0);
  expect(pageErrors, path).toEqual([]);
}

test.describe.configure({ mode: "parallel", timeout: 300_000 });

test("every page and settings dialog works with any odd value under every key", async ({
  page,
  pageErrors,
}) => {
  const keys = await keysThePagesRead(page, TOOL_PATHS);
  for (const [family] of FAMILIES) expect(keys.some((key) => key.startsWith(family))).toBe(true);
  expect(keys).toContain("theme");
  for (const [label, text] of ODD_ENTRIES) {
    await test.step(`every key holding ${label}`, async () => {
      await page.evaluate(
        ({ keys, text }) => {
          localStorage.clear();
          for (const key of keys) localStorage.setItem(key, text);
        },
        { keys, text },
      );
      for (const path of TOOL_PATHS) await expectWorkingPage(page, path, pageErrors);
    });
  }
});

// One entry at a time: two of them would not fit in storage together.
for (const [family, paths] of FAMILIES) {
  test(`every "${family}" key holding a 5 MB text leaves its pages working`, async ({
    page,
    pageErrors,
  }) => {
    const keys = (await keysThePagesRead(page, paths)).filter((key) => key.startsWith(family));
    expect(keys.length).toBeGreaterThan(0);
    for (const key of keys) {
      await test.step(key, async () => {
        await page.evaluate(
          ({ key, text }) => {
            localStorage.clear();
            localStorage.setItem(key, text);
          },
          { key, text: LONG_TEXT },
        );
        for (const path of paths) await expectWorkingPage(page, path, pageErrors);
      });
    }
  });
}

// The theme is kept as bare text, and read without checks.
test("the theme key holding a 5 MB text leaves the pages working", async ({ page, pageErrors }) => {
  await open(page, "/");
  await page.evaluate((text) => localStorage.setItem("theme", text), LONG_TEXT);
  await open(page, "/");
  await expect(page.getByRole("heading", { name: "Quillmere", level: 1 })).toBeVisible();
  await expectWorkingPage(page, "/herblore/bank-xp", pageErrors);
});
