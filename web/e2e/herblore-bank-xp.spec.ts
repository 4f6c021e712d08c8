import AxeBuilder from "@axe-core/playwright";
import type { Locator, Page } from "@playwright/test";
import { engineInNode } from "./engine-in-node";
import { EXAMPLE_BANK_ROWS } from "./example-bank";
import { expect, open, test } from "./fixtures";

/** The example bank as a Bank Memory file holds it: a header line and Windows line ends. */
const BANK_MEMORY_EXPORT =
  ["Item id\tItem name\tItem quantity", ...EXAMPLE_BANK_ROWS.map((row) => row.join("\t"))].join(
    "\r\n",
  ) + "\r\n";

function grandTotal(page: Page) {
  return page.getByTestId("grand-total");
}

function sourceTile(page: Page, label: string) {
  return page.getByText(label, { exact: true }).locator("xpath=..");
}

function card(page: Page, title: string) {
  return page.locator("section", { has: page.getByRole("heading", { name: title, level: 2 }) });
}

async function openSettings(page: Page) {
  await page.getByRole("button", { name: "Settings" }).click();
  const dialog = page.getByRole("dialog", { name: "Herblore settings" });
  await expect(dialog).toBeVisible();
  return dialog;
}

function bankBox(dialog: Locator) {
  return dialog.getByRole("textbox", { name: "Bank export" });
}

/** Opens the page and loads the example bank; the dialog stays open. */
async function openWithExample(page: Page) {
  await open(page, "/herblore/bank-xp");
  const dialog = await openSettings(page);
  await dialog.getByRole("button", { name: "Load an example" }).click();
  return dialog;
}

async function expectExampleFigures(page: Page) {
  await expect(grandTotal(page)).toHaveText("314,596");
  await expect(sourceTile(page, "From potions")).toContainText("149,737");
  await expect(sourceTile(page, "From Mixology")).toContainText("164,858");
}

test.beforeEach(async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
});

test("first start shows the empty page and stores nothing", async ({ page, pageErrors }) => {
  await open(page, "/herblore/bank-xp");
  await expect(page.getByRole("heading", { name: "Bank XP", level: 1 })).toBeVisible();
  await expect(grandTotal(page)).toHaveText("0");
  await expect(
    page.getByText(
      "Set a target level above your current Herblore level (99) to see XP remaining.",
    ),
  ).toBeVisible();
  await expect(
    page.getByText("No potions yet. Add your bank in Settings → Bank export."),
  ).toBeVisible();
  await expect(page.getByText(/^No leftover herbs or bank paste yet\./)).toBeVisible();
  for (const colour of ["mox", "aga", "lye"]) {
    await expect(page.getByTestId(`paste-${colour}`)).toContainText("0 from herbs · 0 in bank");
  }
  const dialog = await openSettings(page);
  await expect(dialog.getByRole("tab", { name: "Bank export" })).toHaveAttribute(
    "aria-selected",
    "true",
  );
  await expect(
    dialog.getByText("Nothing pasted yet. Your banked XP appears once you add your bank."),
  ).toBeVisible();
  expect(
    await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("hc:"))),
  ).toEqual([]);
  expect(pageErrors).toEqual([]);
});

