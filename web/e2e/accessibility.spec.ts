import AxeBuilder from "@axe-core/playwright";
import type { Page } from "@playwright/test";
import { animationsSettled, expect, open, test } from "./fixtures";

// The widgets of the frame in their open states, checked with axe; it is
// slow on a busy machine, hence the longer time limit.
test.describe.configure({ timeout: 90_000 });

async function expectNoViolations(page: Page, what: string) {
  // A colour still in its transition (a button just chosen, a pointer just
  // gone) would be judged half-way.
  await animationsSettled(page);
  const results = await new AxeBuilder({ page }).analyze();
  expect(results.violations.map((v) => `${what}: ${v.id} ${v.nodes[0]?.target}`)).toEqual([]);
}

test("the home and download pages have no accessibility violations", async ({ page }) => {
  await open(page, "/");
  await expectNoViolations(page, "home");
  await open(page, "/download");
  await expectNoViolations(page, "download");
});

test("the settings dialog and the command menu have no accessibility violations", async ({
  page,
}) => {
  await open(page, "/woodcutting/gather-time");
  await page.getByRole("button", { name: "Settings" }).click();
  await expect(page.getByRole("dialog")).toBeVisible();
  await expectNoViolations(page, "settings dialog");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+k");
  await expect(page.getByRole("dialog", { name: "Command menu" })).toBeVisible();
  await expectNoViolations(page, "command menu");
});

test("the Your data dialog has no accessibility violations in any of its steps", async ({
  page,
}) => {
  await open(page, "/");
  await page.evaluate(() => {
    window.localStorage.setItem("woodcutting:v1:level", "70");
    window.localStorage.setItem("hc:paste", JSON.stringify("207\tGrimy ranarr weed\t87"));
  });
  await page.getByRole("contentinfo").getByRole("button", { name: "Your data" }).click();
  const dialog = page.getByRole("dialog", { name: "Your data" });
  await expect(dialog).toBeVisible();
  await expectNoViolations(page, "Your data");
  await dialog.getByRole("button", { name: "Clear everything…" }).click();
  await expectNoViolations(page, "Your data, clear everything");
  await dialog.getByRole("button", { name: "Cancel" }).click();
  const chooser = page.waitForEvent("filechooser");
  await dialog.getByRole("button", { name: "Import settings…" }).click();
  await (
    await chooser
  ).setFiles({
    name: "settings.json",
    mimeType: "application/json",
    buffer: Buffer.from(
      JSON.stringify({
        format: "quillmere-settings",
        version: 1,
        entries: { "woodcutting:v1:level": "80", "gf:v1:level": "40", "future:v9:x": "1" },
      }),
    ),
  });
  await expect(dialog.getByRole("heading", { name: "Import settings.json?" })).toBeVisible();
  await expectNoViolations(page, "Your data, import");
  await dialog.getByRole("button", { name: "Cancel" }).click();
  const refused = page.waitForEvent("filechooser");
  await dialog.getByRole("button", { name: "Import settings…" }).click();
  await (
    await refused
  ).setFiles({ name: "bank.txt", mimeType: "text/plain", buffer: Buffer.from("x") });
  await expect(dialog.getByRole("alert")).toBeVisible();
  await expectNoViolations(page, "Your data, refused file");
});

test("the navigation sheet has no accessibility violations", async ({ page }) => {
  await page.setViewportSize({ width: 600, height: 800 });
  await open(page, "/");
  await page.getByRole("button", { name: "Open menu" }).click();
  await expect(page.getByRole("dialog", { name: "Navigation" })).toBeVisible();
  await expectNoViolations(page, "navigation sheet");
});

test("in the light theme the pages, the settings dialog and the command menu have no accessibility violations", async ({
  page,
}) => {
  await page.addInitScript(() => window.localStorage.setItem("theme", "light"));
  await open(page, "/");
  await expect(page.locator("html")).toHaveClass(/\blight\b/);
  await expectNoViolations(page, "light home");
  await open(page, "/download");
  await expectNoViolations(page, "light download");
  await open(page, "/woodcutting/gather-time");
  await expectNoViolations(page, "light tool page");
  await page.getByRole("button", { name: "Settings" }).click();
  await expect(page.getByRole("dialog")).toBeVisible();
  await expectNoViolations(page, "light settings dialog");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+k");
  await expect(page.getByRole("dialog", { name: "Command menu" })).toBeVisible();
  await expectNoViolations(page, "light command menu");
});

