import { Key, type WebDriver, type WebElement } from "selenium-webdriver";
import { vi } from "vitest";
import { pageErrors, watchPageErrors } from "./page-errors";
import { candidatesFor, isRole, type Role } from "./roles";

export interface RoleQuery {
  /** The accessible name: the whole of it (spaces collapsed), or a pattern. */
  name?: string | RegExp;
  level?: number;
  within?: WebElement;
}

// Generous: the lane runs two browsers at once on small machines.
const WAIT = { timeout: 10_000, interval: 100 };
// A data-* attribute, with an optional tag before it; never a styling class.
const HOOK = /^[a-z]*\[data-[a-z-]+(="[^"]*")?\]$/;

const collapse = (text: string) => text.replace(/\s+/g, " ").trim();
const nameMatches = (name: string, wanted: string | RegExp) =>
  typeof wanted === "string" ? collapse(name) === wanted : wanted.test(collapse(name));

/** One tab of a browser on the site under test: where it is, and what it shows. */
export class SitePage {
  constructor(
    readonly driver: WebDriver,
    readonly siteUrl: string,
  ) {}

  /** Opens `address` (a path and query) and waits until the page is hydrated. */
  async open(address: string) {
    await this.driver.get(this.siteUrl + address);
    await this.hydrated();
  }

  async reload() {
    await this.driver.navigate().refresh();
    await this.hydrated();
  }

  /** The path and query the tab shows. */
  async address(): Promise<string> {
    const url = new URL(await this.driver.getCurrentUrl());
    return url.pathname + url.search;
  }

  /** Empties the site's storage, on a file of the site that runs none of its scripts. */
  async forgetEverything() {
    await this.driver.get(`${this.siteUrl}/robots.txt`);
    await this.driver.executeScript(() => {
      localStorage.clear();
      sessionStorage.clear();
    });
  }

  storage(): Promise<Record<string, string>> {
    return this.driver.executeScript(() => ({ ...localStorage }));
  }

  async store(entries: Record<string, string>) {
    await this.driver.executeScript((pairs: Record<string, string>) => {
      for (const [key, value] of Object.entries(pairs)) localStorage.setItem(key, value);
    }, entries);
  }

  pageErrors(): Promise<string[]> {
    return pageErrors(this.driver);
  }

  /** The visible elements of `role` whose accessible name matches, as the engine computes both. */
  async allByRole(role: Role, query: RoleQuery = {}): Promise<WebElement[]> {
    const visible: WebElement[] = await this.driver.executeScript(
      (selector: string, scope: Element | null) =>
        [...(scope ?? document).querySelectorAll(selector)].filter((element) =>
          typeof element.checkVisibility === "function"
            ? element.checkVisibility({ visibilityProperty: true })
            : element.getClientRects().length > 0,
        ),
      candidatesFor(role, query.level),
      query.within ?? null,
    );
    const found: WebElement[] = [];
    for (const element of visible) {
      if (query.name !== undefined && !nameMatches(await element.getAccessibleName(), query.name))
        continue;
      const computed = await element.getAriaRole();
      const inputType = computed === "textbox" ? await element.getAttribute("type") : null;
      if (isRole(role, computed, inputType)) found.push(element);
    }
    return found;
  }

  /** Waits for the first visible element of `role` named as asked. */
  byRole(role: Role, query: RoleQuery = {}): Promise<WebElement> {
    return vi.waitFor(async () => {
      const [first] = await this.allByRole(role, query);
      if (!first) throw new Error(`no visible ${role}${describeName(query)}`);
      return first;
    }, WAIT);
  }

  /** Waits until no visible element of `role` is named as asked. */
  async goneByRole(role: Role, query: RoleQuery = {}) {
    await vi.waitFor(async () => {
      if ((await this.allByRole(role, query)).length > 0)
        throw new Error(`a ${role}${describeName(query)} is still visible`);
    }, WAIT);
  }

  /** Waits for the first visible element that carries the data-* attribute `hook`. */
  byHook(hook: string, within?: WebElement): Promise<WebElement> {
    if (!HOOK.test(hook)) throw new Error(`${hook} is not a data-* hook`);
    return vi.waitFor(async () => {
      const scope = within ?? this.driver;
      for (const element of await scope.findElements({ css: hook }))
        if (await element.isDisplayed()) return element;
      throw new Error(`no visible ${hook}`);
    }, WAIT);
  }

  /** Presses keys together, as a chord: `press(Key.CONTROL, "k")`. */
  async press(...keys: string[]) {
    let actions = this.driver.actions();
    for (const key of keys) actions = actions.keyDown(key);
    for (const key of [...keys].reverse()) actions = actions.keyUp(key);
    await actions.perform();
  }

  /** Types into whatever has the focus. */
  async type(text: string) {
    await this.driver.actions().sendKeys(text).perform();
  }

  /** Replaces what a text or number box holds, by keys as a person would. */
  async retype(box: WebElement, text: string) {
    await box.click();
    await this.press(Key.CONTROL, "a");
    await this.type(text);
  }

  private async hydrated() {
    // The router takes over scroll restoration in an effect: by then the page
    // is hydrated and its handlers are in place.
    await this.driver.wait(
      () => this.driver.executeScript(() => history.scrollRestoration === "manual"),
      WAIT.timeout,
      `${this.siteUrl} never hydrated`,
    );
    await watchPageErrors(this.driver);
  }
}

function describeName({ name, level }: RoleQuery) {
  const levelText = level === undefined ? "" : ` of level ${level}`;
  return name === undefined ? levelText : `${levelText} named ${String(name)}`;
}
