import AxeBuilder from "@axe-core/playwright";
import type { Locator, Page } from "@playwright/test";
import type {
  FoundryChart,
  LogsToLevelChart,
  QuillmereEngine,
  ValeTotemsChart,
} from "quillmere-engine";
import { engineInNode } from "./engine-in-node";
import { expect, open, test } from "./fixtures";

// The three charts against the engine run here in Node: the figures a
// screen-reader user gets from each chart's table must be the engine's.
test.describe.configure({ timeout: 90_000 });

const LIBRARY = /\/assets\/uplot-[\w-]+\.(js|css)$/;
const DASH = "—";
const FOUNDRY_PICKS = { "gf:v1:target": 50, "gf:v1:selections": { 1: "bronze-iron-9-19" } };

const CHARTS = [
  { path: "/woodcutting/logs-to-level", title: "XP per hour by level", stored: {} },
  { path: "/fletching/vale-totems", title: "Fletching XP per hour by log", stored: {} },
  { path: "/smithing/giants-foundry", title: "Hours and gp by band", stored: FOUNDRY_PICKS },
];

/** Theme and settings stored before the page's scripts run, once per test. */
async function withStored(page: Page, entries: Record<string, unknown>, theme = "dark") {
  await page.addInitScript(
    ([stored, chosenTheme]) => {
      if (sessionStorage.getItem("seeded")) return;
      sessionStorage.setItem("seeded", "1");
      localStorage.setItem("theme", chosenTheme);
      for (const [key, value] of Object.entries(stored))
        localStorage.setItem(key, JSON.stringify(value));
    },
    [entries, theme] as const,
  );
}

function chartImage(page: Page, title: string): Locator {
  return page.getByRole("img", { name: new RegExp(`^${title}:`) });
}

/** The chart once drawn: its canvas is in place. */
async function drawnChart(page: Page, title: string): Promise<Locator> {
  const chart = chartImage(page, title);
  await expect(chart.locator("canvas").first()).toBeAttached();
  return chart;
}

const canvasImage = (chart: Locator) =>
  chart
    .locator("canvas")
    .first()
    .evaluate((canvas: HTMLCanvasElement) => canvas.toDataURL());

const themeForeground = (page: Page) =>
  page.evaluate(() =>
    getComputedStyle(document.documentElement).getPropertyValue("--foreground").trim(),
  );

/** Opens "Show as table" under the chart and reads header and rows as text. */
async function chartTable(page: Page, title: string) {
  const card = page.locator("section", { has: chartImage(page, title) });
  const summary = card.getByText("Show as table", { exact: true });
  if ((await card.locator("details").getAttribute("open")) === null) await summary.click();
  const table = card.getByRole("table");
  await expect(table).toBeVisible();
  return table;
}

async function tableTexts(table: Locator) {
  const header = (await table.locator("thead th").allInnerTexts()).map((text) => text.trim());
  const rows = await table
    .locator("tbody tr")
    .evaluateAll((trs) =>
      trs.map((tr) =>
        Array.from(tr.querySelectorAll("th, td"), (cell) => (cell as HTMLElement).innerText.trim()),
      ),
    );
  return [header, ...rows];
}

function logsToLevelTable(chart: LogsToLevelChart, engine: QuillmereEngine): string[][] {
  const first = Math.min(...chart.series.map((series) => series.fromLevel));
  const rows: string[][] = [["Level", ...chart.series.map((series) => series.treeName)]];
  for (let level = first; level <= chart.lastLevel; level++) {
    const rate = (index: number) =>
      chart.series[index].xpPerHour[level - chart.series[index].fromLevel];
    rows.push([
      level === chart.playerLevel ? `${level} (your level)` : String(level),
      ...chart.series.map((_, index) =>
        rate(index) === undefined ? DASH : engine.formatNumber(rate(index), 1),
      ),
    ]);
  }
  return rows;
}

function valeTotemsTable(chart: ValeTotemsChart, engine: QuillmereEngine): string[][] {
  const modes = engine.fletching.VALE_TOTEMS_SUPPLY_MODE_OPTIONS;
  return [
    ["Log", ...modes.map((mode) => mode.label)],
    ...chart.logs.map((log) => [
      log.logName,
      ...modes.map((mode) => {
        const rate = log.fletchingXpPerHour[mode.id];
        return rate === null ? DASH : engine.formatNumber(rate, 1);
      }),
    ]),
  ];
}

