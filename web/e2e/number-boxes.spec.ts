import type { Locator, Page } from "@playwright/test";
import { expect, open, test } from "./fixtures";

interface NumberBoxCase {
  /** The box's element id. */
  id: string;
  path: string;
  /** The settings tab that holds it, or none when it is on the page. */
  tab?: string;
  /** The dialog's "Exact XP" mode shows it. */
  xpMode?: boolean;
  /** Stored before the page opens, for a box that shows only with them. */
  given?: Record<string, string>;
  min: number;
  max: number;
  /** Where the value the figures read is stored: a key, or a key and the member it holds. */
  stored: string | [string, string];
}

const level = (id: string, path: string, tab: string, key: string): NumberBoxCase => ({
  id,
  path,
  tab,
  min: 1,
  max: 99,
  stored: key,
});
const xp = (id: string, path: string, key: string): NumberBoxCase => ({
  id,
  path,
  tab: "Levels & target",
  xpMode: true,
  min: 0,
  max: 200_000_000,
  stored: key,
});
const FOUNDRY = "/smithing/giants-foundry";
const METALS = ["bronze", "iron", "steel", "mithril", "adamant", "rune"];

// Every number box of every tool, with the bounds the figures use.
const BOXES: NumberBoxCase[] = [
  level("herblore-farming-level", "/herblore/monster-xp", "Levels & farming", "hc:farming"),
  level("herblore-herblore-level", "/herblore/monster-xp", "Levels & farming", "hc:herblore"),
  level("herblore-target-level", "/herblore/monster-xp", "Levels & farming", "hc:target"),
  {
    id: "monster-kills-per-hour",
    path: "/herblore/monster-xp",
    min: 0,
    max: 10_000,
    stored: "hc:kph",
  },
  level("smithing-current-level", FOUNDRY, "Levels & target", "gf:v1:level"),
  xp("smithing-current-xp", FOUNDRY, "gf:v1:xp"),
  level("smithing-target-level", FOUNDRY, "Levels & target", "gf:v1:target"),
  {
    id: "smithing-custom-mould-score",
    path: FOUNDRY,
    tab: "Foundry",
    given: { "gf:v1:mouldPreset": '"custom"' },
    min: 0,
    max: 69,
    stored: "gf:v1:mouldCustom",
  },
  {
    id: "smithing-mistakes",
    path: FOUNDRY,
    tab: "Foundry",
    min: 0,
    max: 5,
    stored: "gf:v1:mistakes",
  },
  {
    id: "smithing-seconds-per-visit",
    path: FOUNDRY,
    tab: "Foundry",
    min: 10,
    max: 120,
    stored: "gf:v1:secsPerVisit",
  },
  ...METALS.map<NumberBoxCase>((metal) => ({
    id: `smithing-owned-${metal}`,
    path: FOUNDRY,
    tab: "Foundry",
    min: 0,
    max: 1_000_000,
    stored: ["gf:v1:ownedBars", metal],
  })),
  {
    id: "smithing-penalty",
    path: "/smithing/blast-furnace",
    tab: "Blast Furnace",
    min: 0,
    max: 50,
    stored: "bf:v1:penalty",
  },
  level(
    "fletching-current-level",
    "/fletching/vale-totems",
    "Levels & target",
    "fletching:v1:level",
  ),
  xp("fletching-current-xp", "/fletching/vale-totems", "fletching:v1:xp"),
  level(
    "fletching-target-level",
    "/fletching/vale-totems",
    "Levels & target",
    "fletching:v1:target",
  ),
  level(
    "fletching-woodcutting-level",
    "/fletching/vale-totems",
    "Vale Totems",
    "fletching:v1:woodcuttingLevel",
  ),
  level(
    "woodcutting-current-level",
    "/woodcutting/gather-time",
    "Levels & target",
    "woodcutting:v1:level",
  ),
  xp("woodcutting-current-xp", "/woodcutting/gather-time", "woodcutting:v1:xp"),
  level(
    "woodcutting-target-level",
    "/woodcutting/gather-time",
    "Levels & target",
    "woodcutting:v1:target",
  ),
  {
    id: "woodcutting-gather-quantity",
    path: "/woodcutting/gather-time",
    min: 1,
    max: 1_000_000,
    stored: "woodcutting:v1:gatherQuantity",
  },
];

