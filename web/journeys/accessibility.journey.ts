import { Key } from "selenium-webdriver";
import { expect, it } from "vitest";
import { runAxe } from "./support/axe";
import { journeys } from "./support/journey";
import { animationsSettled } from "./support/pointer";
import type { SitePage } from "./support/site-page";

const THEMES = ["dark", "light"] as const;

// Each skill's settings dialog with every tab it has, from one of its pages.
const DIALOGS = [
  {
    path: "/herblore/bank-xp",
    name: "Herblore settings",
    tabs: ["Bank export", "Levels & farming", "Potions"],
  },
  {
    path: "/smithing/giants-foundry",
    name: "Smithing settings",
    tabs: ["Levels & target", "Foundry", "Foundry unlocks", "Blast Furnace"],
  },
  {
    path: "/fletching/vale-totems",
    name: "Fletching settings",
    tabs: ["Levels & target", "Vale Totems"],
  },
  {
    path: "/woodcutting/logs-to-level",
    name: "Woodcutting settings",
    tabs: ["Levels & target", "Axe & modifiers"],
  },
];

async function expectNoViolations(page: SitePage, what: string) {
  // A colour still in its transition would be judged half-way.
  await animationsSettled(page);
  const { violations } = await runAxe(page.driver);
  expect(violations.map((v) => `${what}: ${v.id} ${v.targets[0]}`)).toEqual([]);
}

async function openInTheme(page: SitePage, theme: string, path: string) {
  await page.open("/");
  await page.store({ theme });
  await page.open(path);
}

journeys("accessibility", (page) => {
  it("axe-core finds no violation on the home page", async () => {
    await page().open("/");
    await page().byRole("heading", { level: 1, name: "Quillmere" });
    const { violations, passed } = await runAxe(page().driver);
    expect(violations).toEqual([]);
    // The run looked at the page: these rules have something to check on it.
    expect(passed).toEqual(
      expect.arrayContaining(["document-title", "html-has-lang", "landmark-one-main"]),
    );
  });

  it("the Monster XP ranking is a list, as its markers are not drawn", async () => {
    await page().open("/herblore/monster-xp");
    const ranking = await page().byRole("list", { name: "Farmable monsters by XP per kill" });
    expect(await ranking.getAriaRole()).toBe("list");
  });

  it.each(THEMES)("in the %s theme, every tab of every settings dialog", async (theme) => {
    for (const { path, name, tabs } of DIALOGS) {
      await openInTheme(page(), theme, path);
      await (await page().byRole("button", { name: "Settings" })).click();
      const dialog = await page().byRole("dialog", { name });
      for (const tab of tabs) {
        await (await page().byRole("tab", { name: tab, within: dialog })).click();
        await expectNoViolations(page(), `${theme} ${name}, ${tab}`);
      }
    }
  });

  it.each(THEMES)("in the %s theme, the searchable lists once typed into", async (theme) => {
    await openInTheme(page(), theme, "/");
    await page().press(Key.CONTROL, "k");
    await page().byRole("dialog", { name: "Command menu" });
    await page().type("lo");
    await page().byHook('[data-selected="true"]');
    await expectNoViolations(page(), `${theme} command menu, typed`);
    await page().press(Key.ARROW_DOWN);
    await expectNoViolations(page(), `${theme} command menu, walked`);

    await openInTheme(page(), theme, "/herblore/monster-xp");
    await (await page().byRole("combobox", { name: /monster/i })).click();
    await page().byRole("combobox", { name: "Search monsters" });
    await page().type("aber");
    await page().byHook('[data-selected="true"]');
    await expectNoViolations(page(), `${theme} monster search, typed`);
    await page().press(Key.ARROW_DOWN);
    await expectNoViolations(page(), `${theme} monster search, walked`);
  });
});
