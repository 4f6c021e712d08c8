import AxeBuilder from "@axe-core/playwright";
import type { Browser, Page } from "@playwright/test";
import { engineInNode } from "./engine-in-node";
import { animationsSettled, expect, open, test } from "./fixtures";

const TOOL = "/woodcutting/logs-to-level";
const QUESTION = "Showing settings from a shared link";
// The settings of the player who opens the link.
const MINE = { "woodcutting:v1:level": "50", "woodcutting:v1:axe": '"rune"' };

const chip = (page: Page, text: string) =>
  page.getByRole("button", { name: new RegExp(`^Woodcutting ${text}`) });

async function oakFigures(page: Page) {
  return (await page.locator('tr[data-tree="oak"] td').allInnerTexts()).map((text) => text.trim());
}

async function storage(page: Page) {
  return page.evaluate(() => ({ ...localStorage }));
}

async function store(page: Page, entries: Record<string, string>) {
  await page.evaluate((pairs) => {
    for (const [key, value] of Object.entries(pairs)) localStorage.setItem(key, value);
  }, entries);
}

/** A new browser profile whose storage holds `mine`, showing `address`. */
async function freshPlayer(
  browser: Browser,
  baseURL: string,
  address: string,
  mine: Record<string, string> = MINE,
) {
  const context = await browser.newContext({ baseURL, serviceWorkers: "block" });
  const page = await context.newPage();
  await open(page, new URL(address, baseURL).pathname);
  await store(page, mine);
  await open(page, address);
  return { context, page };
}

/** Makes a setup on the tool page, copies its link and returns it with the figures it shows. */
async function copySharedSetup(page: Page) {
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
  await open(page, TOOL);
  await page.getByRole("button", { name: "Settings" }).click();
  const dialog = page.getByRole("dialog", { name: "Woodcutting settings" });
  await dialog.getByRole("spinbutton", { name: "Current level" }).fill("70");
  await page.keyboard.press("Escape");
  await page.getByRole("button", { name: "Outside the guild" }).click();
  await expect(chip(page, "70 · dragon axe")).toBeVisible();
  const figures = await oakFigures(page);

  await page.getByRole("button", { name: "Copy link" }).click();
  await expect(page.getByText("Link copied")).toBeVisible();
  const link = await page.evaluate(() => navigator.clipboard.readText());
  return { link: new URL(link), figures };
}

test.beforeEach(async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
});

test("a copied link shows the shared figures in a fresh profile; 'Keep mine' changes nothing stored", async ({
  page,
  browser,
  baseURL,
  pageErrors,
}) => {
  const { link, figures } = await copySharedSetup(page);
  expect(link.origin).toBe("https://quillmere.app");
  expect(link.pathname).toBe(TOOL);
  expect(Object.fromEntries(link.searchParams)).toEqual({ level: "70", inGuild: "0" });

  const { context, page: theirs } = await freshPlayer(browser, baseURL!, TOOL + link.search);
  const storedBefore = await storage(theirs);
  expect(storedBefore).toEqual(MINE);
  await expect(theirs.getByText(QUESTION)).toBeVisible();
  await expect(chip(theirs, "70 · dragon axe")).toBeVisible();
  expect(await oakFigures(theirs)).toEqual(figures);
  // Judged once the question's toast has faded in, not half-way.
  await animationsSettled(theirs);
  expect((await new AxeBuilder({ page: theirs }).analyze()).violations).toEqual([]);

  // Edits while the question is open stay off storage.
  await theirs.getByRole("button", { name: "In the Woodcutting Guild" }).click();
  expect(await storage(theirs)).toEqual(storedBefore);

  await theirs.getByRole("button", { name: "Keep mine" }).click();
  await expect(chip(theirs, "50 · rune axe")).toBeVisible();
  await expect(theirs.getByText(QUESTION)).toBeHidden();
  expect(new URL(theirs.url()).search).toBe("");
  expect(await storage(theirs)).toEqual(storedBefore);
  await context.close();
  expect(pageErrors).toEqual([]);
});

test("'Use these', answered from the keyboard, stores the shared setup, which survives a reload", async ({
  page,
  browser,
  baseURL,
}) => {
  const { link, figures } = await copySharedSetup(page);
  const { context, page: theirs } = await freshPlayer(browser, baseURL!, TOOL + link.search);
  await expect(theirs.getByText(QUESTION)).toBeVisible();

  // The toast area's hotkey, then the answer.
  await theirs.keyboard.press("Alt+KeyT");
  const useThese = theirs.getByRole("button", { name: "Use these" });
  while (!(await useThese.evaluate((button) => button === document.activeElement)))
    await theirs.keyboard.press("Tab");
  await theirs.keyboard.press("Enter");

  await expect(theirs.getByText(QUESTION)).toBeHidden();
  expect(new URL(theirs.url()).search).toBe("");
  expect(await storage(theirs)).toEqual({
    ...MINE,
    "woodcutting:v1:level": "70",
    "woodcutting:v1:axe": '"dragon"',
    "woodcutting:v1:inGuild": "false",
  });
  await theirs.reload();
  await expect(chip(theirs, "70 · dragon axe")).toBeVisible();
  expect(await oakFigures(theirs)).toEqual(figures);
  await expect(theirs.getByText(QUESTION)).toBeHidden();
  await context.close();
});

