import type { Page } from "@playwright/test";
import { expect, open, test } from "./fixtures";

const PAGE = "/herblore/monster-xp";

function ranking(page: Page) {
  return page.getByRole("list", { name: "Farmable monsters by XP per kill" });
}

async function entries(page: Page) {
  return (await ranking(page).getByRole("button").allInnerTexts()).map((text) =>
    text.replace(/\s+/g, " ").trim(),
  );
}

function tile(page: Page, label: string) {
  return page.locator(`[data-tile="${label}"]`);
}

/** A tile's main figure. */
function tileFigure(page: Page, label: string) {
  return tile(page, label).locator("[data-tile-figure]");
}

async function selectMonster(page: Page, search: string, name: string) {
  await page.getByRole("combobox", { name: "Monster" }).click();
  await page.getByPlaceholder("Search monsters…").fill(search);
  await page.getByRole("option", { name: new RegExp(`^${name}`) }).click();
}

async function storedValue(page: Page, key: string) {
  return page.evaluate((k) => window.localStorage.getItem(k), key);
}

test.beforeEach(async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
});

test("first start shows the empty state and the ranking's first and last pages", async ({
  page,
  pageErrors,
}) => {
  await open(page, PAGE);
  await expect(
    page.getByText("Select a monster to see herb/seed drops and Herblore XP per hour."),
  ).toBeVisible();
  await expect(page.getByRole("combobox", { name: "Monster" })).toHaveText("Select a monster…");
  await expect(page.getByText("225 farmable monsters")).toBeVisible();
  await expect(page.getByText("1 / 23")).toBeVisible();
  await expect(page.getByRole("button", { name: "Previous page" })).toBeDisabled();
  expect(await entries(page)).toEqual([
    "1 Aberrant spectre 229 xp/kill",
    "2 Nechryael 210 xp/kill",
    "3 Deviant spectre 169 xp/kill",
    "4 Turoth 165 xp/kill",
    "5 Cave horror 135 xp/kill",
    "6 Twisted Banshee 133 xp/kill",
    "7 Kurask 132 xp/kill",
    "8 Iorwerth Warrior 129 xp/kill",
    "9 Dagannoth 127 xp/kill",
    "10 Tree spirit 123 xp/kill",
  ]);

  const next = page.getByRole("button", { name: "Next page" });
  for (let i = 0; i < 22; i++) await next.click();
  await expect(page.getByText("23 / 23")).toBeVisible();
  await expect(next).toBeDisabled();
  const last = await entries(page);
  expect(last.map((entry) => entry.split(" ")[0])).toEqual(["221", "222", "223", "224", "225"]);
  await expect(page.getByRole("button", { name: "Previous page" })).toBeEnabled();
  expect(pageErrors).toEqual([]);
});

test("Aberrant spectre at 250 kills an hour, found through the searchable select", async ({
  page,
}) => {
  await open(page, PAGE);
  await page.getByRole("combobox", { name: "Monster" }).click();
  await page.getByPlaceholder("Search monsters…").fill("qqqzz");
  await expect(page.getByText("No monster found.")).toBeVisible();
  await page.getByPlaceholder("Search monsters…").fill("aberr");
  await expect(page.getByRole("option", { name: /^Aberrant spectre/ })).toContainText("cb 96");
  await page.getByRole("option", { name: /^Aberrant spectre/ }).click();

  await expect(page.getByRole("combobox", { name: "Monster" })).toHaveText("Aberrant spectre");
  await expect(page.getByRole("heading", { name: "Aberrant spectre" })).toBeVisible();
  await expect(page.getByText("At 250 kills/hour.")).toBeVisible();
  await expect(page.getByText(/enabled in Settings → Potions/)).toBeVisible();
  await expect(tile(page, "Herbs / hr")).toContainText("510.7");
  await expect(tile(page, "Seeds / hr")).toContainText("22.5");
  await expect(tile(page, "All as potions")).toContainText("57,252");
  await expect(tile(page, "All as Mixology")).toContainText("156,222");
  await expect(tile(page, "Your Bank setup")).toContainText("57,252");
  await expect(tile(page, "Your Bank setup")).toContainText(
    "57,252 from potions + 0 from Mixology",
  );

  const table = page.getByRole("table", { name: "Per-herb breakdown" });
  const herbs = await table.locator("tbody th").allInnerTexts();
  expect(herbs.slice(0, 3).map((text) => text.replace(/\s+/g, " ").trim())).toEqual([
    "Guam leaf → Attack potion",
    "Toadflax → Saradomin brew",
    "Irit leaf → Antidote++",
  ]);
  await expect(table.locator('tr[data-herb="guam"] td').first()).toHaveText("—");
  await expect(table.locator('tr[data-herb="toadflax"] td').nth(1)).toHaveText("68");
});

test("the kill rate is clamped to 0..10000 and an emptied box counts as 0", async ({ page }) => {
  await open(page, PAGE);
  await selectMonster(page, "aberr", "Aberrant spectre");
  const box = page.getByRole("spinbutton", { name: "Kills per hour" });
  await box.fill("20000");
  await expect.poll(() => storedValue(page, "hc:kph")).toBe("10000");
  await expect(page.getByText("At 10,000 kills/hour.")).toBeVisible();
  await box.fill("");
  await expect.poll(() => storedValue(page, "hc:kph")).toBe("0");
  await expect(tile(page, "Herbs / hr")).toContainText("0");
  await expect(tile(page, "Your Bank setup")).toContainText("0 from potions + 0 from Mixology");
  await expect(page.getByRole("heading", { name: "Aberrant spectre" })).toBeVisible();
});