test("the example bank gives the example figures; Clear and Undo bring the exact text back", async ({
  page,
}) => {
  const dialog = await openWithExample(page);
  const counts = dialog.getByTestId("bank-counts");
  await expect(counts).toHaveText(/9 herb items\s*2 paste stacks\s*2 non-herb items ignored/);
  const example = await bankBox(dialog).inputValue();
  await page.keyboard.press("Escape");

  await expectExampleFigures(page);
  const breakdown = card(page, "Potion XP breakdown");
  await expect(breakdown.locator("tbody tr")).toHaveText([
    /Prayer potion.*638\.9\s*55,900/,
    /Super restore.*260\.7\s*37,156/,
    /Surge potion.*141\.4\s*26,154/,
    /Goading potion.*154\s*20,328/,
    /Menaphite remedy.*51\s*10,200/,
  ]);
  await expect(breakdown).not.toContainText("→ Mixology");
  await expect(page.getByTestId("paste-aga")).toContainText("9,276");
  await expect(page.getByTestId("paste-lye")).toContainText("0 from herbs · 6,410 in bank");
  const mixology = card(page, "Mastering Mixology");
  await expect(mixology).toContainText("Refining · 0 leftover herbs");
  await expect(mixology.getByRole("listitem")).toHaveText([
    /Aqualux amalgam\s*×405/,
    /Anti-leech lotion\s*×118/,
  ]);

  await openSettings(page);
  await dialog.getByRole("button", { name: "Clear" }).click();
  await expect(bankBox(dialog)).toHaveValue("");
  await page.getByRole("button", { name: "Undo" }).click();
  await expect(bankBox(dialog)).toHaveValue(example);
  await page.keyboard.press("Escape");
  await expectExampleFigures(page);
});

// The export is ids, item names and counts, which a spell checker would
// underline throughout. The box only exists once the dialog opens, so the
// live page is what is checked here.
test("the bank export box is not spell-checked", async ({ page }) => {
  await open(page, "/herblore/bank-xp");
  const dialog = await openSettings(page);
  await expect(bankBox(dialog)).toHaveAttribute("spellcheck", "false");
});

test("gating at 59 locks Mixology; Herblore 70 with target 71 reaches the goal", async ({
  page,
}) => {
  const dialog = await openWithExample(page);
  await dialog.getByRole("tab", { name: "Levels & farming" }).click();
  const herblore = dialog.getByRole("spinbutton", { name: "Herblore level" });
  await herblore.fill("59.7");
  await dialog.getByRole("switch", { name: /Only count what I can make now/ }).click();
  await page.keyboard.press("Escape");

  const mixology = card(page, "Mastering Mixology");
  await expect(mixology).toContainText(
    "Mixology is locked below Herblore 60, so these reagents aren't counted while level-gating is on.",
  );
  await expect(mixology).not.toContainText("Mixology XP");
  await expect(page.getByTestId("paste-aga")).toContainText("9,276");
  await expect(grandTotal(page)).toHaveText("76,228");
  expect(await page.evaluate(() => localStorage.getItem("hc:herblore"))).toBe("59");

  await openSettings(page);
  await herblore.fill("70");
  await dialog.getByRole("spinbutton", { name: "Target level" }).fill("71");
  await page.keyboard.press("Escape");
  const goal = page.getByTestId("goal");
  await expect(goal).toContainText("Goal: level 70 → 71");
  await expect(goal).toContainText("Target reached! 🎉");
  await expect(goal.getByRole("progressbar")).toHaveAttribute("aria-valuenow", "100");
  await expect(goal).toContainText("with 76,818 of 76,818 XP toward the goal.");
});

test("a herb with every potion disabled goes to Mixology, and so does the whole bank", async ({
  page,
}) => {
  const dialog = await openWithExample(page);
  await dialog.getByRole("tab", { name: "Potions" }).click();
  const dwarfWeed = dialog.getByRole("region", { name: "Dwarf weed" });
  const enabled = dwarfWeed.getByRole("switch", { name: /^Disable / });
  while ((await enabled.count()) > 0) await enabled.first().click();
  await expect(dwarfWeed.getByTestId("herb-choice")).toHaveText("Mixology");
  await expect(dwarfWeed.getByTestId("herb-choice")).toHaveAttribute("data-choice", "mixology");
  await page.keyboard.press("Escape");
  await expect(page.getByText("1 herb → Mixology (Dwarf weed)")).toBeVisible();
  await expect(page.getByTestId("paste-aga")).not.toContainText("0 herbs ·");

  await page.evaluate(() => localStorage.setItem("hc:enabled", "[]"));
  await page.reload();
  await expect(
    page.getByText("5 herbs → Mixology (Ranarr weed, Snapdragon, Dwarf weed, Harralander…)"),
  ).toBeVisible();
  await expect(
    page.getByText("No potions yet. Add your bank in Settings → Bank export."),
  ).toBeVisible();
  await expect(sourceTile(page, "From Mixology")).toContainText("652,273");
});

