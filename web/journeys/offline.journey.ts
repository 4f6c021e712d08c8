import { expect, it } from "vitest";
import { startSite } from "../e2e/serve-site";
import { journeys } from "./support/journey";
import { SitePage } from "./support/site-page";
import { TOOL_CASES, type ToolCase } from "./support/tool-cases";
import { expectToolShown } from "./support/tool-steps";

const tool = (label: string): ToolCase => TOOL_CASES.find((entry) => entry.label === label)!;

journeys("offline", (page) => {
  it("once the worker is installed, the website reloads with its server stopped", async () => {
    // A server of this journey's own, so stopping it leaves the others alone.
    const site = await startSite();
    try {
      const offline = new SitePage(page().driver, site.address);
      await offline.open(tool("Gather Time").href);
      const controlled = await offline.driver.executeAsyncScript(
        (done: (controlled: boolean) => void) => {
          navigator.serviceWorker.ready
            .then(async () => {
              if (!navigator.serviceWorker.controller)
                await new Promise((resolve) =>
                  navigator.serviceWorker.addEventListener("controllerchange", resolve),
                );
              done(Boolean(navigator.serviceWorker.controller));
            })
            .catch(() => done(false));
        },
      );
      expect(controlled).toBe(true);

      await site.stop();
      await expect(fetch(`${site.address}/`)).rejects.toThrow();
      await offline.reload();
      await expectToolShown(offline, tool("Gather Time"));
      // A page this tab never showed comes from the worker's cache alone.
      await offline.open(tool("Blast Furnace").href);
      await expectToolShown(offline, tool("Blast Furnace"));
      expect(
        await offline.driver.executeScript(() => navigator.serviceWorker.controller !== null),
      ).toBe(true);
    } finally {
      await site.stop();
    }
  });
});
