import { expect, open, test } from "./fixtures";

// The engine's chunk carries the WebAssembly module: pages without a
// calculation must not pay for it.
const ENGINE_CHUNK = /\/assets\/engine-[\w-]+\.js$/;

const PAGES: [path: string, loadsEngine: boolean][] = [
  ["/", false],
  ["/download", false],
  ["/no/such/page", false],
  ["/woodcutting/logs-to-level", true],
];

for (const [path, loadsEngine] of PAGES) {
  test(`${path} ${loadsEngine ? "loads" : "does not load"} the engine`, async ({
    page,
    pageErrors,
  }) => {
    const requested: string[] = [];
    page.on("request", (request) => requested.push(new URL(request.url()).pathname));
    await open(page, path);
    await page.waitForLoadState("networkidle");
    expect(requested.some((address) => ENGINE_CHUNK.test(address))).toBe(loadsEngine);
    expect(pageErrors).toEqual([]);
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
