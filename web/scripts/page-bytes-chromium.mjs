// What each page of the exported site fetches when it opens in Debian's
// headless Chromium (a fresh context each, no offline worker), in files and
// in bytes with every file Brotli-compressed at quality 11: the site's sum
// says what is published, this says what a visitor downloads.
// Usage (after the pages' build), from web/:
//   node scripts/page-bytes-chromium.mjs [site folder, default dist] [--files]
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import path from "node:path";
import { brotliCompressSync, constants } from "node:zlib";
import { chromium } from "playwright-core";
import { startSiteServer } from "./local-site-server.mjs";

const site = path.resolve(process.argv.slice(2).find((arg) => !arg.startsWith("--")) ?? "dist");
const listFiles = process.argv.includes("--files");
// Every pre-rendered page by its clean address, and an address with no page.
const PAGES = [
  ...readdirSync(site, { recursive: true })
    .filter((name) => name.endsWith(".html") && !/^(404|_not-found)\.html$/.test(name))
    .map((name) => `/${name.split(path.sep).join("/")}`.replace(/(\/index)?\.html$/, "") || "/")
    .sort(),
  "/no-such-page",
];

function brotliSize(file) {
  const bytes = readFileSync(file);
  return brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }).length;
}

const { origin, stop } = await startSiteServer(site);

const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
});
try {
  for (const page of PAGES) {
    const context = await browser.newContext({ serviceWorkers: "block" });
    const tab = await context.newPage();
    const fetched = new Map();
    tab.on("response", (response) => {
      const url = new URL(response.url());
      if (url.origin !== origin) return;
      fetched.set(url.pathname, response);
    });
    await tab.goto(`${origin}${page}`, { waitUntil: "networkidle" });
    // A chart fetches its library only once the engine has answered.
    await tab.waitForTimeout(2000);
    await tab.waitForLoadState("networkidle");
    let total = 0;
    const rows = [];
    for (const [address, response] of fetched) {
      const file = resolveFile(address, response.status());
      const size = file ? brotliSize(file) : 0;
      total += size;
      rows.push(`    ${String(size).padStart(7)} B  ${address}`);
    }
    console.log(
      `${page.padEnd(28)} ${String(fetched.size).padStart(3)} files ${total.toLocaleString("en-US").padStart(9)} B`,
    );
    if (listFiles) console.log(rows.join("\n"));
    await context.close();
  }
} finally {
  await browser.close();
  stop();
}

// The exported file a request was answered from, as the server looks it up.
function resolveFile(address, status) {
  if (status === 404) return path.join(site, "404.html");
  const bare = address.replace(/\/+$/, "") || "/index";
  for (const candidate of [address, `${bare}.html`, `${bare}/index.html`]) {
    const file = path.join(site, candidate);
    if (existsSync(file) && statSync(file).isFile()) return file;
  }
  return null;
}
