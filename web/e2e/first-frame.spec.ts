import { readFileSync } from "node:fs";
import type { Browser, Page } from "@playwright/test";
import { recordFigureFrames, seedStorage } from "../scripts/figure-frames.mjs";
import { expect, open, test } from "./fixtures";

// What a returning player sees while a tool page loads: every frame that
// shows a figure area must show their figures, never the pre-rendered
// defaults'. A first-time visitor sees the pre-rendered figures at once.

interface FigureFrame {
  at: number;
  present: boolean;
  shown: boolean;
  busy: boolean;
  text: string;
}

const BANK_XP = "/herblore/bank-xp";
const GIANTS_FOUNDRY = "/smithing/giants-foundry";
const ENGINE_WASM = /\/assets\/quillmere-engine-[\w-]+\.wasm$/;

async function framesOf(page: Page, path: string, stored: Record<string, string>) {
  const wasmRequests: string[] = [];
  const preloadWarnings: string[] = [];
  page.on("request", (request) => {
    if (ENGINE_WASM.test(new URL(request.url()).pathname)) wasmRequests.push(request.url());
  });
  page.on("console", (message) => {
    if (/preload/i.test(message.text())) preloadWarnings.push(message.text());
  });
  await page.addInitScript(seedStorage, stored);
  await page.addInitScript(recordFigureFrames);
  await page.goto(path);
  await expect(page.locator("html")).not.toHaveAttribute("data-own-figures-pending");
  await page.waitForLoadState("networkidle");
  // Chromium warns of an unused preload a few seconds after the load event.
  await page.waitForTimeout(3500);
  const frames = await page.evaluate(
    () => (window as unknown as { __figureFrames: FigureFrame[] }).__figureFrames,
  );
  const initiators = await page.evaluate(() =>
    performance
      .getEntriesByType("resource")
      .filter((entry) => entry.name.endsWith(".wasm"))
      .map((entry) => (entry as PerformanceResourceTiming).initiatorType),
  );
  return { frames, wasmRequests, preloadWarnings, initiators };
}

/** What the first figure card finally shows for a first-time visitor. */
async function defaultCard(browser: Browser, path: string) {
  const context = await browser.newContext({ baseURL: process.env.QUILLMERE_SITE_URL });
  const { frames } = await framesOf(await context.newPage(), path, {});
  await context.close();
  return frames.at(-1)?.text;
}

/** Three bands' picks, as the Foundry's "best net" button stores them. */
async function threeFoundryPicks(browser: Browser) {
  const context = await browser.newContext({ baseURL: process.env.QUILLMERE_SITE_URL });
  const page = await context.newPage();
  await page.goto(GIANTS_FOUNDRY);
  await page.getByRole("button", { name: /best/i }).click();
  const picks = JSON.parse(
    (await page.evaluate(() => localStorage.getItem("gf:v1:selections"))) ?? "{}",
  ) as Record<string, string>;
  await context.close();
  return JSON.stringify(Object.fromEntries(Object.entries(picks).slice(0, 3)));
}

const RETURNING: [
  name: string,
  path: string,
  stored: (browser: Browser) => Promise<Record<string, string>>,
][] = [
  [
    "Bank XP with a stored bank",
    BANK_XP,
    async () => ({
      "hc:paste": JSON.stringify("207\tGrimy ranarr weed\t87\n3000\tGrimy toadflax\t40"),
    }),
  ],
  [
    "Giants' Foundry with three bands picked",
    GIANTS_FOUNDRY,
    async (browser) => ({ "gf:v1:selections": await threeFoundryPicks(browser) }),
  ],
];

for (const [name, path, stored] of RETURNING) {
  test(`${name}: every frame that shows figures shows the player's`, async ({
    page,
    browser,
    pageErrors,
  }) => {
    const entries = await stored(browser);
    if (path === GIANTS_FOUNDRY)
      expect(Object.keys(JSON.parse(entries["gf:v1:selections"]) as object)).toHaveLength(3);
    const defaults = await defaultCard(browser, path);
    const { frames, wasmRequests, preloadWarnings, initiators } = await framesOf(
      page,
      path,
      entries,
    );
    const theirs = frames.at(-1)?.text;
    expect(theirs).toBeTruthy();
    expect(theirs).not.toBe(defaults);
    const shown = frames.filter((frame) => frame.shown);
    expect(shown.map((frame) => frame.text)).toEqual(shown.map(() => theirs));
    // While hidden as a placeholder, the area is not read out as figures.
    expect(frames.some((frame) => !frame.shown && frame.busy)).toBe(true);
    expect(shown.every((frame) => !frame.busy)).toBe(true);
    // The engine's WebAssembly is requested once, by the page's script in
    // its head, and the engine compiles that response.
    expect(wasmRequests).toHaveLength(1);
    expect(initiators).toEqual(["fetch"]);
    expect(preloadWarnings).toEqual([]);
    expect(pageErrors).toEqual([]);
  });
}

