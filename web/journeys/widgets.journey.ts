import { Key, Origin, type WebElement } from "selenium-webdriver";
import { expect, it } from "vitest";
import { focused, focusIsWithin, hasFocus, tabTo } from "./support/focus";
import { journeys } from "./support/journey";
import { animationsSettled, hover, textOf } from "./support/pointer";
import type { SitePage } from "./support/site-page";

/** Opens the page's settings dialog with the header's button; the dialog and the button. */
async function openSettings(page: SitePage, name: string) {
  const opener = await page.byRole("button", { name: "Settings" });
  await opener.click();
  const dialog = await page.byRole("dialog", { name });
  // What fades in is not yet shown to a driver reading its text.
  await animationsSettled(page);
  return { dialog, opener };
}

async function openTab(page: SitePage, dialog: WebElement, name: string) {
  const tab = await page.byRole("tab", { name, within: dialog });
  await tab.click();
  await animationsSettled(page);
  return tab;
}

/**
 * The texts of the tooltips shown now. WebKit names no tooltip after its
 * text, so they are read rather than looked up by name.
 */
async function tooltipTexts(page: SitePage): Promise<string[]> {
  const texts: string[] = [];
  for (const tooltip of await page.allByRole("tooltip")) texts.push(await textOf(page, tooltip));
  return texts;
}

const valueOf = async (slider: WebElement) => Number(await slider.getAttribute("aria-valuenow"));

/**
 * The option a searchable list's box names as highlighted: it must exist, be
 * an option, be the one the list shows highlighted, and carry its text.
 */
async function highlightedOption(page: SitePage, box: WebElement): Promise<string> {
  const id = (await box.getAttribute("aria-activedescendant")) ?? "";
  expect(id, "the box names no highlighted option").not.toBe("");
  const named = await page.driver.findElements({ id });
  expect(named, `aria-activedescendant="${id}" names no element`).toHaveLength(1);
  expect(await named[0].getAriaRole()).toBe("option");
  expect(await named[0].getAttribute("aria-selected")).toBe("true");
  const shown = await page.byHook('[data-selected="true"]');
  expect(await shown.getAttribute("id")).toBe(id);
  return textOf(page, named[0]);
}

/** Types into a searchable list's box, then walks it by arrows, checking what the box names each time. */
async function expectListFollowsKeys(page: SitePage, box: WebElement, typed: string) {
  await page.type(typed);
  const first = await highlightedOption(page, box);
  await page.press(Key.ARROW_DOWN);
  const second = await highlightedOption(page, box);
  expect(second).not.toBe(first);
  await page.press(Key.ARROW_UP);
  expect(await highlightedOption(page, box)).toBe(first);
  return first;
}

