import { ENGINE_WARM_MARK } from "../src/lib/engine/engine-warm-mark";
import { expect, open, test } from "./fixtures";

// The engine's chunk and its WebAssembly: pages without a calculation must
// not pay for them.
const ENGINE_CHUNK = /\/assets\/engine-[\w-]+\.js$/;
const ENGINE_WASM = /\/assets\/quillmere-engine-[\w-]+\.wasm$/;

const PAGES: [path: string, loadsEngine: boolean][] = [
  ["/", false],
  ["/download", false],
  ["/no/such/page", false],
  ["/woodcutting/logs-to-level", true],
  ["/herblore/monster-xp", true],
];

for (const [path, loadsEngine] of PAGES) {
  test(`${path} ${loadsEngine ? "loads and warms" : "neither loads nor warms"} the engine`, async ({
    page,
    pageErrors,
  }) => {
    const requested: string[] = [];
    const wasmWarnings: string[] = [];
    page.on("request", (request) => requested.push(new URL(request.url()).pathname));
    page.on("console", (message) => {
      if (/wasm|WebAssembly/i.test(message.text())) wasmWarnings.push(message.text());
    });
    await open(page, path);
    await page.waitForLoadState("networkidle");
    expect(requested.some((address) => ENGINE_CHUNK.test(address))).toBe(loadsEngine);
    expect(requested.filter((address) => ENGINE_WASM.test(address))).toHaveLength(
      loadsEngine ? 1 : 0,
    );
    // The warm-up runs in idle periods after load; two more idle periods
    // queued after that give a page that scheduled it the time to run it.
    const warmed = () =>
      page.evaluate(async (mark) => {
        for (let i = 0; i < 2; i++) await new Promise((done) => requestIdleCallback(done));
        return performance.getEntriesByName(mark).length > 0;
      }, ENGINE_WARM_MARK);
    if (loadsEngine) await expect.poll(warmed).toBe(true);
    else expect(await warmed()).toBe(false);
    expect(pageErrors).toEqual([]);
    // A wrong content type makes the module fall back from compiling the
    // WebAssembly while it downloads, with a warning.
    expect(wasmWarnings).toEqual([]);
  });
}

test("a tool reached from the home page loads the engine then and shows its figures", async ({
  page,
  pageErrors,
}) => {
  await open(page, "/");
  await page
    .locator("main")
    .getByRole("link", { name: /Logs to Level/ })
    .first()
    .click();
  await expect(page).toHaveURL(/\/woodcutting\/logs-to-level$/);
  await expect(page.locator("tr[data-tree]").first()).toBeVisible();
  expect(pageErrors).toEqual([]);
});