async function storedNumber(page: Page, stored: NumberBoxCase["stored"]) {
  const [key, member] = typeof stored === "string" ? [stored, null] : stored;
  const text = await page.evaluate((name) => localStorage.getItem(name), key);
  const value: unknown = text === null ? null : JSON.parse(text);
  return member === null ? value : (value as Record<string, unknown> | null)?.[member];
}

async function givenStorage(page: Page, entries: Record<string, string>) {
  await page.evaluate((pairs) => {
    for (const [key, value] of Object.entries(pairs)) localStorage.setItem(key, value);
  }, entries);
}

test.describe("every number box shows, once left, the clamped value the figures use", () => {
  for (const box of BOXES) {
    test(`${box.id} (${box.min} to ${box.max})`, async ({ page }) => {
      await open(page, box.path);
      if (box.given) {
        await givenStorage(page, box.given);
        await open(page, box.path);
      }
      if (box.tab) {
        await page.getByRole("button", { name: "Settings", exact: true }).click();
        const dialog = page.getByRole("dialog");
        await dialog.getByRole("tab", { name: box.tab, exact: true }).click();
        if (box.xpMode) await dialog.getByRole("button", { name: "Exact XP" }).click();
      }
      const input = page.locator(`#${box.id}`);
      // Typed, then left by Tab or committed by Enter: what it then shows.
      // The first one differs from every default, so each is stored.
      const typings: [string, "Tab" | "Enter", number][] = [
        [String(box.min + 1), "Tab", box.min + 1],
        [String(box.min - 5), "Tab", box.min],
        [String(box.max * 10), "Tab", box.max],
        ["", "Tab", Math.max(box.min, 0)],
        [`${box.min + 2}.7`, "Enter", box.min + 2],
        [String(-box.max), "Enter", box.min],
      ];
      for (const [typed, leaving, shown] of typings) {
        await input.click();
        await input.press("Control+a");
        if (typed === "") await input.press("Delete");
        else await input.pressSequentially(typed);
        await input.press(leaving);
        await expect(input, `${JSON.stringify(typed)} then ${leaving}`).toHaveValue(String(shown));
        await expect.poll(() => storedNumber(page, box.stored)).toBe(shown);
      }
    });
  }
});

interface TypedEarlyCase {
  id: string;
  path: string;
  stored: string;
  typed: string;
  /** What the box shows once the page has taken over: the default, as nothing is stored. */
  shown: string;
  /** The figure that names the value in use, where the page has one without more settings. */
  figure?: { of(page: Page): Locator; text: RegExp };
}

// A phone may still be loading the page's scripts while the player types.
const TYPED_EARLY: TypedEarlyCase[] = [
  {
    id: "monster-kills-per-hour",
    path: "/herblore/monster-xp",
    stored: "hc:kph",
    typed: "-5",
    shown: "250",
  },
  {
    id: "woodcutting-gather-quantity",
    path: "/woodcutting/gather-time",
    stored: "woodcutting:v1:gatherQuantity",
    typed: "0",
    shown: "5000",
    figure: {
      of: (page) => page.getByRole("columnheader", { name: /^Hours for/ }),
      text: /^Hours for 5,000 logs/,
    },
  },
];

for (const box of TYPED_EARLY) {
  test(`${box.id}: typed and left before the page took over, it shows what the figures use`, async ({
    page,
  }) => {
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    // The page takes over once the engine is in; until then the box is the pre-rendered one.
    await page.route("**/*.wasm", async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(box.path);
    const input = page.locator(`#${box.id}`);
    await input.fill(box.typed);
    await input.blur();
    release();
    await page.waitForFunction(() => window.history.scrollRestoration === "manual");
    if (box.figure) await expect(box.figure.of(page)).toHaveText(box.figure.text);
    await expect(input).toHaveValue(box.shown);
    // The figures read the default too.
    expect(await storedNumber(page, box.stored)).toBeNull();
  });
}