journeys("widgets by keyboard and pointer", (page) => {
  it("a level slider shows its thumb, is a Tab stop and moves by arrows, Page Up/Down, Home/End and by pointer", async () => {
    await page().open("/woodcutting/logs-to-level");
    const { dialog } = await openSettings(page(), "Woodcutting settings");
    const box = await page().byRole("spinbutton", { name: "Current level", within: dialog });
    const slider = await page().byRole("slider", { name: "Current level", within: dialog });
    const thumb = await slider.getRect();
    expect(thumb.width).toBeGreaterThan(0);
    expect(thumb.height).toBeGreaterThan(0);
    expect(await slider.getAttribute("aria-valuemin")).toBe("1");
    expect(await slider.getAttribute("aria-valuemax")).toBe("99");
    const start = await valueOf(slider);
    expect(start).toBe(Number(await box.getAttribute("value")));

    await box.click();
    await page().press(Key.TAB);
    expect(await hasFocus(page(), slider)).toBe(true);
    const steps: [string, (value: number) => number][] = [
      [Key.ARROW_RIGHT, (value) => value + 1],
      [Key.ARROW_LEFT, (value) => value - 1],
      [Key.PAGE_UP, (value) => value + 10],
      [Key.PAGE_DOWN, (value) => value - 10],
      [Key.HOME, () => 1],
      [Key.END, () => 99],
    ];
    let expected = start;
    for (const [key, next] of steps) {
      expected = next(expected);
      await page().press(key);
      await expect.poll(() => valueOf(slider)).toBe(expected);
    }
    // The box shows what the slider set.
    await expect.poll(async () => Number(await box.getAttribute("value"))).toBe(99);

    // Dragged from the end of the track towards its start.
    await page()
      .driver.actions()
      .move({ origin: slider })
      .press()
      .move({ origin: slider, x: -Math.round(thumb.width * 8), y: 0 })
      .release()
      .perform();
    await expect.poll(() => valueOf(slider)).toBeLessThan(99);
    await expect
      .poll(async () => Number(await box.getAttribute("value")))
      .toBe(await valueOf(slider));
  });

  it("a tooltip opens on hover and on focus, and Escape closes it", async () => {
    await page().open("/");
    const toggle = await page().byRole("button", { name: "Toggle dark mode" });
    await hover(page(), toggle);
    await expect.poll(() => tooltipTexts(page())).toEqual(["Toggle dark mode (D)"]);
    await page().press(Key.ESCAPE);
    await page().goneByRole("tooltip");
    await page().driver.actions().move({ origin: Origin.VIEWPORT, x: 600, y: 500 }).perform();

    const menuButton = await page().byRole("button", { name: "Open command menu" });
    await tabTo(page(), menuButton);
    await expect.poll(() => tooltipTexts(page())).toEqual(["Command menu (Ctrl+K)"]);
    await page().press(Key.TAB);
    expect(await hasFocus(page(), toggle)).toBe(true);
    await expect.poll(() => tooltipTexts(page())).toEqual(["Toggle dark mode (D)"]);
    await page().press(Key.ESCAPE);
    await page().goneByRole("tooltip");
    // Escape closed the tooltip only: the focus stays, and the theme too.
    expect(await hasFocus(page(), toggle)).toBe(true);
  });

  it("a Giants' Foundry Hours cell is a Tab stop whose tooltip opens on focus", async () => {
    await page().open("/smithing/giants-foundry");
    const table = await page().byRole("table");
    const hours = await page().byHook('span[data-state="closed"]', table);
    await tabTo(page(), hours, 80);
    // Reaching the cell may scroll the page, and a tooltip closes when its
    // trigger scrolls; stepping back and forth again focuses it in place.
    await animationsSettled(page());
    await page().press(Key.SHIFT, Key.TAB);
    await page().press(Key.TAB);
    expect(await hasFocus(page(), hours)).toBe(true);
    await expect.poll(async () => (await tooltipTexts(page())).join("")).not.toBe("");
    await page().press(Key.ESCAPE);
    await page().goneByRole("tooltip");
  });

  it("the command menu's box names the highlighted option as it is typed into and walked", async () => {
    await page().open("/");
    await page().press(Key.CONTROL, "k");
    await page().byRole("dialog", { name: "Command menu" });
    const box = await focused(page());
    expect(await box.getAriaRole()).toBe("combobox");
    const chosen = await expectListFollowsKeys(page(), box, "lo");
    await page().press(Key.ENTER);
    await page().byRole("heading", { level: 1, name: chosen });
  });

  it("the monster search names the highlighted monster as it is typed into and walked, and picks it", async () => {
    await page().open("/herblore/monster-xp");
    const picker = await page().byRole("combobox", { name: /monster/i });
    await picker.click();
    const box = await page().byRole("combobox", { name: "Search monsters" });
    expect(await hasFocus(page(), box)).toBe(true);
    const unpicked = await textOf(page(), picker);
    const chosen = await expectListFollowsKeys(page(), box, "aber");
    await page().press(Key.ENTER);
    await page().goneByRole("combobox", { name: "Search monsters" });
    await expect.poll(() => textOf(page(), picker)).not.toBe(unpicked);
    // The option also shows the monster's combat level.
    expect(chosen).toContain(await textOf(page(), picker));
  });

  it("a switch turns by pointer and by Space", async () => {
    await page().open("/fletching/vale-totems");
    const { dialog } = await openSettings(page(), "Fletching settings");
    await openTab(page(), dialog, "Vale Totems");
    const knife = await page().byRole("switch", { name: /^Fletching knife/, within: dialog });
    const before = await knife.getAttribute("aria-checked");
    await knife.click();
    await expect.poll(() => knife.getAttribute("aria-checked")).not.toBe(before);
    expect(await hasFocus(page(), knife)).toBe(true);
    await page().press(Key.SPACE);
    await expect.poll(() => knife.getAttribute("aria-checked")).toBe(before);
  });

  it("a select opens and chooses by keyboard and by pointer, inside its dialog", async () => {
    await page().open("/woodcutting/logs-to-level");
    const { dialog } = await openSettings(page(), "Woodcutting settings");
    const tab = await openTab(page(), dialog, "Axe & modifiers");
    const axe = await page().byRole("combobox", { name: "Axe", within: dialog });
    const first = await textOf(page(), axe);
    const focusedText = async () => textOf(page(), await focused(page()));

    await tabTo(page(), axe);
    await page().press(Key.ENTER);
    await page().byRole("listbox");
    await expect.poll(focusedText).toBe(first);
    // The axes after the chosen one need higher levels and cannot be chosen.
    await page().press(Key.ARROW_UP);
    await expect.poll(focusedText).not.toBe(first);
    const second = await focusedText();
    await page().press(Key.ENTER);
    await page().goneByRole("listbox");
    await expect.poll(() => textOf(page(), axe)).toBe(second);
    expect(await hasFocus(page(), axe)).toBe(true);

    await axe.click();
    const listbox = await page().byRole("listbox");
    await animationsSettled(page());
    const options = await page().allByRole("option", { within: listbox });
    let other: WebElement | undefined;
    for (const option of options) if ((await textOf(page(), option)) !== second) other ??= option;
    const otherName = await textOf(page(), other!);
    await other!.click();
    await page().goneByRole("listbox");
    await expect.poll(() => textOf(page(), axe)).toBe(otherName);
    expect(await tab.getAttribute("aria-selected")).toBe("true");
    await page().byRole("dialog", { name: "Woodcutting settings" });
  });

  it("tabs move and select by arrows, Home and End", async () => {
    await page().open("/smithing/giants-foundry");
    const { dialog } = await openSettings(page(), "Smithing settings");
    const names = ["Levels & target", "Foundry", "Foundry unlocks", "Blast Furnace"];
    await openTab(page(), dialog, names[0]);
    const expectSelected = async (name: string) => {
      const tab = await page().byRole("tab", { name, within: dialog });
      await expect.poll(() => tab.getAttribute("aria-selected")).toBe("true");
      expect(await hasFocus(page(), tab)).toBe(true);
    };
    const moves: [string, string][] = [
      [Key.ARROW_RIGHT, names[1]],
      [Key.ARROW_RIGHT, names[2]],
      [Key.END, names[3]],
      [Key.ARROW_RIGHT, names[0]],
      [Key.ARROW_LEFT, names[3]],
      [Key.HOME, names[0]],
    ];
    for (const [key, name] of moves) {
      await page().press(key);
      await expectSelected(name);
    }
  });

  it("a dialog opened by keyboard keeps the focus inside, closes on Escape and gives it back", async () => {
    await page().open("/woodcutting/logs-to-level");
    const opener = await page().byRole("button", { name: "Settings" });
    await tabTo(page(), opener);
    await page().press(Key.ENTER);
    const dialog = await page().byRole("dialog", { name: "Woodcutting settings" });
    expect(await focusIsWithin(page(), dialog)).toBe(true);
    for (let stop = 0; stop < 25; stop++) {
      await page().press(
        stop % 5 === 4 ? Key.SHIFT : Key.TAB,
        ...(stop % 5 === 4 ? [Key.TAB] : []),
      );
      expect(await focusIsWithin(page(), dialog), `Tab stop ${stop + 1} left the dialog`).toBe(
        true,
      );
    }
    await page().press(Key.ESCAPE);
    await page().goneByRole("dialog", { name: "Woodcutting settings" });
    await expect.poll(() => hasFocus(page(), opener)).toBe(true);
  });

  it("a dialog opened by pointer closes with its close button and gives the focus back", async () => {
    await page().open("/herblore/bank-xp");
    const { dialog, opener } = await openSettings(page(), "Herblore settings");
    const close = await page().byRole("button", { name: "Close", within: dialog });
    const size = await close.getRect();
    expect(Math.min(size.width, size.height)).toBeGreaterThanOrEqual(24);
    await close.click();
    await page().goneByRole("dialog", { name: "Herblore settings" });
    await expect.poll(() => hasFocus(page(), opener)).toBe(true);
  });

  it("a toast's Undo is reached by keyboard while the dialog it came from stays open", async () => {
    const bank = "207\tGrimy ranarr weed\t87\n3051\tGrimy snapdragon\t40";
    await page().open("/");
    await page().store({ "hc:paste": JSON.stringify(bank) });
    await page().open("/herblore/bank-xp");
    const opener = await page().byRole("button", { name: "Settings" });
    await tabTo(page(), opener);
    await page().press(Key.ENTER);
    const dialog = await page().byRole("dialog", { name: "Herblore settings" });
    const box = await page().byRole("textbox", { name: "Bank export", within: dialog });
    await expect.poll(() => box.getAttribute("value")).toBe(bank);
    await tabTo(page(), await page().byRole("button", { name: "Clear", within: dialog }));
    await page().press(Key.ENTER);
    await expect.poll(() => box.getAttribute("value")).toBe("");

    const notifications = await page().byRole("region", { name: "Notifications" });
    const undo = await page().byRole("button", { name: "Undo", within: notifications });
    await tabTo(page(), undo);
    expect(await focusIsWithin(page(), dialog)).toBe(true);
    await page().press(Key.ENTER);
    await expect.poll(() => box.getAttribute("value")).toBe(bank);
    await page().byRole("dialog", { name: "Herblore settings" });
  });
});
