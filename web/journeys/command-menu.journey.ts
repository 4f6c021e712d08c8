import { Key, type WebElement } from "selenium-webdriver";
import { expect, it, vi } from "vitest";
import { focused, hasFocus, tabTo } from "./support/focus";
import { journeys } from "./support/journey";
import type { SitePage } from "./support/site-page";
import { TOOL_CASES } from "./support/tool-cases";
import { expectToolShown } from "./support/tool-steps";

async function optionNames(page: SitePage, menu: WebElement): Promise<string[]> {
  const options = await page.allByRole("option", { within: menu });
  return Promise.all(options.map((option) => option.getAccessibleName()));
}

// Where the focus is before the menu opens, and how the menu is opened from there.
const OPENED_FROM = [
  {
    from: "the menu's own button, by keyboard",
    focus: async (page: SitePage) => {
      const button = await page.byRole("button", { name: "Open command menu" });
      await tabTo(page, button);
      return button;
    },
    open: (page: SitePage) => page.press(Key.ENTER),
  },
  {
    from: "a button of the page, with Ctrl+K",
    focus: async (page: SitePage) => {
      const button = await page.byRole("button", { name: "Settings" });
      await tabTo(page, button);
      return button;
    },
    open: (page: SitePage) => page.press(Key.CONTROL, "k"),
  },
  {
    from: "the page body, with Ctrl+K",
    focus: async (page: SitePage) => {
      await page.driver.executeScript(() => (document.activeElement as HTMLElement | null)?.blur());
      return page.driver.findElement({ css: "body" });
    },
    open: (page: SitePage) => page.press(Key.CONTROL, "k"),
  },
];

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

  it.each(OPENED_FROM)("Escape gives the focus back to $from", async ({ focus, open }) => {
    await page().open("/woodcutting/gather-time");
    const before = await focus(page());
    await open(page());
    const menu = await page().byRole("dialog", { name: "Command menu" });
    await page().type("gath");
    await vi.waitFor(async () => expect((await optionNames(page(), menu))[0]).toBe("Gather Time"));
    await page().press(Key.ESCAPE);
    await page().goneByRole("dialog", { name: "Command menu" });
    await vi.waitFor(async () => {
      if (!(await hasFocus(page(), before)))
        throw new Error(`the focus is on ${await (await focused(page())).getTagName()}`);
    });
  });

  it.each([
    { searched: "herblore", first: ["Bank XP", "Monster XP"] },
    { searched: "axe", first: ["Logs to Level", "Gather Time"] },
    { searched: "theme", first: ["Light mode", "Dark mode"] },
  ])("$searched lists $first first", async ({ searched, first }) => {
    await page().open("/");
    await page().press(Key.CONTROL, "k");
    const menu = await page().byRole("dialog", { name: "Command menu" });
    await page().type(searched);
    await vi.waitFor(async () =>
      expect((await optionNames(page(), menu)).slice(0, first.length)).toEqual(first),
    );
  });
});
