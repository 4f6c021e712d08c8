import { PRERENDERED_PATHS } from "../src/app/prerendered-paths";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Page } from "@playwright/test";
import { expect, open, test } from "./fixtures";

// A player's settings in every tool, as the website exports them; the CLI's
// and the desktop app's tests read the same file.
const FIXTURE = fileURLToPath(new URL("./settings-export.json", import.meta.url));
const CLI = fileURLToPath(new URL("../../build/native/cli/quillmere-cli", import.meta.url));
const fixture = JSON.parse(readFileSync(FIXTURE, "utf8")) as { entries: Record<string, string> };
const TOOL_PAGES = PRERENDERED_PATHS.filter((path) => !["/", "/download", "/404"].includes(path));
const FILE_NAME = /^quillmere-settings-\d{4}-\d\d-\d\d\.json$/;

const folder = mkdtempSync(join(tmpdir(), "quillmere-e2e-settings-"));

function stored(page: Page): Promise<Record<string, string>> {
  return page.evaluate(() => ({ ...window.localStorage }));
}

async function store(page: Page, entries: Record<string, string>) {
  await page.evaluate((texts) => {
    window.localStorage.clear();
    for (const [key, text] of Object.entries(texts)) window.localStorage.setItem(key, text);
  }, entries);
}

function yourData(page: Page) {
  return page.getByRole("dialog", { name: "Your data" });
}

async function openYourData(page: Page) {
  await page.getByRole("contentinfo").getByRole("button", { name: "Your data" }).click();
  await expect(yourData(page)).toBeVisible();
}

/** Exports through the dialog; the saved file's path. */
async function exportSettings(page: Page): Promise<{ path: string; name: string }> {
  await openYourData(page);
  const download = page.waitForEvent("download");
  await yourData(page).getByRole("button", { name: "Export settings" }).click();
  const saved = await download;
  const path = join(mkdtempSync(join(folder, "export-")), saved.suggestedFilename());
  await saved.saveAs(path);
  await page.keyboard.press("Escape");
  return { path, name: saved.suggestedFilename() };
}

async function chooseImport(page: Page, file: string) {
  await openYourData(page);
  const chooser = page.waitForEvent("filechooser");
  await yourData(page).getByRole("button", { name: "Import settings…" }).click();
  await (await chooser).setFiles(file);
}

const woodcuttingChip = (page: Page, level: number) =>
  page.getByRole("button", { name: new RegExp(`^Woodcutting ${level} · `) });

test("the website exports exactly what it stores for a player's settings", async ({
  page,
  pageErrors,
}) => {
  await open(page, "/");
  await store(page, fixture.entries);
  // Each store reads its entries, and would write back any it revives otherwise.
  for (const path of TOOL_PAGES) await open(page, path);
  const before = Date.now();
  const { path, name } = await exportSettings(page);
  expect(name).toMatch(FILE_NAME);
  await expect(
    page.getByText(`Exported ${Object.keys(fixture.entries).length} settings to ${name}.`),
  ).toBeVisible();
  const file = JSON.parse(readFileSync(path, "utf8"));
  expect(file).toEqual({ ...fixture, exportedAt: expect.any(String) });
  expect(Date.parse(file.exportedAt)).toBeGreaterThanOrEqual(before - 1000);
  expect(pageErrors).toEqual([]);
});

test("an export clears, imports back with a list of what changes, and each step undoes", async ({
  page,
  pageErrors,
}) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await open(page, "/woodcutting/logs-to-level");
  await store(page, fixture.entries);
  await open(page, "/woodcutting/logs-to-level");
  await expect(woodcuttingChip(page, 70)).toBeVisible();
  await expect(page.locator("html")).toHaveClass(/\blight\b/);
  const { path, name } = await exportSettings(page);

  // Clear everything, after a confirmation, then undo it.
  await openYourData(page);
  await yourData(page).getByRole("button", { name: "Clear everything…" }).click();
  await expect(yourData(page).getByRole("heading", { name: "Clear everything?" })).toBeFocused();
  await expect(yourData(page)).toContainText(
    `removes all ${Object.keys(fixture.entries).length} entries stored on this device`,
  );
  await yourData(page).getByRole("button", { name: "Clear everything", exact: true }).click();
  await expect(yourData(page)).toBeHidden();
  await expect(woodcuttingChip(page, 60)).toBeVisible();
  await expect(page.locator("html")).toHaveClass(/\bdark\b/);
  expect(await stored(page)).toEqual({});
  await page.getByRole("button", { name: "Undo" }).click();
  await expect(woodcuttingChip(page, 70)).toBeVisible();
  await expect(page.locator("html")).toHaveClass(/\blight\b/);
  expect(await stored(page)).toEqual(fixture.entries);

  // Into an empty store: the list names each change before anything is replaced.
  await store(page, {});
  await open(page, "/woodcutting/logs-to-level");
  await chooseImport(page, path);
  const count = Object.keys(fixture.entries).length;
  await expect(yourData(page).getByRole("heading", { name: `Import ${name}?` })).toBeFocused();
  const woodcutting = yourData(page).getByRole("region", { name: "Woodcutting" });
  await expect(
    woodcutting.getByRole("listitem").filter({ hasText: "Woodcutting level" }),
  ).toHaveText("Woodcutting leveldefault → 70");
  await expect(
    yourData(page)
      .getByRole("region", { name: "Herblore" })
      .getByRole("listitem")
      .filter({ hasText: "Bank export" }),
  ).toHaveText("Bank exportdefault → 13 lines");
  expect(await stored(page)).toEqual({});
  await yourData(page)
    .getByRole("button", { name: `Import ${count} settings` })
    .click();
  await expect(yourData(page)).toBeHidden();
  await expect(woodcuttingChip(page, 70)).toBeVisible();
  await expect(page.locator("html")).toHaveClass(/\blight\b/);
  await expect(page.getByText(`Imported ${count} settings from ${name}.`)).toBeVisible();
  expect(await stored(page)).toEqual(fixture.entries);

  // The CLI reads the same file and gives the figures the page shows.
  const printed = JSON.parse(
    execFileSync(CLI, ["woodcutting", "logs-to-level", "--settings", path, "--json"], {
      encoding: "utf8",
    }),
  ) as { rows: { tree: { id: string }; texts: Record<string, string> }[] };
  for (const tree of ["oak", "yew"]) {
    const texts = printed.rows.find((row) => row.tree.id === tree)!.texts;
    const cells = await page.locator(`tr[data-tree="${tree}"] td`).allInnerTexts();
    expect(cells.slice(0, 5).map((text) => text.trim())).toEqual([
      texts.xpPerLog,
      texts.logsPerHour,
      texts.xpPerHour,
      texts.logs,
      texts.hours,
    ]);
  }

  await page.getByRole("button", { name: "Undo" }).click();
  await expect(woodcuttingChip(page, 60)).toBeVisible();
  await expect(page.getByText("Import undone.")).toBeVisible();
  expect(await stored(page)).toEqual({});
  expect(pageErrors).toEqual([]);
});