test("unrecognised herb-like items: the first six, then an ellipsis", async ({ page }) => {
  await open(page, "/herblore/bank-xp");
  const dialog = await openSettings(page);
  const odd = Array.from({ length: 7 }, (_, i) => `${90001 + i}\tGrimy oddleaf ${i + 1}\t3`);
  await bankBox(dialog).fill(odd.join("\n"));
  const warning = dialog.getByRole("note");
  await expect(warning).toContainText("7 herb-like items not recognized:");
  await expect(warning).toContainText(
    "Grimy oddleaf 1 (#90001), Grimy oddleaf 2 (#90002), Grimy oddleaf 3 (#90003), " +
      "Grimy oddleaf 4 (#90004), Grimy oddleaf 5 (#90005), Grimy oddleaf 6 (#90006)…",
  );
  await expect(warning).not.toContainText("oddleaf 7");
  await expect(dialog.getByTestId("bank-counts")).toHaveText(
    /0 herb items\s*0 non-herb items ignored/,
  );
});

test("a Bank Memory export pasted as-is, a dropped file and a chosen file give the same figures", async ({
  page,
}) => {
  await open(page, "/herblore/bank-xp");
  const dialog = await openSettings(page);
  const box = bankBox(dialog);
  await box.focus();
  await page.keyboard.insertText(BANK_MEMORY_EXPORT);
  await expect(dialog.getByTestId("bank-counts")).toHaveText(/9 herb items/);
  await page.keyboard.press("Escape");
  await expectExampleFigures(page);

  await openSettings(page);
  await dialog.getByRole("button", { name: "Clear" }).click();
  const drop = async (name: string, contents: string | number[]) => {
    const transfer = await page.evaluateHandle(
      ([fileName, body]) => {
        const data = new DataTransfer();
        const bytes = typeof body === "string" ? body : new Uint8Array(body);
        data.items.add(new File([bytes], fileName));
        return data;
      },
      [name, contents] as const,
    );
    await box.dispatchEvent("dragover", { dataTransfer: transfer });
    await box.dispatchEvent("drop", { dataTransfer: transfer });
  };
  await drop("bank.png", [0x89, 0x50, 0x4e, 0x47, 0x00]);
  await expect(dialog.getByRole("alert")).toHaveText(
    "“bank.png” is not a text file. Choose the .tsv or .txt file of your bank export.",
  );
  await expect(box).toHaveValue("");

  await drop("bank.tsv", BANK_MEMORY_EXPORT);
  await expect(dialog.getByRole("alert")).toBeHidden();
  await expect(dialog.getByTestId("bank-counts")).toHaveText(/9 herb items\s*2 paste stacks/);
  await page.keyboard.press("Escape");
  await expectExampleFigures(page);

  await openSettings(page);
  await dialog.getByRole("button", { name: "Clear" }).click();
  await dialog.getByLabel("Bank export file").setInputFiles({
    name: "bank.txt",
    mimeType: "text/plain",
    buffer: Buffer.from(BANK_MEMORY_EXPORT),
  });
  await expect(dialog.getByTestId("bank-counts")).toHaveText(/9 herb items/);
  await page.keyboard.press("Escape");
  await expectExampleFigures(page);
});