for (const theme of ["dark", "light"]) {
  for (const mode of ["Logs already banked", "Chop during the activity"]) {
    test(`in the ${theme} theme the Vale Totems page and its dialog have no accessibility violations: ${mode}`, async ({
      page,
    }) => {
      await page.addInitScript((chosen) => window.localStorage.setItem("theme", chosen), theme);
      await open(page, "/fletching/vale-totems");
      await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
      await page.getByRole("button", { name: mode }).click();
      // Checked at rest: the pointer would leave the button in its hover colour.
      await page.mouse.move(0, 0);
      await expectNoViolations(page, `${theme} Vale Totems, ${mode}`);
      // The "Vale Totems" tab: its Woodcutting group is dimmed while banked, its
      // decorations switch disabled while chopping.
      await page.getByRole("button", { name: /^full run: / }).click();
      await expect(page.getByRole("dialog", { name: "Fletching settings" })).toBeVisible();
      await expectNoViolations(page, `${theme} Fletching settings, ${mode}`);
    });
  }

  test(`the Bank XP page and every tab of its settings dialog have no accessibility violations in the ${theme} theme`, async ({
    page,
  }) => {
    await page.addInitScript((chosen) => {
      window.localStorage.setItem("theme", chosen);
      // Disabled, locked and chosen rows, a warning, and the Mixology lock.
      window.localStorage.setItem("hc:enabled", JSON.stringify(["prayer-potion"]));
      window.localStorage.setItem("hc:gate", "true");
      window.localStorage.setItem("hc:herblore", "59");
      window.localStorage.setItem(
        "hc:paste",
        JSON.stringify(
          "207\tGrimy ranarr weed\t87\n3051\tGrimy snapdragon\t40\n30007\tAga paste\t9276\n90001\tGrimy oddleaf\t1",
        ),
      );
    }, theme);
    await open(page, "/herblore/bank-xp");
    await expectNoViolations(page, `${theme} Bank XP`);
    await page.getByRole("button", { name: "Settings" }).click();
    const dialog = page.getByRole("dialog", { name: "Herblore settings" });
    for (const tab of ["Bank export", "Levels & farming", "Potions"]) {
      await dialog.getByRole("tab", { name: tab }).click();
      if (tab === "Potions") await dialog.getByRole("button", { name: "Ingredients" }).click();
      await expectNoViolations(page, `${theme} Herblore settings, ${tab}`);
    }
  });
}

for (const theme of ["dark", "light"] as const) {
  test.describe(`in the ${theme} theme the Smithing pages and their settings dialog`, () => {
    test.beforeEach(async ({ page }) => {
      await page.addInitScript((chosen) => {
        window.localStorage.setItem("theme", chosen);
        // Picks and a locked stored bar, so the tables show their tinted, dimmed and flagged rows.
        window.localStorage.setItem("gf:v1:target", "50");
        window.localStorage.setItem(
          "gf:v1:selections",
          '{"1":"bronze-iron-9-19","30":"steel-pure"}',
        );
        window.localStorage.setItem("bf:v1:bar", '"gold"');
      }, theme);
    });

    test("Giants' Foundry has no accessibility violations", async ({ page }) => {
      await open(page, "/smithing/giants-foundry");
      await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
      await expect(page.getByText("All bands, aggregate")).toBeVisible();
      await expectNoViolations(page, `${theme} Giants' Foundry`);
      await page.getByRole("button", { name: "Settings", exact: true }).click();
      const dialog = page.getByRole("dialog", { name: "Smithing settings" });
      for (const tab of ["Foundry", "Foundry unlocks"]) {
        await dialog.getByRole("tab", { name: tab, exact: true }).click();
        await expectNoViolations(page, `${theme} settings dialog, ${tab}`);
      }
    });

    test("Giants' Foundry at 360 px, its alloys as cards, has no accessibility violations", async ({
      page,
    }) => {
      await page.setViewportSize({ width: 360, height: 800 });
      // On to 99, where the rune cards are dimmed and one of them is a stale pick.
      await page.addInitScript(() => {
        window.localStorage.setItem("gf:v1:target", "99");
        window.localStorage.setItem(
          "gf:v1:selections",
          '{"1":"bronze-iron-9-19","30":"steel-pure","85":"adamant-rune-14-14"}',
        );
      });
      await open(page, "/smithing/giants-foundry");
      await expect(page.locator('[data-alloy-card="adamant-rune-14-14"]')).toBeVisible();
      await expectNoViolations(page, `${theme} Giants' Foundry at 360 px`);
    });

    test("Blast Furnace has no accessibility violations", async ({ page }) => {
      await open(page, "/smithing/blast-furnace");
      await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
      await expect(page.getByText("needs re-selection", { exact: true })).toBeVisible();
      await expectNoViolations(page, `${theme} Blast Furnace`);
      await page.getByRole("button", { name: "Settings", exact: true }).click();
      const dialog = page.getByRole("dialog", { name: "Smithing settings" });
      await expect(dialog.getByRole("tab", { name: "Blast Furnace" })).toHaveAttribute(
        "aria-selected",
        "true",
      );
      await expectNoViolations(page, `${theme} settings dialog, Blast Furnace`);
    });
  });
}

// One test per theme: axe over the open list of every monster is slow on a busy machine.
for (const theme of ["dark", "light"]) {
  test(`the Monster XP page, with a monster selected and its select open, has no accessibility violations in the ${theme} theme`, async ({
    page,
  }) => {
    await page.addInitScript((chosen) => {
      window.localStorage.setItem("hc:monsterId", "2");
      window.localStorage.setItem("theme", chosen);
    }, theme);
    await open(page, "/herblore/monster-xp");
    await expect(page.locator("html")).toHaveClass(new RegExp(`\\b${theme}\\b`));
    await expect(page.getByRole("heading", { name: "Aberrant spectre" })).toBeVisible();
    await expectNoViolations(page, `${theme} Monster XP`);
    await page.getByRole("combobox", { name: "Monster" }).click();
    await expect(page.getByPlaceholder("Search monsters…")).toBeVisible();
    await expectNoViolations(page, `${theme} monster select`);
  });
}
