// A returning player opening a tool page, in Debian's headless Chromium: when
// the first frame that shows their own figures comes, in ms after navigation
// start, at 1× and 4× CPU (CDP's CPU throttling), each a median over fresh
// browser contexts with the player's settings stored. Bank XP holds a
// 2,000-line bank export; the Giants' Foundry has three bands picked.
// Usage (after scripts/build), from web/:
//   node scripts/first-figures-chromium-bench.mjs [fresh contexts, default 5] [site folder, default dist]
import { readFile } from "node:fs/promises";
import { chromium } from "playwright-core";
import { recordFigureFrames, seedStorage } from "./figure-frames.mjs";
import { startSiteServer } from "./local-site-server.mjs";

const FRESH = Number(process.argv[2] ?? 5);
const site = process.argv[3] ?? new URL("../dist", import.meta.url).pathname;
const bankExport = await readFile(
  new URL("../../engine/bench/bank_export_2000.tsv", import.meta.url),
  "utf8",
);

const { origin, stop } = await startSiteServer(site);
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run"],
});

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Opens `path` in a fresh context with `stored` in storage; the frames its
// first figure card showed, once the page has settled.
async function figureFrames(path, stored, rate = 1) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(seedStorage, stored);
  await page.addInitScript(recordFigureFrames);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  await page.goto(`${origin}${path}`, { waitUntil: "load" });
  await page.waitForLoadState("networkidle");
  await page.waitForTimeout(500 * rate);
  const frames = await page.evaluate(() => window.__figureFrames);
  await context.close();
  return frames.filter((frame) => frame.shown);
}

// Three bands' best picks, as the "best net" button stores them.
async function threeFoundryPicks() {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${origin}/smithing/giants-foundry`);
  await page.getByRole("button", { name: /best/i }).click();
  const picks = JSON.parse(await page.evaluate(() => localStorage.getItem("gf:v1:selections")));
  await context.close();
  const three = Object.fromEntries(Object.entries(picks).slice(0, 3));
  if (Object.keys(three).length < 3) throw new Error("the Foundry offered fewer than three bands");
  return three;
}

const CASES = [
  ["Bank XP (2,000-line export)", "/herblore/bank-xp", { "hc:paste": JSON.stringify(bankExport) }],
  [
    "Giants' Foundry (three bands picked)",
    "/smithing/giants-foundry",
    { "gf:v1:selections": JSON.stringify(await threeFoundryPicks()) },
  ],
];

try {
  for (const [name, path, stored] of CASES) {
    // What the player's first card finally shows, and what the defaults show.
    const theirs = (await figureFrames(path, stored)).at(-1)?.text;
    const defaults = (await figureFrames(path, {})).at(-1)?.text;
    if (!theirs || theirs === defaults) throw new Error(`${name}: stored settings change nothing`);
    for (const rate of [1, 4]) {
      const firstOwn = [];
      let defaultFrames = 0;
      for (let i = 0; i < FRESH; i++) {
        const frames = await figureFrames(path, stored, rate);
        const own = frames.find((frame) => frame.text === theirs);
        if (!own) throw new Error(`${name}: the player's figures never showed`);
        firstOwn.push(own.at);
        if (frames.some((frame) => frame.at < own.at)) defaultFrames++;
      }
      const shown = firstOwn.map((ms) => ms.toFixed(0)).join(", ");
      console.log(
        `${name}, ${rate}× CPU: ${median(firstOwn).toFixed(0)} ms (${shown}; ` +
          `other figures shown first in ${defaultFrames} of ${FRESH})`,
      );
    }
  }
} finally {
  await browser.close();
  stop();
}
