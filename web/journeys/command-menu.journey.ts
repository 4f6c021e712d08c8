import { Key } from "selenium-webdriver";
import { it, vi } from "vitest";
import { journeys } from "./support/journey";
import { TOOL_CASES } from "./support/tool-cases";
import { expectToolShown } from "./support/tool-steps";

journeys("command menu", (page) => {
  it.each(TOOL_CASES)("Ctrl+K, $searched and Enter open $label", async (tool) => {
    await page().open("/");
    await page().press(Key.CONTROL, "k");
    const menu = await page().byRole("dialog", { name: "Command menu" });
    await page().type(tool.searched);
    // Enter runs the option the filter has put first and selected.
    await vi.waitFor(
      async () => {
        const [option] = await page().allByRole("option", { name: tool.label, within: menu });
        if ((await option?.getAttribute("aria-selected")) !== "true")
          throw new Error(`${tool.label} is not the selected option after typing ${tool.searched}`);
      },
      { timeout: 10_000, interval: 100 },
    );
    await page().press(Key.ENTER);
    await expectToolShown(page(), tool);
    await page().goneByRole("dialog", { name: "Command menu" });
  });
});
