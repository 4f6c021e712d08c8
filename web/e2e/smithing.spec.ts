import type { Page } from "@playwright/test";
import { expect, open, test } from "./fixtures";
import { foundryLayoutProblems } from "./foundry-layout-probe";

const DASH = "—";
const BLAST_FURNACE = "/smithing/blast-furnace";
const GIANTS_FOUNDRY = "/smithing/giants-foundry";

function bar(page: Page, id: string) {
  return page.locator(`tr[data-bar="${id}"]`);
}

/** The number cells of a bar's row as the wide table shows them. */
async function barFigures(page: Page, id: string) {
  return (await bar(page, id).locator("td").allInnerTexts()).slice(1).map((text) => text.trim());
}

function band(page: Page, key: string) {
  return page.locator(`details[data-band="${key}"]`);
}

function alloy(page: Page, key: string, id: string) {
  return band(page, key).locator(`tr[data-alloy="${id}"]`);
}

async function openSettings(page: Page) {
  await page.getByRole("button", { name: "Settings", exact: true }).click();
  return page.getByRole("dialog", { name: "Smithing settings" });
}

/** Stored entries set before the page's own scripts run, as a returning player would have them. */
async function withStored(page: Page, entries: Record<string, unknown>) {
  await page.addInitScript((stored) => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    for (const [key, value] of Object.entries(stored))
      localStorage.setItem(key, JSON.stringify(value));
  }, entries);
}

test.beforeEach(async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
});

test("the Blast Furnace table sorts by XP/h and shows the iron shopping list once iron is picked", async ({
  page,
  pageErrors,
}) => {
  await open(page, BLAST_FURNACE);
  expect(
    await page.locator("tbody tr").evaluateAll((rows) => rows.map((r) => r.dataset.bar)),
  ).toEqual(["gold", "silver", "iron", "mithril", "steel", "bronze"]);
  expect(await barFigures(page, "gold")).toEqual([
    "2,901",
    "65,272.5",
    "739,725",
    "11.33",
    "11.3",
    "8,225,671",
  ]);
  expect(await barFigures(page, "bronze")).toEqual([
    "1,447",
    "8,971.4",
    "98,576",
    "10.99",
    "82",
    "7,302,810",
  ]);
  await expect(bar(page, "gold")).toContainText("no gauntlets");
  await expect(bar(page, "gold")).toContainText("level 40");
  await expect(page.getByText("Pick a bar above to see your ore shopping list.")).toBeVisible();

  // A locked bar cannot be picked, by its radio or by its row.
  await expect(page.getByRole("radio", { name: "Smelt Gold bar" })).toBeDisabled();
  await bar(page, "gold").click();
  await expect(page.getByRole("radio", { name: "Smelt Gold bar" })).not.toBeChecked();

  await bar(page, "iron").click();
  await expect(page.getByRole("radio", { name: "Smelt Iron bar" })).toBeChecked();
  await expect(page.getByText("58,818 bars · 20.3 h → level 70")).toBeVisible();
  await expect(
    page.getByText(
      "base 6,325 bars/h smelt · 8,500 ores/h buy · both ×0.80 → hour split 43% buying / 57% smelting",
    ),
  ).toBeVisible();
  expect(
    (await page.locator('tr[data-ore="iron"] > *').allInnerTexts()).map((text) => text.trim()),
  ).toEqual(["Iron ore", "58,818", "589", "1,470,450"]);
  await expect(page.getByText("1,459,788 gp")).toBeVisible();
  await expect(page.getByText("112,236 gp")).toBeVisible();
  await expect(page.getByText("3,042,474 gp")).toBeVisible();
  await expect(
    page.getByText(
      "Shop stock, prices, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live lookups.",
    ),
  ).toBeVisible();
  // Gold's example in the about text is smelted with gauntlets, which are off here.
  await expect(
    page.getByText(
      "Gold, for example, drops from about 3,551 bars per hour at 0% to 2,841 at the default 20%.",
    ),
  ).toBeVisible();
  expect(pageErrors).toEqual([]);
});

