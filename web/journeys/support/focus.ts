import { Key, WebElement } from "selenium-webdriver";
import type { SitePage } from "./site-page";

/** The element that has the keyboard focus now. */
export function focused(page: SitePage): Promise<WebElement> {
  return page.driver.switchTo().activeElement();
}

export async function hasFocus(page: SitePage, element: WebElement): Promise<boolean> {
  return WebElement.equals(await focused(page), element);
}

/** Whether the focus is on `container` or inside it. */
export function focusIsWithin(page: SitePage, container: WebElement): Promise<boolean> {
  return page.driver.executeScript(
    (element: Element) => element.contains(document.activeElement),
    container,
  );
}

/**
 * Presses Tab until `element` has the focus, as a keyboard user reaches it;
 * fails when it is not among the next `limit` stops.
 */
export async function tabTo(page: SitePage, element: WebElement, limit = 40): Promise<void> {
  for (let stop = 0; stop < limit; stop++) {
    if (await hasFocus(page, element)) return;
    await page.press(Key.TAB);
  }
  if (await hasFocus(page, element)) return;
  throw new Error(`Tab never reached ${await element.getAccessibleName()} in ${limit} stops`);
}
