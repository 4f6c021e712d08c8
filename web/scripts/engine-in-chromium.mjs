// Runs a function against the built WebAssembly engine inside Debian's
// headless Chromium. Serves the module from memory under a made-up origin,
// so nothing touches the network. Used by the *-chromium-bench.mjs scripts.
import { readFile } from "node:fs/promises";
import { chromium } from "playwright-core";

const ORIGIN = "http://engine.bench";

export const DEFAULT_MODULE = new URL(
  "../../build/wasm/engine/wasm/quillmere-engine.mjs",
  import.meta.url,
);

/**
 * Loads the module at `modulePath` in a fresh page and returns what
 * `run(engine, argument)` returns there (`run` is serialised: it may use
 * only its arguments).
 */
export async function inChromium(modulePath, run, argument) {
  const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
  try {
    const page = await browser.newPage();
    const moduleText = await readFile(modulePath, "utf8");
    await page.route(`${ORIGIN}/**`, (route) =>
      route.request().url().endsWith(".mjs")
        ? route.fulfill({ body: moduleText, contentType: "text/javascript" })
        : route.fulfill({ body: "<!doctype html><title>bench</title>", contentType: "text/html" }),
    );
    await page.goto(`${ORIGIN}/`);
    return await page.evaluate(
      async ({ origin, source, value }) => {
        const { default: createQuillmereEngine } = await import(`${origin}/quillmere-engine.mjs`);
        const engine = await createQuillmereEngine();
        return new Function(`return (${source})`)()(engine, value);
      },
      { origin: ORIGIN, source: run.toString(), value: argument },
    );
  } finally {
    await browser.close();
  }
}
