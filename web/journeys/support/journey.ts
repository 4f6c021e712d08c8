import { afterAll, beforeEach, describe, inject } from "vitest";
import { openSession, type BrowserSession } from "./browser-session";
import { enginesUnderTest, type Engine } from "./engines";
import { SitePage } from "./site-page";

/**
 * Declares journeys once for every engine under test. Each engine's group
 * shares one browser; every journey starts on empty storage.
 */
export function journeys(title: string, define: (page: () => SitePage, engine: Engine) => void) {
  describe.each(enginesUnderTest())(`%s: ${title}`, (engine) => {
    // Opened by the first journey, not in a beforeAll: a browser that fails
    // to start then fails each journey, where a beforeAll would only skip them.
    let session: Promise<BrowserSession> | undefined;
    let page: SitePage | undefined;
    beforeEach(async () => {
      session ??= openSession(engine);
      page = new SitePage((await session).driver, inject("siteUrl"));
      await page.forgetEverything();
    });
    afterAll(async () => {
      await (await session?.catch(() => undefined))?.quit();
    });
    define(() => {
      if (!page) throw new Error(`no ${engine} session`);
      return page;
    }, engine);
  });
}
