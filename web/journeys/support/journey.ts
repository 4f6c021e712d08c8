import { afterAll, beforeAll, beforeEach, describe, inject } from "vitest";
import { openSession, type BrowserSession } from "./browser-session";
import { enginesUnderTest, type Engine } from "./engines";
import { SitePage } from "./site-page";

/**
 * Declares journeys once for every engine under test. Each engine's group
 * shares one browser; every journey starts on empty storage.
 */
export function journeys(title: string, define: (page: () => SitePage, engine: Engine) => void) {
  describe.each(enginesUnderTest())(`%s: ${title}`, (engine) => {
    let session: BrowserSession | undefined;
    let page: SitePage | undefined;
    beforeAll(async () => {
      session = await openSession(engine);
      page = new SitePage(session.driver, inject("siteUrl"));
    });
    afterAll(async () => {
      await session?.quit();
    });
    beforeEach(async () => {
      await page!.forgetEverything();
    });
    define(() => {
      if (!page) throw new Error(`the ${engine} session did not start`);
      return page;
    }, engine);
  });
}