test("the settings dialog opens on Blast Furnace from that page and from the penalty button", async ({
  page,
}) => {
  await open(page, BLAST_FURNACE);
  const dialog = await openSettings(page);
  const tabs = dialog.getByRole("tab");
  await expect(tabs).toHaveText(["Levels & target", "Foundry", "Foundry unlocks", "Blast Furnace"]);
  await expect(dialog.getByRole("tab", { name: "Blast Furnace" })).toHaveAttribute(
    "aria-selected",
    "true",
  );
  await dialog.getByRole("tab", { name: "Levels & target" }).click();
  await page.keyboard.press("Escape");
  const penalty = page.getByRole("button", { name: "Ironman penalty: 20% · edit" });
  await penalty.click();
  await expect(dialog.getByRole("tab", { name: "Blast Furnace" })).toHaveAttribute(
    "aria-selected",
    "true",
  );
  await dialog.getByLabel("Ironman penalty").fill("0");
  await dialog.getByRole("switch", { name: /^Goldsmith gauntlets/ }).click();
  await page.keyboard.press("Escape");
  // The same button, renamed by the new penalty, gets the focus back.
  await expect(page.getByRole("button", { name: "Ironman penalty: 0% · edit" })).toBeFocused();
  await expect(bar(page, "gold")).toContainText("56.2 xp/bar");
  await expect(bar(page, "gold")).toContainText("gauntlets");
  expect((await barFigures(page, "gold"))[0]).toBe("3,551");
  await expect(
    page.getByText(
      "Gold, for example, drops from about 3,551 bars per hour at 0% to 2,841 at the default 20%.",
    ),
  ).toBeVisible();

  await open(page, GIANTS_FOUNDRY);
  await openSettings(page);
  await expect(dialog.getByRole("tab", { name: "Levels & target" })).toHaveAttribute(
    "aria-selected",
    "true",
  );
});

test("each tab of the dialog edits its settings", async ({ page }) => {
  await open(page, GIANTS_FOUNDRY);
  const dialog = await openSettings(page);
  await dialog.getByRole("spinbutton", { name: "Target level" }).fill("150");
  await expect(dialog.getByRole("spinbutton", { name: "Target level" })).toHaveValue("150");
  await dialog.getByRole("button", { name: "Exact XP" }).click();
  await expect(dialog.getByLabel("Current XP")).toHaveValue("2411");
  await expect(
    dialog.getByText("0 to 200,000,000; exact XP wins over the level while this mode is on."),
  ).toBeVisible();

  await dialog.getByRole("tab", { name: "Foundry", exact: true }).click();
  await dialog.getByRole("combobox", { name: "Mould score" }).click();
  await page.getByRole("option", { name: "Custom score" }).click();
  await dialog.getByLabel("Custom score (0 to 69)").fill("0");
  await dialog.getByLabel("Mistakes per sword").fill("9");
  await dialog.getByLabel("Seconds per shop visit").fill("45");
  await expect(
    dialog.getByText(
      "Hours = minigame time at base rates (≈15% faster with full Smiths' Uniform) + shopping time at 45s per world visit.",
    ),
  ).toBeVisible();
  await dialog.getByRole("spinbutton", { name: "Steel", exact: true }).fill("101");

  await dialog.getByRole("tab", { name: "Foundry unlocks" }).click();
  await expect(dialog.getByRole("switch")).toHaveCount(8);
  await dialog.getByRole("switch", { name: /^Song of the Elves/ }).click();
  await dialog.getByRole("switch", { name: /^Members/ }).click();
  await expect(
    dialog.getByText(
      "No nearby bank: Gaius' (Taverley) and Scavvo's (Champions' Guild) mean slow banking between visits.",
    ),
  ).toBeVisible();
  await page.keyboard.press("Escape");

  const stored = await page.evaluate(() => ({ ...localStorage }));
  expect(stored).toMatchObject({
    "gf:v1:target": "99",
    "gf:v1:xpMode": "true",
    "gf:v1:mouldPreset": '"custom"',
    "gf:v1:mistakes": "5",
    "gf:v1:secsPerVisit": "45",
    "gf:v1:ownedBars": '{"steel":101}',
    "gf:v1:unlocks": '["sote","members"]',
  });
  await expect(
    page.getByText(
      "Current assumptions (mould score 0, 5 mistakes/sword) drop some rows to quality 0, ruined swords at the 30 XP floor.",
      { exact: false },
    ),
  ).toBeVisible();
});

