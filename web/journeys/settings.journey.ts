import { expect, it, vi } from "vitest";
import { journeys } from "./support/journey";
import { TOOL_CASES } from "./support/tool-cases";
import { expectToolShown, figureText, makeChange } from "./support/tool-steps";

journeys("settings", (page) => {
  it.each(TOOL_CASES)(
    "a change on $label moves its figure, and a reload keeps it",
    async (tool) => {
      await page().open(tool.href);
      await expectToolShown(page(), tool);
      const before = await figureText(page(), tool);
      await makeChange(page(), tool.change);
      const after = await vi.waitFor(
        async () => {
          const now = await figureText(page(), tool);
          if (now === before) throw new Error(`the figure still reads ${JSON.stringify(before)}`);
          return now;
        },
        { timeout: 10_000, interval: 100 },
      );

      await page().reload();
      await expectToolShown(page(), tool);
      await expect.poll(() => figureText(page(), tool), { timeout: 10_000 }).toBe(after);
    },
  );
});