// Reached from another page of the site, a tool page has no pre-rendered
// figures: its store is mounted in the browser and must open on the stored
// settings.
const BANK_EXPORT_2000 = readFileSync(
  new URL("../../engine/bench/bank_export_2000.tsv", import.meta.url),
  "utf8",
);

const BY_NAVIGATION: [
  from: string,
  to: { path: string; label: string },
  stored: (browser: Browser) => Promise<Record<string, string>>,
][] = [
  [
    "/",
    { path: BANK_XP, label: "Bank XP" },
    async () => ({ "hc:paste": JSON.stringify(BANK_EXPORT_2000) }),
  ],
  [
    "/",
    { path: GIANTS_FOUNDRY, label: "Giants' Foundry" },
    async (browser) => ({ "gf:v1:selections": await threeFoundryPicks(browser) }),
  ],
  [
    BANK_XP,
    { path: GIANTS_FOUNDRY, label: "Giants' Foundry" },
    async (browser) => ({ "gf:v1:selections": await threeFoundryPicks(browser) }),
  ],
];

for (const [from, to, stored] of BY_NAVIGATION) {
  test(`from ${from} to ${to.label} by the sidebar: every frame of the tool shows the player's figures`, async ({
    page,
    browser,
    pageErrors,
  }) => {
    const entries = await stored(browser);
    const defaults = await defaultCard(browser, to.path);
    await page.addInitScript(seedStorage, entries);
    await open(page, from);
    const card = page.locator("[data-figures] > div:first-of-type > :first-child");
    const before = from === "/" ? "" : await card.textContent();
    await page.evaluate(recordFigureFrames);
    await page
      .getByRole("navigation", { name: "Tools" })
      .getByRole("link", { name: to.label, exact: true })
      .click();
    await expect(page).toHaveURL(new RegExp(`${to.path}$`));
    await expect
      .poll(async () => ((await card.count()) ? await card.textContent() : before))
      .not.toBe(before);
    await page.waitForLoadState("networkidle");
    const theirs = await card.textContent();
    // A few frames more, in case anything changes after the figures show.
    await page.evaluate(
      () => new Promise((settled) => requestAnimationFrame(() => requestAnimationFrame(settled))),
    );
    const frames = await page.evaluate(
      () => (window as unknown as { __figureFrames: FigureFrame[] }).__figureFrames,
    );
    // The page navigated from shows until the tool's first frame.
    const left = frames.findIndex((frame) => frame.shown && frame.text !== before);
    expect(left).toBeGreaterThanOrEqual(0);
    const shown = frames.slice(left).filter((frame) => frame.shown);
    expect(shown.map((frame) => frame.text)).toEqual(shown.map(() => theirs));
    expect(theirs).not.toBe(defaults);
    expect(pageErrors).toEqual([]);
  });
}

test.describe("a first-time visitor", () => {
  for (const path of [BANK_XP, GIANTS_FOUNDRY]) {
    test(`${path} shows the pre-rendered figures from its first frame, with no placeholder`, async ({
      page,
      browser,
    }) => {
      const scriptless = await browser.newContext({
        baseURL: process.env.QUILLMERE_SITE_URL,
        javaScriptEnabled: false,
      });
      const prerendered = await scriptless.newPage();
      await prerendered.goto(path);
      const card = prerendered.locator("[data-figures] > div:first-of-type > :first-child");
      await expect(card).toBeVisible();
      const prerenderedText = await card.textContent();
      await scriptless.close();

      const { frames } = await framesOf(page, path, {});
      const withCard = frames.filter((frame) => frame.present);
      expect(withCard[0]).toMatchObject({ shown: true, busy: false, text: prerenderedText });
      expect(withCard.every((frame) => frame.shown && !frame.busy)).toBe(true);
    });
  }
});
