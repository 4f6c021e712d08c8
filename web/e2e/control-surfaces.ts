import type { Page } from "@playwright/test";
import { PRERENDERED_PATHS } from "../src/app/prerendered-paths";
import { animationsSettled, expect, open } from "./fixtures";

/** Everything a pointer or the keyboard can act on, before visibility is checked. */
export const CONTROLS = [
  "a[href]",
  "button",
  "input:not([type=hidden])",
  "select",
  "textarea",
  "summary",
  "[tabindex]",
  '[role="button"]',
  '[role="link"]',
  '[role="switch"]',
  '[role="tab"]',
  '[role="slider"]',
  '[role="combobox"]',
  '[role="option"]',
].join(", ");

/** Where the controls of one view live: the page, or the dialog or sheet open over it. */
export interface Surface {
  name: string;
  root: string;
}

const PAGES = PRERENDERED_PATHS.filter((path) => path !== "/404");

const OPEN_DIALOG = '[role="dialog"][data-state="open"]';
const TOAST_AREA = 'section[aria-label="Notifications"]';

/**
 * Settings in which the tool pages show their fuller state: a bank, a chosen
 * monster, picked and locked rows.
 */
export async function seedToolSettings(page: Page) {
  await page.addInitScript(() => {
    window.localStorage.setItem("hc:monsterId", "2");
    window.localStorage.setItem(
      "hc:paste",
      JSON.stringify(
        "207\tGrimy ranarr weed\t87\n3051\tGrimy snapdragon\t40\n30007\tAga paste\t9276",
      ),
    );
    window.localStorage.setItem("gf:v1:target", "50");
    window.localStorage.setItem("gf:v1:selections", '{"1":"bronze-iron-9-19","30":"steel-pure"}');
    window.localStorage.setItem("bf:v1:bar", '"gold"');
  });
}

/**
 * Brings up every surface in turn (each page; each tab of its settings
 * dialog; a toast over a dialog and on a page; the command menu; the
 * navigation sheet on a narrow screen) and hands it to `visitSettled` while
 * it is showing, once its animations have run.
 */
export async function visitSurfaces(page: Page, visitSettled: (surface: Surface) => Promise<void>) {
  // A colour or an opacity in its transition would be judged half-way.
  const visit = async (surface: Surface) => {
    await animationsSettled(page);
    await visitSettled(surface);
  };
  await page.setViewportSize({ width: 1280, height: 900 });
  for (const path of PAGES) {
    await open(page, path);
    await page.mouse.move(0, 0);
    await visit({ name: path, root: "body" });
    const settings = page.getByRole("button", { name: "Settings", exact: true });
    if ((await settings.count()) === 0) continue;
    await settings.click();
    const dialog = page.locator(OPEN_DIALOG);
    await expect(dialog).toBeVisible();
    const tabs = dialog.getByRole("tab");
    for (let i = 0; i < (await tabs.count()); i++) {
      const tab = tabs.nth(i);
      await tab.click();
      await expect(tab).toHaveAttribute("aria-selected", "true");
      await page.mouse.move(0, 0);
      await visit({ name: `${path} settings, ${await tab.innerText()}`, root: OPEN_DIALOG });
    }
    await page.keyboard.press("Escape");
    await expect(dialog).toHaveCount(0);
  }

  // A toast with an action: over the dialog it was raised from, then on the page.
  await open(page, "/herblore/bank-xp");
  await page.getByRole("button", { name: "Settings", exact: true }).click();
  await page.locator(OPEN_DIALOG).getByRole("button", { name: "Clear" }).click();
  await expect(page.locator(TOAST_AREA).getByRole("button", { name: "Undo" })).toBeVisible();
  await visit({ name: "a toast over the settings dialog", root: TOAST_AREA });
  await page.keyboard.press("Escape");
  await expect(page.locator(OPEN_DIALOG)).toHaveCount(0);
  await visit({ name: "a toast on the page", root: TOAST_AREA });

  await page.keyboard.press("Control+k");
  await expect(page.getByRole("dialog", { name: "Command menu" })).toBeVisible();
  await visit({ name: "command menu", root: OPEN_DIALOG });
  await page.keyboard.press("Escape");

  await page.setViewportSize({ width: 390, height: 800 });
  await open(page, "/");
  await visit({ name: "/ on a narrow screen", root: "body" });
  await page.getByRole("button", { name: "Open menu" }).click();
  await expect(page.getByRole("dialog", { name: "Navigation" })).toBeVisible();
  await page.mouse.move(0, 0);
  await visit({ name: "navigation sheet", root: OPEN_DIALOG });
}
