import type { Locator, Page } from "@playwright/test";
import { expect, open, test } from "./fixtures";
import { figureLayoutFaults } from "./figure-layout-probe";

/** True when all of `cell`'s text lies on screen, inside its scrolling area, and nothing covers it. */
async function inView(cell: Locator) {
  return cell.evaluate((element) => {
    // The text alone: the row header also holds the (empty) covers and shades of the scroll edges.
    const boxes = [];
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.textContent?.trim()) continue;
      const text = document.createRange();
      text.selectNodeContents(node);
      const rect = text.getBoundingClientRect();
      if (rect.width > 0) boxes.push(rect);
    }
    // A cell with no text (a radio) is measured by what it holds.
    if (boxes.length === 0) {
      const contents = document.createRange();
      contents.selectNodeContents(element);
      boxes.push(contents.getBoundingClientRect());
    }
    const box = {
      left: Math.min(...boxes.map((rect) => rect.left)),
      right: Math.max(...boxes.map((rect) => rect.right)),
      top: Math.min(...boxes.map((rect) => rect.top)),
      height:
        Math.max(...boxes.map((rect) => rect.bottom)) - Math.min(...boxes.map((rect) => rect.top)),
    };
    const area = element.closest("[role=region]")!.getBoundingClientRect();
    const left = Math.max(area.left, 0);
    const right = Math.min(area.right, window.innerWidth);
    if (box.left < left - 1 || box.right > right + 1) return false;
    const y = box.top + Math.min(box.height / 2, 8);
    return [box.left + 2, box.right - 2].every((x) => {
      const top = document.elementFromPoint(x, y);
      return top !== null && element.contains(top);
    });
  });
}

/** Puts `target` mid-screen by scrolling the page only; the table keeps its sideways position. */
function centre(target: Locator) {
  return target.evaluate((element) => {
    const box = element.getBoundingClientRect();
    window.scrollBy(0, box.top + box.height / 2 - window.innerHeight / 2);
  });
}

/**
 * Scrolls the table sideways to `left`, and waits until the page has
 * answered the scroll (the covers of cut columns follow it).
 */
function scrollSideways(area: Locator, left: number) {
  return area.evaluate(
    (element, to) =>
      new Promise<void>((resolve) => {
        element.scrollLeft = to;
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 0)));
      }),
    left,
  );
}

/** True when some sideways position of the table shows all of `cell`'s text. */
async function reachable(area: Locator, cell: Locator) {
  await centre(cell);
  const widest = await area.evaluate((element) => element.scrollWidth - element.clientWidth);
  for (let left = 0; left <= widest + 4; left += 4) {
    await scrollSideways(area, left);
    if (await inView(cell)) return true;
  }
  return false;
}

/**
 * Every figure of every row can be brought into view: a column's cell by
 * scrolling the table sideways, a folded column's figure in the row header's
 * sub-line. The row header (after the select column, when the table has one)
 * and the answer, when the table has one, stay in view wherever the table is
 * scrolled. Rows are told apart by `rowAttribute`.
 */
async function expectEveryFigureReachable(
  page: Page,
  table: string,
  answer: string | null,
  folded: Record<string, string>,
  rowAttribute = "data-tree",
) {
  const region = page.getByRole("region", { name: table });
  const headers = (await region.locator("thead th").allTextContents()).map((text) => text.trim());
  const rowHeaderIndex = headers[0] === "Select" ? 1 : 0;
  // The row header is the row's one th: the columns before it are its first tds.
  const cellOf = (row: Locator, header: number) =>
    row.locator("td").nth(header < rowHeaderIndex ? header : header - 1);
  const rows = region.locator("tbody tr");
  for (const scrollLeft of [0, 1e6]) {
    await scrollSideways(region, scrollLeft);
    for (let index = 0; index < (await rows.count()); index += 1) {
      const row = rows.nth(index);
      await centre(row);
      expect(await inView(row.getByRole("rowheader")), `row header of row ${index}`).toBe(true);
      if (answer === null) continue;
      const answerCell = cellOf(row, headers.indexOf(answer));
      expect(await inView(answerCell), `${answer} of row ${index}`).toBe(true);
    }
  }

  const name = await rows.first().getAttribute(rowAttribute);
  const row = region.locator(`tr[${rowAttribute}="${name}"]`);
  for (const [index, header] of headers.entries()) {
    if (index === rowHeaderIndex) continue;
    const cell = cellOf(row, index);
    if (await cell.isVisible()) {
      expect(await reachable(region, cell), `${header} of ${name}`).toBe(true);
    } else {
      expect(folded[header], `${header} is hidden yet has no sub-line`).toBeDefined();
      await expect(row.getByRole("rowheader")).toContainText(folded[header]);
    }
  }
}

