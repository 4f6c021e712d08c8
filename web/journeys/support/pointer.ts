import type { WebElement } from "selenium-webdriver";
import type { SitePage } from "./site-page";

/**
 * Rests the pointer on `element` the way a mouse arrives: WebKit's driver
 * moves it there in one jump, which enters the element without moving over
 * it (one action chain is one jump too), and widgets that open on pointer
 * movement (tooltips) wait for a move.
 */
export async function hover(page: SitePage, element: WebElement): Promise<void> {
  await page.driver
    .actions()
    .move({ origin: element })
    .move({ origin: element, x: 1, y: 1 })
    .perform();
}

/** Waits until no animation that ends (a dialog fading in) is still running. */
export async function animationsSettled(page: SitePage): Promise<void> {
  await page.driver.executeAsyncScript((done: () => void) => {
    void Promise.all(
      document
        .getAnimations()
        .filter((animation) => animation.effect?.getComputedTiming().endTime !== Infinity)
        .map((animation) => animation.finished.catch(() => undefined)),
    ).then(() => done());
  });
}

/**
 * The text an element holds, spaces collapsed. WebKit's driver reads no text
 * from some visible controls inside a dialog (a select's button), so this
 * asks the page.
 */
export async function textOf(page: SitePage, element: WebElement): Promise<string> {
  const text: string = await page.driver.executeScript(
    (shown: Element) => shown.textContent ?? "",
    element,
  );
  return text.replace(/\s+/g, " ").trim();
}