function foundryTable(chart: FoundryChart, engine: QuillmereEngine): string[][] {
  return [
    ["Levels", "Hours", "Total hours", "Gp spent", "Total gp spent", "Total net gp"],
    ...chart.bands.map((band) => [
      band.range,
      engine.formatNumber(band.playHours + band.shoppingHours, 1),
      engine.formatNumber(band.cumulativeHours, 1),
      engine.formatInteger(band.materialGp),
      engine.formatInteger(band.cumulativeMaterialGp),
      engine.formatSignedGp(band.cumulativeNetGp),
    ]),
  ];
}

test.beforeEach(async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
});

for (const { path, title, stored } of CHARTS) {
  for (const theme of ["dark", "light"]) {
    test(`${title} is drawn in the ${theme} theme's colours, with its table, and axe finds nothing`, async ({
      page,
      pageErrors,
    }) => {
      await withStored(page, stored, theme);
      await open(page, path);
      await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
      const chart = await drawnChart(page, title);
      await expect(chart).toHaveAttribute("data-chart-foreground", await themeForeground(page));
      await chartTable(page, title);
      const results = await new AxeBuilder({ page }).analyze();
      expect(results.violations.map((v) => `${v.id} ${v.nodes[0]?.target}`)).toEqual([]);
      expect(pageErrors).toEqual([]);
    });
  }
}

test("a theme switch redraws the chart in the new colours without a reload", async ({ page }) => {
  await withStored(page, {});
  await open(page, "/woodcutting/logs-to-level");
  const chart = await drawnChart(page, "XP per hour by level");
  const dark = await themeForeground(page);
  await expect(chart).toHaveAttribute("data-chart-foreground", dark);
  const darkImage = await canvasImage(chart);
  await page.keyboard.press("d");
  await expect(page.locator("html")).toHaveClass(/\blight\b/);
  const light = await themeForeground(page);
  expect(light).not.toBe(dark);
  await expect(chart).toHaveAttribute("data-chart-foreground", light);
  expect(await canvasImage(chart)).not.toBe(darkImage);
});

test("Logs to Level: the table holds the engine's rates per level and follows the guild toggle", async ({
  page,
  pageErrors,
}) => {
  const engine = await engineInNode();
  const settings = engine.woodcutting.DEFAULT_SETTINGS;
  await open(page, "/woodcutting/logs-to-level");
  const chart = await drawnChart(page, "XP per hour by level");
  const table = await chartTable(page, "XP per hour by level");
  const inGuild = logsToLevelTable(engine.woodcutting.calculateLogsToLevelChart(settings), engine);
  expect(await tableTexts(table)).toEqual(inGuild);
  // Hand-worked crossover: oak's capped 56,250 leads at 60; the dragon axe
  // lifts willow to 148/256 × 1,500 × 67.5 at 61.
  expect(inGuild[60 - 15 + 1].slice(1, 3)).toEqual(["56,250", "54,184.6"]);
  expect(inGuild[61 - 15 + 1].slice(1, 3)).toEqual(["56,250", "58,535.2"]);
  // The player's level, and only it, is the highlighted row.
  await expect(table.locator("tr[data-highlighted]")).toHaveAttribute("data-chart-level", "60");

  const before = await canvasImage(chart);
  await page.getByRole("button", { name: "Outside the guild" }).click();
  const outside = engine.woodcutting.calculateLogsToLevelChart({ ...settings, inGuild: false });
  await expect.poll(() => tableTexts(table)).toEqual(logsToLevelTable(outside, engine));
  expect(outside.series.map((series) => series.treeName)).toContain("Teak");
  await expect.poll(() => canvasImage(chart)).not.toBe(before);
  expect(pageErrors).toEqual([]);
});