test("a fresh Giants' Foundry plan asks for a pick in each of its three bands", async ({
  page,
  pageErrors,
}) => {
  await open(page, GIANTS_FOUNDRY);
  await expect(page.locator("details[data-band]")).toHaveCount(3);
  for (const range of ["15 to 30", "30 to 50", "50 to 70"]) {
    await expect(
      page.getByText(`Pick a strategy for ${range} to build your shopping list.`),
    ).toBeVisible();
  }
  await expect(page.locator("[data-total-xp]")).toHaveText("0");
  await expect(
    page.getByText("Smithing XP from selected strategies · 735,216 XP needed"),
  ).toBeVisible();
  await expect(
    page.getByText(
      "Totals appear once you pick a strategy for each level band below; the tool never auto-selects an alloy.",
    ),
  ).toBeVisible();
  await expect(
    page.getByText(
      "No strategies selected yet. Pick one per band above to build the shopping list.",
    ),
  ).toBeVisible();
  await expect(alloy(page, "1", "bronze-iron-9-19")).toContainText("score 21");
  expect(await band(page, "1").locator("tbody tr").count()).toBe(1);
  expect(pageErrors).toEqual([]);
});

test("picking bronze and iron for 15 to 30 gives the worked shopping list", async ({ page }) => {
  await withStored(page, { "gf:v1:target": 30 });
  await open(page, GIANTS_FOUNDRY);
  await page.getByRole("radio", { name: "Use Bronze + Iron 9:19 for levels 15 to 30" }).check();
  await expect(band(page, "1").locator("summary")).toContainText("15 to 30· Bronze + Iron 9:19");
  await expect(page.locator("[data-total-xp]")).toHaveText("12,240");
  const shops = page.locator('[data-shopping-band="1"] [data-shop]');
  expect(
    await shops.evaluateAll((blocks) => blocks.map((b) => b.getAttribute("data-shop"))),
  ).toEqual(["zekes", "horviks", "brians"]);
  await expect(shops.nth(1)).toContainText("4 visits");
  expect(
    (
      await page
        .locator('[data-shopping-band="1"] tr[data-item="horviks-iron-chainbody"] > *')
        .allInnerTexts()
    ).map((text) => text.trim()),
  ).toEqual(["Iron chainbody", "12", "4", "2,520", "2m"]);
  await expect(page.getByText("7,618 gp")).toBeVisible();
  await expect(page.getByText("+16,862 gp").first()).toBeVisible();
  await expect(page.getByText("≈ 0.1h (at 30s/visit)")).toBeVisible();
  await expect(page.getByText(/^6 world visits \(one per shop hop/)).toBeVisible();
  await expect(page.locator("[data-shopping-aggregate]")).toHaveCount(0);
});

test("sorting, the best-net button and the aggregate of two picked bands", async ({ page }) => {
  await open(page, GIANTS_FOUNDRY);
  const firstRow = (key: string) => band(page, key).locator("tbody tr").first();
  await expect(firstRow("30")).toHaveAttribute("data-alloy", "iron-steel-14-14");
  await page.getByRole("button", { name: "Total cost" }).click();
  await expect(page.getByRole("button", { name: "Total cost" })).toHaveAttribute(
    "aria-pressed",
    "true",
  );
  await expect(firstRow("30")).toHaveAttribute("data-alloy", "bronze-iron-9-19");
  await page.getByRole("button", { name: "XP/hour" }).click();
  await expect(firstRow("50")).toHaveAttribute("data-alloy", "steel-mithril-14-14");

  // Per sword Iron + Steel nets more from level 30, but over a band's XP
  // Bronze + Iron does: 22 swords × 6,170 against 15 × 6,236 for 30 to 50.
  const bandNet = (id: string) => alloy(page, "30", id).locator("td").last();
  await expect(bandNet("bronze-iron-9-19")).toHaveText("+135,740");
  await expect(bandNet("iron-steel-14-14")).toHaveText("+93,540");
  await page.getByRole("button", { name: "Use best net for every band" }).click();
  for (const key of ["1", "30", "50"]) {
    await expect(alloy(page, key, "bronze-iron-9-19").getByRole("radio")).toBeChecked();
  }
  await expect(page.locator("[data-shopping-aggregate]")).toContainText("All bands, aggregate");
  await expect(page.locator("[data-shopping-band]")).toHaveCount(3);

  // A click anywhere in a row picks it.
  await alloy(page, "50", "mithril-pure").locator("td").last().click();
  await expect(alloy(page, "50", "mithril-pure").getByRole("radio")).toBeChecked();
});

// Five bands with picks, one of them stale, and rune rows that cannot be sourced.
const WHOLE_JOURNEY = {
  "gf:v1:target": 99,
  "gf:v1:selections": { 1: "bronze-iron-9-19", 30: "iron-steel-14-14", 85: "adamant-rune-14-14" },
};

for (const theme of ["dark", "light"]) {
  // 1200 px is the desktop app's window as it first opens.
  for (const width of [360, 390, 768, 1200, 1280]) {
    test(`Giants' Foundry at ${width} px in the ${theme} theme: every strategy and shopping figure reads whole`, async ({
      page,
      pageErrors,
    }) => {
      await page.setViewportSize({ width, height: 900 });
      await page.addInitScript((chosen) => localStorage.setItem("theme", chosen), theme);
      await withStored(page, WHOLE_JOURNEY);
      await open(page, GIANTS_FOUNDRY);
      await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
      await expect(page.locator("[data-shopping-aggregate]")).toBeVisible();
      expect(await page.evaluate(foundryLayoutProblems)).toEqual([]);
      // The cards stand in for the table, picks and all.
      const pick = page.getByRole("radio", { name: "Use Bronze + Iron 9:19 for levels 30 to 50" });
      await pick.check();
      await expect(pick).toBeChecked();
      await expect(band(page, "30").locator("summary")).toContainText("· Bronze + Iron 9:19");
      expect(pageErrors).toEqual([]);
    });
  }
}

test("a stored rune pick without its unlocks needs re-selection and leaves its band out", async ({
  page,
}) => {
  await withStored(page, {
    "gf:v1:level": 90,
    "gf:v1:target": 99,
    "gf:v1:selections": { 85: "adamant-rune-14-14" },
  });
  await open(page, GIANTS_FOUNDRY);
  await expect(band(page, "85").locator("summary")).toContainText("needs re-selection");
  await expect(
    band(page, "85").getByText(
      "Your saved pick (Adamant + Rune 14:14) can't be sourced with the current unlocks: unlock 32 quest points + enable tier-C shops.",
      { exact: false },
    ),
  ).toBeVisible();
  await expect(page.getByText("this band: 90 to 99.", { exact: false })).toBeVisible();
  await expect(alloy(page, "85", "adamant-rune-14-14").getByRole("radio")).toBeDisabled();
  await expect(
    page.getByText(
      "No strategies selected yet. Pick one per band above to build the shopping list.",
    ),
  ).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem("gf:v1:selections"))).toBe(
    '{"85":"adamant-rune-14-14"}',
  );

  const dialog = await openSettings(page);
  await dialog.getByRole("tab", { name: "Foundry unlocks" }).click();
  await dialog.getByRole("switch", { name: /^Members/ }).click();
  await dialog.getByRole("switch", { name: /^Song of the Elves/ }).click();
  await page.keyboard.press("Escape");
  await expect(band(page, "85").locator("summary")).toContainText("· Adamant + Rune 14:14");
  await expect(page.locator('[data-shopping-band="85"] [data-shop="aneirins"]')).toBeVisible();
});

