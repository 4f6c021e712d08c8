// The first engine call a tool page makes, in Debian's headless Chromium,
// each figure a median over fresh browser contexts (nothing cached between
// them). Two moments per page plan:
//  - cold: the built module alone on a blank page, instantiated, then the
//    plan's first call: what a page pays when nothing ran before it;
//  - on the page: the exported tool page served from 127.0.0.1, left until
//    it has loaded and gone idle, then one call of its plan with a changed
//    setting, as the first interaction makes it.
// Usage (after scripts/build), from web/:
//   node scripts/first-call-chromium-bench.mjs [fresh contexts, default 5] [site folder, default dist]
import { readFile } from "node:fs/promises";
import { chromium } from "playwright-core";
import { readSkillDescriptions } from "../src/lib/registry/read-skill-descriptions.mjs";
import { startSiteServer } from "./local-site-server.mjs";

const FRESH = Number(process.argv[2] ?? 5);
const modulePath = new URL("../../build/wasm/engine/wasm/quillmere-engine.mjs", import.meta.url);
const site = process.argv[3] ?? new URL("../dist", import.meta.url).pathname;

// Each tool page's plan as its first interaction calls it (its skill
// description's `firstCall`); `engine` is the module's engine object, `level`
// a setting that differs from the stored default, given wherever the call
// takes the area's default settings.
const PAGES = readSkillDescriptions().flatMap((skill) =>
  skill.tools.map((tool) => ({
    path: `/${skill.id}/${tool.slug}`,
    area: skill.id,
    firstCall: tool.firstCall,
  })),
);

// Runs inside the page (sent as text): times one call of `firstCall` on the area.
const timeFirstCall = ({ engine, area, firstCall, level }) => {
  const bindings = engine[area];
  const settings = { ...bindings.DEFAULT_SETTINGS, currentLevel: level, farmingLevel: level };
  const valueAt = (path) => path.split(".").reduce((value, key) => value?.[key], bindings);
  const args = firstCall.args.map((path) =>
    path === "DEFAULT_SETTINGS" ? settings : valueAt(path),
  );
  const start = performance.now();
  bindings[firstCall.call](...args);
  return performance.now() - start;
};

const { origin, stop } = await startSiteServer(site);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run"],
});
try {
  const moduleText = await readFile(modulePath, "utf8");
  const wasm = await readFile(new URL("quillmere-engine.wasm", modulePath));
  for (const { path, area, firstCall } of PAGES) {
    const plan = `${area}.${firstCall.call}`;
    const call = JSON.stringify({ area, firstCall, level: 50 });
    const cold = [];
    const onPage = [];
    for (let i = 0; i < FRESH; i++) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.route(`${origin}/bench/**`, (route) => {
        const url = route.request().url();
        if (url.endsWith(".mjs"))
          return route.fulfill({ body: moduleText, contentType: "text/javascript" });
        if (url.endsWith(".wasm"))
          return route.fulfill({ body: wasm, contentType: "application/wasm" });
        return route.fulfill({
          body: "<!doctype html><title>bench</title>",
          contentType: "text/html",
        });
      });
      await page.goto(`${origin}/bench/`);
      cold.push(
        await page.evaluate(`(async () => {
          const { default: create } = await import("${origin}/bench/quillmere-engine.mjs");
          const engine = await create();
          return (${timeFirstCall})({ engine, ...${call} });
        })()`),
      );
      await context.close();

      const tool = await browser.newContext();
      const toolPage = await tool.newPage();
      await toolPage.goto(`${origin}${path}`, { waitUntil: "load" });
      await toolPage.waitForLoadState("networkidle");
      // Idle as a visitor reading the page would leave it: until the engine
      // has warmed up where the build does that, a second at least.
      await Promise.all([
        toolPage.waitForTimeout(1000),
        toolPage
          .waitForFunction(
            () => performance.getEntriesByName("quillmere:engine-warm").length > 0,
            null,
            { timeout: 10_000 },
          )
          .catch(() => {}),
      ]);
      // The same address gives the page's own module instance back.
      onPage.push(
        await toolPage.evaluate(`(async () => {
          const chunk = performance
            .getEntriesByType("resource")
            .map((entry) => entry.name)
            .find((name) => /\\/assets\\/engine-[\\w-]+\\.js$/.test(name));
          const exports = Object.values(await import(chunk));
          const engine = exports.find((value) => value && typeof value === "object" && value.herblore);
          return (${timeFirstCall})({ engine, ...${call} });
        })()`),
      );
      await tool.close();
    }
    const shown = (values) => values.map((ms) => ms.toFixed(1)).join(", ");
    console.log(`${plan}, cold: ${median(cold).toFixed(2)} ms (${shown(cold)})`);
    console.log(`${plan}, ${path} after load: ${median(onPage).toFixed(2)} ms (${shown(onPage)})`);
  }
} finally {
  await browser.close();
  stop();
}
