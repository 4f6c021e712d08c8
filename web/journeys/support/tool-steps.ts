import { Key, type WebElement } from "selenium-webdriver";
import { expect } from "vitest";
import type { SitePage } from "./site-page";
import type { SettingChange, Target, ToolCase } from "./tool-cases";

export function find(page: SitePage, target: Target, within?: WebElement): Promise<WebElement> {
  return "hook" in target
    ? page.byHook(target.hook, within)
    : page.byRole(target.role, { name: target.name, within });
}

/** The text of the tool's figure, as the page shows it now. */
export async function figureText(page: SitePage, tool: ToolCase): Promise<string> {
  return (await find(page, tool.figure)).getText();
}

/**
 * Waits until the tab shows `tool`: its address, its heading and its figure.
 * A tab that stays elsewhere fails with what it shows and the page's errors.
 */
export async function expectToolShown(page: SitePage, tool: ToolCase) {
  try {
    await page.byRole("heading", { level: 1, name: tool.label });
    await find(page, tool.figure);
  } catch (error) {
    const [heading] = await page.allByRole("heading", { level: 1 });
    const shown = heading ? `"${await heading.getText()}"` : "no heading";
    throw new Error(
      `${tool.label} did not open: the tab shows ${await page.address()} with ${shown}; ` +
        `page errors: ${JSON.stringify(await page.pageErrors())}`,
      { cause: error },
    );
  }
  expect(await page.address()).toBe(tool.href);
  expect(await page.pageErrors()).toEqual([]);
}

/** Makes `change` through the page's own controls, and closes the dialog it opened. */
export async function makeChange(page: SitePage, change: SettingChange) {
  let within: WebElement | undefined;
  if (change.dialog) {
    await (await page.byRole("button", { name: "Settings" })).click();
    within = await page.byRole("dialog", { name: change.dialog.name });
    await (await page.byRole("tab", { name: change.dialog.tab, within })).click();
  }
  const { control } = change;
  const element = await page.byRole(control.role, { name: control.name, within });
  if (control.role === "spinbutton") {
    await page.retype(element, control.typed);
    await page.press(Key.ENTER);
  } else {
    await element.click();
  }
  if (change.dialog) {
    await page.press(Key.ESCAPE);
    await page.goneByRole("dialog", { name: change.dialog.name });
  }
}