test("a reached target: both pages say so, and only hours and gp to the target go blank", async ({
  page,
}) => {
  await withStored(page, { "gf:v1:level": 80, "bf:v1:bar": "iron" });
  await open(page, GIANTS_FOUNDRY);
  await expect(
    page.getByText("You're already there: level 80 meets a target of 70."),
  ).toBeVisible();
  await expect(page.getByText("Strategy by level band")).toHaveCount(0);
  await expect(page.getByText("Shopping list", { exact: true })).toHaveCount(0);

  await open(page, BLAST_FURNACE);
  await expect(
    page.getByText(
      /^You're already there: level 80 meets a target of 70\. The per-hour columns still apply/,
    ),
  ).toBeVisible();
  expect(await barFigures(page, "iron")).toEqual([
    "2,901",
    "36,262.5",
    "144,525",
    "3.99",
    DASH,
    DASH,
  ]);
  await expect(
    page.getByText(
      "You're already there, nothing to buy. Raise the target level in Settings → Levels & target to plan a Blast Furnace push.",
    ),
  ).toBeVisible();
});

test("a gold pick stays stored when the level drops below 40 and asks to be picked again", async ({
  page,
}) => {
  await withStored(page, { "gf:v1:level": 45, "bf:v1:bar": "gold" });
  await open(page, BLAST_FURNACE);
  await expect(page.getByRole("radio", { name: "Smelt Gold bar" })).toBeChecked();
  const dialog = await openSettings(page);
  await dialog.getByRole("tab", { name: "Levels & target" }).click();
  await dialog.getByRole("spinbutton", { name: "Current level" }).fill("30");
  await page.keyboard.press("Escape");
  await expect(bar(page, "gold")).toContainText("needs re-selection");
  await expect(
    page.getByText(
      "Your saved pick (Gold bar) needs level 40 Smithing, and you're level 30. The shopping list leaves it out until you pick another bar (or reach the level; your pick is kept).",
    ),
  ).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem("bf:v1:bar"))).toBe('"gold"');
});