test("settings survive a reload, and the dialog keeps its tab while in the section", async ({
  page,
}) => {
  const dialog = await openWithExample(page);
  await dialog.getByRole("tab", { name: "Levels & farming" }).click();
  await dialog.getByRole("spinbutton", { name: "Herblore level" }).fill("80");
  await dialog.getByRole("spinbutton", { name: "Target level" }).fill("90");
  await page.keyboard.press("Escape");
  await openSettings(page);
  await expect(dialog.getByRole("tab", { name: "Levels & farming" })).toHaveAttribute(
    "aria-selected",
    "true",
  );
  await page.keyboard.press("Escape");
  await expect(page.getByTestId("goal")).toContainText("Goal: level 80 → 90");

  await page.reload();
  await expect(grandTotal(page)).toHaveText("314,596");
  await expect(page.getByTestId("goal")).toContainText("Goal: level 80 → 90");
  expect(await page.evaluate(() => localStorage.getItem("hc:herblore"))).toBe("80");
});

test.describe("limit potions by secondaries in the bank", () => {
  // Axe over a page and an open dialog is slow on a busy machine.
  test.describe.configure({ timeout: 90_000 });

  // A Bank Memory file: irit and guam share the 12 eyes of newt through Super
  // attack (100 XP) and Attack potion (25 XP); no magic roots for Antidote++.
  const SHARED_EXPORT =
    [
      "Item id\tItem name\tItem quantity",
      "259\tIrit leaf\t10",
      "249\tGuam leaf\t10",
      "221\tEye of newt\t12",
      "995\tCoins\t5000",
    ].join("\r\n") + "\r\n";

  function limitSwitch(dialog: Locator) {
    return dialog.getByRole("switch", { name: /Limit potions by secondaries in my bank/ });
  }

  async function pasteExport(page: Page, text: string) {
    await open(page, "/herblore/bank-xp");
    const dialog = await openSettings(page);
    await bankBox(dialog).focus();
    await page.keyboard.insertText(text);
    return dialog;
  }

  async function setLimit(page: Page, dialog: Locator, on: boolean) {
    await dialog.getByRole("tab", { name: "Potions" }).click();
    const limit = limitSwitch(dialog);
    await expect(limit).toHaveAttribute("aria-checked", String(!on));
    await limit.click();
    await expect(limit).toHaveAttribute("aria-checked", String(on));
  }

  async function expectTotals(page: Page, total: string, potions: string, mixology: string) {
    await expect(grandTotal(page)).toHaveText(total);
    await expect(sourceTile(page, "From potions")).toContainText(potions);
    await expect(sourceTile(page, "From Mixology")).toContainText(mixology);
  }

  test("off: every herb to its best potion; on: the eyes of newt split for the most XP", async ({
    page,
  }) => {
    const dialog = await pasteExport(page, SHARED_EXPORT);
    await dialog.getByRole("tab", { name: "Potions" }).click();
    await expect(limitSwitch(dialog)).toHaveAttribute("aria-checked", "false");
    await expect(dialog.getByTestId("secondary-owned")).toHaveCount(0);
    await page.keyboard.press("Escape");
    // 10 Antidote++ at 177.5 and 10 Attack potions at 25; nothing to Mixology.
    await expectTotals(page, "2,025", "2,025", "0");
    const breakdown = card(page, "Potion XP breakdown");
    await expect(breakdown.locator("tbody tr")).toHaveText([
      /Antidote\+\+.*10\s*1,775$/,
      /Attack potion.*10\s*250$/,
    ]);
    await expect(breakdown.getByTestId("short")).toHaveCount(0);

    await openSettings(page);
    await setLimit(page, dialog, true);
    const irit = dialog.getByRole("region", { name: "Irit leaf" });
    await expect(irit.locator("li")).toHaveText([
      /Antidote\+\+.*Magic roots\s*· 0 in bank/,
      /Superantipoison.*Unicorn horn dust\s*· 0 in bank/,
      /Super attack.*Eye of newt\s*· 12 in bank/,
    ]);
    await expect(
      dialog.getByRole("region", { name: "Guam leaf" }).getByTestId("secondary-owned"),
    ).toHaveText("· 12 in bank");
    await page.keyboard.press("Escape");

    // 10 eyes make Super attacks (1,000 XP), the other 2 Attack potions (50);
    // the 8 guam left grind into 80 mox: 48 refining XP and 80/30 Mammoth-might
    // mixes at 190 + 14 XP, 592 in all.
    await expectTotals(page, "1,642", "1,050", "592");
    await expect(breakdown.locator("tbody tr")).toHaveText([
      /^Super attack\s*Irit leaf\s*10\s*1,000$/,
      /^Attack potion\s*Guam leaf\s*short 8 eye of newt\s*2\s*50$/,
      /^Antidote\+\+\s*Irit leaf\s*short 10 magic roots\s*0\s*0$/,
    ]);
    await expect(page.getByText("1 herb → Mixology (Guam leaf)")).toBeVisible();

    await page.reload();
    await expectTotals(page, "1,642", "1,050", "592");
    expect(await page.evaluate(() => localStorage.getItem("hc:limitBySecondaries"))).toBe("true");
    const reopened = await openSettings(page);
    await setLimit(page, reopened, false);
    await page.keyboard.press("Escape");
    await expectTotals(page, "2,025", "2,025", "0");
    await page.reload();
    await expectTotals(page, "2,025", "2,025", "0");
    expect(await page.evaluate(() => localStorage.getItem("hc:limitBySecondaries"))).toBe("false");
  });

  test("the example bank's figures are the engine's, and herbs without secondaries go to Mixology", async ({
    page,
  }) => {
    const engine = await engineInNode();
    const limited = engine.herblore.computeBankPage(engine.herblore.EXAMPLE_BANK, {
      limitBySecondaries: true,
    }).texts;
    const dialog = await openWithExample(page);
    await setLimit(page, dialog, true);
    await expect(
      dialog.getByRole("region", { name: "Ranarr weed" }).getByTestId("secondary-owned"),
    ).toHaveText(["· 229 in bank", "· 0 in bank"]);
    await page.keyboard.press("Escape");

    await expectTotals(page, limited.grandTotal, limited.potionXp, limited.mixologyXp);
    // 229 snape grass make 229 prayer potions at 87.5 XP.
    expect(limited.potionXp).toBe("20,038");
    const breakdown = card(page, "Potion XP breakdown");
    await expect(breakdown.getByTestId("short")).toHaveText([
      "short 410 snape grass",
      "short 154 aldarium",
      "short 261 red spiders' eggs",
      "short 142 demonic tallow",
      "short 51 lily of the sands",
    ]);
    await expect(
      page.getByText("5 herbs → Mixology (Ranarr weed, Snapdragon, Dwarf weed, Harralander…)"),
    ).toBeVisible();

    await openSettings(page);
    await setLimit(page, dialog, false);
    await page.keyboard.press("Escape");
    await expectExampleFigures(page);
    await expect(breakdown.getByTestId("short")).toHaveCount(0);
  });

  for (const theme of ["dark", "light"]) {
    test(`with the limit on, the page and the Potions tab have no accessibility violations (${theme})`, async ({
      page,
    }) => {
      await page.addInitScript((value) => window.localStorage.setItem("theme", value), theme);
      const dialog = await openWithExample(page);
      await setLimit(page, dialog, true);
      await expect(dialog.getByTestId("secondary-owned").first()).toBeVisible();
      const inDialog = await new AxeBuilder({ page }).analyze();
      expect(inDialog.violations.map((v) => `${v.id} ${v.nodes[0]?.target}`)).toEqual([]);
      await page.keyboard.press("Escape");
      await expect(card(page, "Potion XP breakdown").getByTestId("short").first()).toBeVisible();
      const onPage = await new AxeBuilder({ page }).analyze();
      expect(onPage.violations.map((v) => `${v.id} ${v.nodes[0]?.target}`)).toEqual([]);
    });
  }
});