test("a file that is no settings file this version reads is refused by name, changing nothing", async ({
  page,
}) => {
  await open(page, "/woodcutting/gather-time");
  await store(page, { "woodcutting:v1:level": "80" });
  const cases: [name: string, text: string, message: string][] = [
    ["bank.txt", "207\tGrimy ranarr weed\t87", "“bank.txt” is not JSON."],
    [
      "other.json",
      '{"format":"other","version":1,"entries":{}}',
      "“other.json” is not a Quillmere settings file.",
    ],
    [
      "newer.json",
      '{"format":"quillmere-settings","version":3,"entries":{}}',
      "“newer.json” was written by a newer Quillmere (settings file version 3; this one reads version 1).",
    ],
    [
      "same.json",
      '{"format":"quillmere-settings","version":1,"entries":{"woodcutting:v1:level":"80","future:v9:x":"1"}}',
      "“same.json” holds the settings you have already: nothing to change.",
    ],
  ];
  for (const [name, text, message] of cases) {
    const path = join(folder, name);
    writeFileSync(path, text);
    await chooseImport(page, path);
    await expect(yourData(page).getByRole("alert")).toHaveText(message);
    await expect(yourData(page).getByRole("alert")).toBeFocused();
    await page.keyboard.press("Escape");
  }
  expect(await stored(page)).toEqual({ "woodcutting:v1:level": "80" });
});

test("the command menu opens the dialog, found by what it does", async ({ page }) => {
  await open(page, "/");
  await page.keyboard.press("Control+k");
  await page.keyboard.type("backup");
  const menu = page.getByRole("dialog", { name: "Command menu" });
  await expect(menu.getByRole("option").first()).toHaveText("Your data");
  await page.keyboard.press("Enter");
  await expect(yourData(page)).toBeVisible();
  await expect(yourData(page).getByRole("button", { name: "Export settings" })).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(yourData(page)).toBeHidden();
});

test("on a page without a tool, exporting needs no engine and importing loads it", async ({
  page,
}) => {
  const engineRequests: string[] = [];
  page.on("request", (request) => {
    if (/\/assets\/(engine-[\w-]+\.js|quillmere-engine-[\w-]+\.wasm)$/.test(request.url()))
      engineRequests.push(new URL(request.url()).pathname);
  });
  await open(page, "/");
  await store(page, fixture.entries);
  const { path } = await exportSettings(page);
  expect(engineRequests).toEqual([]);
  await store(page, {});
  await chooseImport(page, path);
  await expect(yourData(page).getByRole("button", { name: /^Import \d+ settings$/ })).toBeVisible();
  expect(engineRequests).toHaveLength(2);
});

test("the dialog works from the keyboard alone", async ({ page }) => {
  await open(page, "/woodcutting/gather-time");
  await store(page, { "woodcutting:v1:level": "80" });
  const footerButton = page.getByRole("contentinfo").getByRole("button", { name: "Your data" });
  await footerButton.focus();
  await page.keyboard.press("Enter");
  await expect(yourData(page)).toBeVisible();
  // The first action has the focus; Tab walks the others, then the close
  // button, and stays in the dialog.
  const focused = () => page.evaluate(() => document.activeElement?.textContent?.trim() ?? "");
  const reached = [await focused()];
  for (let step = 0; step < 4; step++) {
    await page.keyboard.press("Tab");
    reached.push(await focused());
  }
  expect(reached).toEqual([
    "Export settings",
    "Import settings…",
    "Clear everything…",
    "Close",
    "Export settings",
  ]);
  // Enter on "Clear everything…" asks first.
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Enter");
  await expect(yourData(page).getByRole("heading", { name: "Clear everything?" })).toBeFocused();
  await page.keyboard.press("Tab");
  await expect(yourData(page).getByRole("button", { name: "Cancel" })).toBeFocused();
  await page.keyboard.press("Enter");
  await expect(yourData(page).getByRole("button", { name: "Export settings" })).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(yourData(page)).toBeHidden();
  await expect(footerButton).toBeFocused();
  expect(await stored(page)).toEqual({ "woodcutting:v1:level": "80" });
});
