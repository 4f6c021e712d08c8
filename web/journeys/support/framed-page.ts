import type { WebDriver } from "selenium-webdriver";
import { watchPageErrors } from "./page-errors";
import type { SitePage } from "./site-page";

const FRAME = "framed-page";
const WAIT_MS = 10_000;

/**
 * Opens `path` in a frame `width` CSS pixels wide, and drives that frame
 * from then on: MiniBrowser's window cannot be made as narrow as a phone, a
 * frame can, and the page inside lays itself out by the frame's width. The
 * frame sits on a plain file of the site, so it shares the site's storage.
 */
export async function openFramed(page: SitePage, path: string, width: number, height = 800) {
  const { driver } = page;
  await driver.switchTo().defaultContent();
  await driver.get(`${page.siteUrl}/robots.txt`);
  await driver.executeScript(
    (id: string, address: string, wide: number, high: number) => {
      const frame = document.createElement("iframe");
      frame.id = id;
      frame.src = address;
      frame.style.cssText = `display: block; border: 0; width: ${wide}px; height: ${high}px`;
      document.body.style.margin = "0";
      document.body.replaceChildren(frame);
    },
    FRAME,
    path,
    width,
    height,
  );
  await driver.wait(
    () =>
      driver.executeScript(
        (id: string) =>
          (document.getElementById(id) as HTMLIFrameElement).contentWindow?.history
            .scrollRestoration === "manual",
        FRAME,
      ),
    WAIT_MS,
    `${path} never hydrated in its frame`,
  );
  await driver.switchTo().frame(await driver.findElement({ id: FRAME }));
  await watchPageErrors(driver);
}

/** Makes the frame opened by openFramed `width` CSS pixels wide, and goes on driving it. */
export async function resizeFrame(driver: WebDriver, width: number) {
  await driver.switchTo().defaultContent();
  const frame = await driver.findElement({ id: FRAME });
  await driver.executeScript(
    (element: HTMLElement, wide: number) => (element.style.width = `${wide}px`),
    frame,
    width,
  );
  await driver.switchTo().frame(frame);
  const reached: number = await driver.executeScript(() => document.documentElement.clientWidth);
  if (reached !== width) throw new Error(`the framed page is ${reached} px wide, not ${width} px`);
}
