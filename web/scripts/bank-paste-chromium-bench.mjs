// How long a paste into the bank box holds up the Bank XP page, in Debian's
// headless Chromium against the exported site: the paste goes through the
// clipboard and Control+V, as a player's does. For each size, prints the
// longest gap between two frames from the paste until the page has settled
// (the box and its counts are frozen for that long), the time until the tab
// shows the outcome (the counts, or the refusal), and whether the text was
// kept. The bank is the 2,000-line export repeated to the size. Beside it,
// the same paste into a bare text area on a page with no script of the
// site, whose handler only reads the text and drops it: what Chromium
// itself takes to hand a paste of that size to any page.
// Usage (after the pages are built), from web/:
//   node scripts/bank-paste-chromium-bench.mjs [sizes in MB, default 1 4 10 100]
import { readFile } from "node:fs/promises";
import { chromium } from "playwright-core";
import { startSiteServer } from "./local-site-server.mjs";

const sizes = (process.argv.length > 2 ? process.argv.slice(2) : ["1", "4", "10", "100"]).map(
  Number,
);
const MB = 1024 * 1024;
// After the outcome shows, frames are watched this much longer.
const SETTLE_MS = 1500;

const exportText = await readFile(
  new URL("../../engine/bench/bank_export_2000.tsv", import.meta.url),
  "utf8",
);

const site = await startSiteServer(new URL("../dist", import.meta.url).pathname);
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu"],
});
const bankOf = async (page, size) =>
  page.evaluate(
    async ({ text, length }) => {
      const bank = text.repeat(Math.ceil(length / text.length)).slice(0, length);
      await navigator.clipboard.writeText(bank);
    },
    { text: exportText, length: Math.round(size * MB) },
  );

// Runs in the page: the longest gap between two frames from now on.
function watchFrameGaps() {
  const gaps = { longest: 0, last: performance.now(), start: performance.now() };
  window.__pasteFrames = gaps;
  const tick = (now) => {
    gaps.longest = Math.max(gaps.longest, now - gaps.last);
    gaps.last = now;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// The paste into a bare text area: how long reading it took, and the longest frame gap.
async function bareRead(size) {
  const context = await browser.newContext();
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  const page = await context.newPage();
  await page.goto(`${site.origin}/robots.txt`);
  await bankOf(page, size);
  await page.evaluate(() => {
    const area = document.body.appendChild(document.createElement("textarea"));
    area.addEventListener("paste", (event) => {
      const start = performance.now();
      event.clipboardData.getData("text/plain");
      window.__readMs = performance.now() - start;
      event.preventDefault();
    });
    area.focus();
  });
  await page.evaluate(watchFrameGaps);
  await page.keyboard.press("Control+V");
  await page.waitForFunction(() => window.__readMs !== undefined, null, { timeout: 600_000 });
  await page.waitForTimeout(SETTLE_MS);
  const { readMs, longestGap } = await page.evaluate(() => ({
    readMs: window.__readMs,
    longestGap: window.__pasteFrames.longest,
  }));
  await context.close();
  return `bare text area: read ${readMs.toFixed(0)} ms, longest frame gap ${longestGap.toFixed(0)} ms`;
}

try {
  for (const size of sizes) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const page = await context.newPage();
    await page.goto(`${site.origin}/herblore/bank-xp`);
    await page.waitForFunction(() => window.history.scrollRestoration === "manual");
    await page.getByRole("button", { name: "Settings" }).click();
    const box = page.getByRole("textbox", { name: "Bank export" });
    await box.waitFor();
    await bankOf(page, size);
    await box.focus();
    // Frames are counted from just before the paste.
    await page.evaluate(watchFrameGaps);
    await page.keyboard.press("Control+V");
    const outcome = page.getByTestId("bank-counts").or(page.getByRole("alert"));
    await outcome.first().waitFor({ timeout: 600_000 });
    const shownAfter = await page.evaluate(() => performance.now() - window.__pasteFrames.start);
    await page.waitForTimeout(SETTLE_MS);
    const longestGap = await page.evaluate(() => window.__pasteFrames.longest);
    const kept = await page.evaluate(() => (localStorage.getItem("hc:paste") ?? "").length);
    const shown = (await outcome.first().innerText()).replace(/\s+/g, " ").slice(0, 140);
    console.log(
      `${size} MB: longest frame gap ${longestGap.toFixed(0)} ms, outcome after ${shownAfter.toFixed(0)} ms, ` +
        `stored ${(kept / MB).toFixed(2)} M characters; shows "${shown}"`,
    );
    await context.close();
    console.log(`${size} MB, ${await bareRead(size)}`);
  }
} finally {
  await browser.close();
  site.stop();
}
