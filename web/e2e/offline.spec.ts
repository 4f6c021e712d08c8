import { ENGINE_WARM_MARK } from "../src/lib/engine/engine-warm-mark";
import { expect, open, test, undrawnIcons } from "./fixtures";

test.use({ serviceWorkers: "allow" });

test("after the worker is installed a tool page reloads offline, with and without .html or a query", async ({
  page,
  context,
}) => {
  await open(page, "/");
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener("controllerchange", resolve),
      );
    }
  });
  await context.setOffline(true);
  for (const address of [
    "/woodcutting/gather-time",
    "/woodcutting/gather-time.html",
    // A shared link carries the settings in its query.
    "/woodcutting/gather-time?target=80&gatherQuantity=1200",
  ]) {
    await open(page, address);
    await expect(page.getByRole("heading", { level: 1, name: "Gather Time" })).toBeVisible();
    // The engine's chunk and WebAssembly come from the cache too: the
    // warm-up runs only once the engine has loaded.
    await expect
      .poll(() =>
        page.evaluate((mark) => performance.getEntriesByName(mark).length, ENGINE_WARM_MARK),
      )
      .toBe(1);
    // The icons' sprite is precached like every other file.
    await expect.poll(async () => (await undrawnIcons(page)).undrawn).toEqual([]);
  }
  // The cached home page answers; its router then shows the not-found view.
  const response = await open(page, "/never/cached");
  expect(response?.status()).toBe(200);
  await expect(page.getByRole("heading", { name: "Page not found" })).toBeVisible();
  await context.setOffline(false);
});