test("pressing a ranking entry selects its monster and highlights the entry", async ({ page }) => {
  await open(page, PAGE);
  const nechryael = ranking(page).getByRole("button", { name: /Nechryael/ });
  await nechryael.click();
  await expect(nechryael).toHaveAttribute("aria-current", "true");
  await expect(page.getByRole("combobox", { name: "Monster" })).toHaveText("Nechryael");
  await expect(page.getByRole("heading", { name: "Nechryael" })).toBeVisible();
  await expect(tile(page, "Seeds / hr")).not.toContainText(/^0$/);
  await expect(ranking(page).getByRole("button", { name: /Aberrant spectre/ })).not.toHaveAttribute(
    "aria-current",
  );
});

test("the monster, the kill rate and the shared Herblore settings survive a reload and a visit to Bank XP", async ({
  page,
}) => {
  // Every potion disabled, as the Bank XP page's Potions tab would store it.
  await page.addInitScript(() => {
    if (!window.sessionStorage.getItem("seeded")) {
      window.localStorage.setItem("hc:enabled", "[]");
      window.sessionStorage.setItem("seeded", "1");
    }
  });
  await open(page, PAGE);
  await selectMonster(page, "aberr", "Aberrant spectre");
  await page.getByRole("spinbutton", { name: "Kills per hour" }).fill("100");
  const mixology = await tileFigure(page, "All as Mixology").innerText();
  await expect(tileFigure(page, "Your Bank setup")).toHaveText(mixology);
  await expect(tile(page, "Your Bank setup")).toContainText(
    `0 from potions + ${mixology} from Mixology`,
  );

  await page.reload();
  await expect(page.getByRole("combobox", { name: "Monster" })).toHaveText("Aberrant spectre");
  await expect(page.getByRole("spinbutton", { name: "Kills per hour" })).toHaveValue("100");
  await expect(tileFigure(page, "Your Bank setup")).toHaveText(mixology);

  await page.getByRole("link", { name: "Bank XP" }).first().click();
  await expect(page).toHaveURL(/\/herblore\/bank-xp$/);
  await page.getByRole("link", { name: "Monster XP" }).first().click();
  await expect(page.getByRole("heading", { name: "Aberrant spectre" })).toBeVisible();
  await expect(tileFigure(page, "Your Bank setup")).toHaveText(mixology);
});

test("a setting changed in the dialog reranks at the same page, and the Bank XP page shares it", async ({
  page,
}) => {
  await open(page, PAGE);
  const next = page.getByRole("button", { name: "Next page" });
  await next.click();
  await next.click();
  await expect(page.getByText("3 / 23")).toBeVisible();
  const third = await entries(page);

  await page.getByRole("button", { name: "Settings" }).click();
  const dialog = page.getByRole("dialog", { name: "Herblore settings" });
  await dialog.getByRole("tab", { name: "Levels & farming" }).click();
  await dialog.getByRole("spinbutton", { name: "Farming level" }).fill("1");
  await page.keyboard.press("Escape");
  await expect(page.getByText("3 / 23")).toBeVisible();
  await expect.poll(() => entries(page)).not.toEqual(third);
  await page.getByRole("button", { name: "Previous page" }).click();
  await page.getByRole("button", { name: "Previous page" }).click();
  expect(await entries(page)).not.toContain("2 Nechryael 210 xp/kill");

  await page.getByRole("link", { name: "Bank XP" }).first().click();
  await expect(page).toHaveURL(/\/herblore\/bank-xp$/);
  await page.reload();
  await page.getByRole("button", { name: "Settings" }).click();
  await dialog.getByRole("tab", { name: "Levels & farming" }).click();
  await expect(dialog.getByRole("spinbutton", { name: "Farming level" })).toHaveValue("1");
});

// One column on phones and beside the sidebar: the result comes after the ranking.
const PICK_CASES = [
  { width: 360, motion: "reduce" },
  { width: 768, motion: "no-preference" },
] as const;

test.describe("a pick where the result lies below the ranking", () => {
  for (const { width, motion } of PICK_CASES) {
    test(`at ${width} px (motion: ${motion}) brings the result into view and focuses its heading`, async ({
      page,
      pageErrors,
    }) => {
      await page.setViewportSize({ width, height: 800 });
      await page.emulateMedia({ reducedMotion: motion });
      await open(page, PAGE);
      await ranking(page)
        .getByRole("button", { name: /Nechryael/ })
        .click();
      const heading = page.getByRole("heading", { name: "Nechryael", level: 2 });
      await expect(heading).toBeFocused();
      await expect(heading).toBeInViewport();
      await expect(tileFigure(page, "Herbs / hr")).toBeInViewport();

      // From the select at the top, by keyboard: focus goes to the result, not back to the select.
      await page.getByRole("combobox", { name: "Monster" }).focus();
      await page.keyboard.press("Enter");
      await page.getByPlaceholder("Search monsters…").fill("Turoth");
      await page.keyboard.press("Enter");
      const turoth = page.getByRole("heading", { name: "Turoth", level: 2 });
      await expect(turoth).toBeFocused();
      await expect(turoth).toBeInViewport();
      // Shift+Tab leads back to the ranking, which comes just before the result.
      await page.keyboard.press("Shift+Tab");
      await expect(page.getByRole("button", { name: "Next page" })).toBeFocused();
      expect(pageErrors).toEqual([]);
    });
  }

  test("leaves the focus on the ranking where the result is already in view beside it", async ({
    page,
  }) => {
    await open(page, PAGE);
    const entry = ranking(page).getByRole("button", { name: /Nechryael/ });
    await entry.click();
    await expect(page.getByRole("heading", { name: "Nechryael", level: 2 })).toBeInViewport();
    await expect(entry).toBeFocused();
  });
});