test("a link with bad values revives them as stored entries are revived", async ({
  browser,
  baseURL,
}) => {
  const { context, page } = await freshPlayer(
    browser,
    baseURL!,
    `${TOOL}?level=150&axe=infernal&inGuild=maybe&target=abc&nonsense=1`,
  );
  await expect(page.getByText(QUESTION)).toBeVisible();
  await expect(chip(page, "99 · dragon axe")).toBeVisible();
  await expect(page.getByRole("button", { name: "In the Woodcutting Guild" })).toHaveAttribute(
    "aria-pressed",
    "true",
  );
  await page.getByRole("button", { name: "Keep mine" }).click();
  await expect(chip(page, "50 · rune axe")).toBeVisible();
  expect(await storage(page)).toEqual(MINE);
  await context.close();
});

test("on Monster XP the link carries the Herblore settings and the page's own, never the pasted bank", async ({
  page,
  browser,
  baseURL,
}) => {
  const MONSTER_XP = "/herblore/monster-xp";
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
  await open(page, MONSTER_XP);
  await store(page, {
    "hc:paste": JSON.stringify("Ranarr weed\t120"),
    "hc:farming": "80",
    "hc:monsterId": "2",
    "hc:kph": "400",
  });
  await open(page, MONSTER_XP);
  await page.getByRole("button", { name: "Copy link" }).click();
  await expect(page.getByText("Link copied")).toBeVisible();
  const link = new URL(await page.evaluate(() => navigator.clipboard.readText()));
  expect(link.pathname).toBe(MONSTER_XP);
  expect(Object.fromEntries(link.searchParams)).toEqual({
    farming: "80",
    monsterId: "2",
    kph: "400",
  });
  expect(link.href).not.toMatch(/paste|Ranarr/i);

  const theirBank = { "hc:paste": JSON.stringify("Guam leaf\t5") };
  const { context, page: theirs } = await freshPlayer(
    browser,
    baseURL!,
    MONSTER_XP + link.search,
    theirBank,
  );
  // One question for both stores of the page.
  await expect(theirs.getByText(QUESTION)).toHaveCount(1);
  await theirs.getByRole("button", { name: "Use these" }).click();
  await expect(theirs.getByText(QUESTION)).toBeHidden();
  expect(await storage(theirs)).toEqual({
    ...theirBank,
    "hc:farming": "80",
    "hc:monsterId": "2",
    "hc:kph": "400",
  });
  await context.close();
});

test("a link of which nothing can be applied asks nothing and leaves the player's settings", async ({
  browser,
  baseURL,
}) => {
  const { context, page } = await freshPlayer(
    browser,
    baseURL!,
    `${TOOL}?axe=infernal&level=abc&inGuild=maybe`,
  );
  await expect(chip(page, "50 · rune axe")).toBeVisible();
  await expect.poll(() => new URL(page.url()).search).toBe("");
  await expect(page.getByText(QUESTION)).toBeHidden();
  expect(await storage(page)).toEqual(MINE);
  await context.close();
});

test("a link that holds the stored settings, a set's members in another order, asks nothing", async ({
  browser,
  baseURL,
}) => {
  const BANK_XP = "/herblore/bank-xp";
  const { herblore } = await engineInNode();
  const enabled = [...herblore.DEFAULT_SETTINGS.enabledPotionIds].reverse().join(",");
  const mine = { "hc:paste": JSON.stringify("Ranarr weed\t120") };
  const { context, page } = await freshPlayer(
    browser,
    baseURL!,
    `${BANK_XP}?enabled=${enabled}`,
    mine,
  );
  await expect.poll(() => new URL(page.url()).search).toBe("");
  await expect(page.getByText(QUESTION)).toBeHidden();
  expect(await storage(page)).toEqual(mine);
  await context.close();
});

test("Bank XP's Copy link says, where it confirms the copy, that the bank is not in the link", async ({
  page,
}) => {
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
  await open(page, "/herblore/bank-xp");
  await page.getByRole("button", { name: "Copy link" }).click();
  const confirmation = page.getByRole("region", { name: "Notifications" }).getByRole("listitem");
  await expect(confirmation).toContainText("Link copied");
  await expect(confirmation).toContainText("Your bank export is not in the link");
});