test("settings survive a reload and are shared by both Smithing pages", async ({
  page,
  pageErrors,
}) => {
  await open(page, GIANTS_FOUNDRY);
  const dialog = await openSettings(page);
  await dialog.getByRole("spinbutton", { name: "Target level" }).fill("50");
  await page.keyboard.press("Escape");
  await page.getByRole("radio", { name: "Use Iron + Steel 14:14 for levels 30 to 50" }).check();

  await page.reload();
  await expect(page.getByText("Giants' Foundry plan · level 15 → 50")).toBeVisible();
  await expect(
    page.getByRole("radio", { name: "Use Iron + Steel 14:14 for levels 30 to 50" }),
  ).toBeChecked();

  await page.getByRole("link", { name: "Blast Furnace calculator" }).click();
  await expect(page).toHaveURL(/\/smithing\/blast-furnace$/);
  await bar(page, "iron").click();
  await expect(page.getByText(/^[\d,]+ bars · [\d.]+ h → level 50$/)).toBeVisible();
  await page.getByRole("link", { name: "Giants' Foundry planner" }).click();
  await expect(
    page.getByRole("radio", { name: "Use Iron + Steel 14:14 for levels 30 to 50" }),
  ).toBeChecked();
  expect(pageErrors).toEqual([]);
});

test("narrow screens show each alloy as a card, middling ones fold two columns into the sub-line", async ({
  page,
}) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await withStored(page, { "gf:v1:target": 30 });
  await open(page, GIANTS_FOUNDRY);
  await expect(band(page, "1").getByRole("table")).toBeHidden();
  const card = band(page, "1").locator('[data-alloy-card="bronze-iron-9-19"]');
  await expect(card).toContainText("score 21 · 0.2h play + 0.1h shop");
  const figures = await card
    .locator("dl > div")
    .evaluateAll((pairs) =>
      pairs.map((pair) => [...pair.children].map((part) => part.textContent)),
    );
  expect(figures).toEqual([
    ["Quality", "59"],
    ["XP/sword", "4,080"],
    ["Swords", "3"],
    ["Hours", "0.2"],
    ["Mat gp", "1,990"],
    ["Gp back", "8,160"],
    ["Net gp", "+6,170"],
    ["gp/XP", "+1.51"],
    ["Band net", "+18,510"],
  ]);
  // A click anywhere on a card picks its alloy.
  await card.getByText("Gp back").click();
  await expect(card.getByRole("radio")).toBeChecked();

  // In the desktop app's first window the table shows, XP/sword and hours in the sub-line.
  await page.setViewportSize({ width: 1200, height: 844 });
  const table = band(page, "1").getByRole("table");
  await expect(table).toBeVisible();
  await expect(table.getByRole("columnheader", { name: "XP/sword" })).toBeHidden();
  await expect(table.getByRole("columnheader", { name: "Hours" })).toBeHidden();
  await expect(alloy(page, "1", "bronze-iron-9-19")).toContainText(
    "score 21 · 4,080 xp/sword · 0.2h play + 0.1h shop",
  );
  await open(page, BLAST_FURNACE);
  await expect(bar(page, "iron").getByRole("rowheader")).toBeInViewport();
});
