import type { WebDriver } from "selenium-webdriver";

const KEY = "quillmere-journey:page-errors";

/**
 * Records the page's console errors and uncaught errors in session storage,
 * where they outlive a reload: the router answers a route module that fails
 * to load by logging and reloading the page. WebKit's driver offers no
 * console log, so both engines are watched this way.
 */
export async function watchPageErrors(driver: WebDriver): Promise<void> {
  await driver.executeScript((key: string) => {
    const watched = window as unknown as { pageErrorsWatched?: boolean };
    if (watched.pageErrorsWatched) return;
    watched.pageErrorsWatched = true;
    const keep = (text: string) => {
      const kept = JSON.parse(sessionStorage.getItem(key) ?? "[]") as string[];
      sessionStorage.setItem(key, JSON.stringify([...kept, text]));
    };
    const consoleError = console.error.bind(console);
    console.error = (...args: unknown[]) => {
      keep(args.map(String).join(" "));
      consoleError(...args);
    };
    window.addEventListener("error", (event) => keep(String(event.error ?? event.message)));
    window.addEventListener("unhandledrejection", (event) => keep(String(event.reason)));
  }, KEY);
}

/** What the watched pages of this tab have reported so far. */
export async function pageErrors(driver: WebDriver): Promise<string[]> {
  return driver.executeScript(
    (key: string) => JSON.parse(sessionStorage.getItem(key) ?? "[]") as string[],
    KEY,
  );
}