const LOGS_TO_LEVEL_FOLDS = { "XP/log": "37.5 xp/log", "Logs/h": "1,500 logs/h" };
const GATHER_TIME_FOLDS = { "XP gained": "187,500 xp gained", "Level after": "level 65 after" };
/** The Blast Furnace rates; at these widths Giants' Foundry shows its alloys as cards, not a table. */
async function expectSmithingTablesReachable(page: Page) {
  await open(page, "/smithing/blast-furnace");
  await expectEveryFigureReachable(page, "Rate table", "Total gp", {}, "data-bar");
}

// Chopping during the activity adds two columns, so both supply modes are checked.
const VALE_TOTEMS_MODES = [
  ["Logs already banked", { "XP/run": "2,038.4 xp/run", "Runs/h": "11.3 runs/h" }],
  ["Chop during the activity", { "XP/run": "2,566.4 xp/run", "Runs/h": "9.8 runs/h" }],
] as const;

for (const [width, height] of [
  [768, 900],
  [360, 600],
]) {
  for (const [mode, folds] of VALE_TOTEMS_MODES) {
    test(`at ${width} px every figure of the Vale Totems table is reachable: ${mode}`, async ({
      page,
      pageErrors,
    }) => {
      // Up to eight columns walked a few pixels at a time: longer than the Woodcutting tables.
      test.slow();
      await page.setViewportSize({ width, height });
      await open(page, "/fletching/vale-totems");
      await page.getByRole("button", { name: mode }).click();
      await expect(page.getByRole("button", { name: mode })).toHaveAttribute(
        "aria-pressed",
        "true",
      );
      await expectEveryFigureReachable(page, "Rate table", "Hours", folds, "data-log");
      expect(pageErrors).toEqual([]);
    });
  }
}

test.describe("the figure tables", () => {
  test("at 768 px beside the sidebar every column's figure is reachable", async ({
    page,
    pageErrors,
  }) => {
    await page.setViewportSize({ width: 768, height: 900 });
    await open(page, "/woodcutting/logs-to-level");
    await expect(page.locator("aside")).toBeVisible();
    await expectEveryFigureReachable(page, "Rate table", "Hours", LOGS_TO_LEVEL_FOLDS);
    await open(page, "/woodcutting/gather-time");
    await expectEveryFigureReachable(
      page,
      "Gather table",
      "Hours for 5,000 logs",
      GATHER_TIME_FOLDS,
    );
    expect(pageErrors).toEqual([]);
  });

  test("at the desktop app's 360 px minimum every column's figure is reachable", async ({
    page,
  }) => {
    await page.setViewportSize({ width: 360, height: 600 });
    await open(page, "/woodcutting/logs-to-level");
    await expectEveryFigureReachable(page, "Rate table", "Hours", LOGS_TO_LEVEL_FOLDS);
    await open(page, "/woodcutting/gather-time");
    await expectEveryFigureReachable(
      page,
      "Gather table",
      "Hours for 5,000 logs",
      GATHER_TIME_FOLDS,
    );
  });

  for (const [width, height] of [
    [768, 900],
    [360, 600],
  ]) {
    test(`at ${width} px every figure of the Blast Furnace table is reachable`, async ({
      page,
      pageErrors,
    }) => {
      await page.setViewportSize({ width, height });
      await expectSmithingTablesReachable(page);
      expect(pageErrors).toEqual([]);
    });
  }

  test("a table that scrolls says so: a shade on the hidden side and a keyboard stop", async ({
    page,
  }) => {
    await page.setViewportSize({ width: 360, height: 600 });
    await open(page, "/woodcutting/logs-to-level");
    const region = page.getByRole("region", { name: "Rate table" });
    await expect(region).toHaveAttribute("tabindex", "0");
    const shades = () =>
      region.evaluate((element) =>
        ["before", "after"].map(
          (side) => element.querySelector(`tbody tr [data-scroll-shade="${side}"]`) !== null,
        ),
      );
    expect(await shades()).toEqual([false, true]);
    await region.focus();
    await page.keyboard.press("ArrowRight");
    await expect.poll(shades).toEqual([true, false]);

    await page.setViewportSize({ width: 1280, height: 900 });
    await expect(region).not.toHaveAttribute("tabindex");
    expect(await shades()).toEqual([false, false]);
  });

  test("wherever a table is scrolled, a column cut by its edges is covered, never shown in part", async ({
    page,
  }) => {
    await page.setViewportSize({ width: 360, height: 600 });
    for (const path of ["/woodcutting/logs-to-level", "/smithing/blast-furnace"]) {
      await open(page, path);
      for (let step = 0; step <= 20; step += 1) {
        const faults = await page.evaluate(figureLayoutFaults, step / 20);
        expect.soft(faults, `${path} scrolled ${step * 5}% of the way`).toEqual([]);
      }
    }
  });
});