test("Vale Totems: the table holds both modes' rates and follows the knife", async ({
  page,
  pageErrors,
}) => {
  const engine = await engineInNode();
  const settings = engine.fletching.DEFAULT_SETTINGS;
  await open(page, "/fletching/vale-totems");
  const chart = await drawnChart(page, "Fletching XP per hour by log");
  const table = await chartTable(page, "Fletching XP per hour by log");
  const defaults = valeTotemsTable(engine.fletching.calculateValeTotemsChart(settings), engine);
  expect(await tableTexts(table)).toEqual(defaults);
  expect(defaults.at(-1)).toEqual(["Redwood logs", "340,848", DASH]);

  const before = await canvasImage(chart);
  await page.getByRole("button", { name: "Settings" }).click();
  const dialog = page.getByRole("dialog", { name: "Fletching settings" });
  await dialog.getByRole("tab", { name: "Vale Totems" }).click();
  await dialog.getByRole("switch", { name: /^Fletching knife/ }).click();
  await page.keyboard.press("Escape");
  const knife = valeTotemsTable(
    engine.fletching.calculateValeTotemsChart({ ...settings, fletchingKnife: true }),
    engine,
  );
  await expect.poll(() => tableTexts(table)).toEqual(knife);
  expect(knife[1][1]).toBe("24,460.8"); // 12 runs an hour of 2,038.4 XP
  await expect.poll(() => canvasImage(chart)).not.toBe(before);
  expect(pageErrors).toEqual([]);
});

test("Giants' Foundry: the chart appears with a pick, runs over the picked bands and follows a new pick", async ({
  page,
  pageErrors,
}) => {
  const engine = await engineInNode();
  await withStored(page, { "gf:v1:target": 50 });
  await open(page, "/smithing/giants-foundry");
  await expect(page.getByText("Strategy by level band")).toBeVisible();
  await expect(chartImage(page, "Hours and gp by band")).toHaveCount(0);

  await page.getByRole("radio", { name: "Use Bronze + Iron 9:19 for levels 15 to 30" }).check();
  const chart = await drawnChart(page, "Hours and gp by band");
  const table = await chartTable(page, "Hours and gp by band");
  const settings = { ...engine.smithing.DEFAULT_SETTINGS, targetLevel: 50 };
  const one = engine.smithing.calculateFoundryChart({
    ...settings,
    selections: { 1: "bronze-iron-9-19" },
  });
  expect(await tableTexts(table)).toEqual(foundryTable(one, engine));
  // 3 swords at 16 an hour and 6 visits of 30 s; 7,618 gp out, 24,480 back.
  expect(foundryTable(one, engine)[1]).toEqual([
    "15 to 30",
    "0.2",
    "0.2",
    "7,618",
    "7,618",
    "+16,862",
  ]);

  const before = await canvasImage(chart);
  await page.getByRole("radio", { name: "Use Iron + Steel 14:14 for levels 30 to 50" }).check();
  const two = engine.smithing.calculateFoundryChart({
    ...settings,
    selections: { 1: "bronze-iron-9-19", 30: "iron-steel-14-14" },
  });
  expect(two.bands).toHaveLength(2);
  await expect.poll(() => tableTexts(table)).toEqual(foundryTable(two, engine));
  await expect.poll(() => canvasImage(chart)).not.toBe(before);
  expect(pageErrors).toEqual([]);
});

// Only the three chart pages fetch the chart library.
const PAGES: [path: string, loadsLibrary: boolean, stored: Record<string, unknown>][] = [
  ["/", false, {}],
  ["/download", false, {}],
  ["/no/such/page", false, {}],
  ["/woodcutting/gather-time", false, {}],
  ["/smithing/blast-furnace", false, {}],
  ["/herblore/bank-xp", false, {}],
  ["/herblore/monster-xp", false, {}],
  ["/woodcutting/logs-to-level", true, {}],
  ["/fletching/vale-totems", true, {}],
  ["/smithing/giants-foundry", true, FOUNDRY_PICKS],
];

for (const [path, loadsLibrary, stored] of PAGES) {
  test(`${path} ${loadsLibrary ? "loads" : "does not load"} the chart library`, async ({
    page,
    pageErrors,
  }) => {
    const requested: string[] = [];
    page.on("request", (request) => requested.push(new URL(request.url()).pathname));
    await withStored(page, stored);
    await open(page, path);
    await page.waitForLoadState("networkidle");
    if (loadsLibrary) await expect(page.locator("figure canvas").first()).toBeAttached();
    expect(requested.filter((address) => LIBRARY.test(address)).length > 0).toBe(loadsLibrary);
    expect(pageErrors).toEqual([]);
  });
}
