/**
 * What keeps a figure of the Giants' Foundry strategy bands or shopping list
 * from being read as the page lies now, one line per fault; none when all
 * is well. A figure must lie on screen, uncut by any box that clips it and
 * uncovered at both ends; figures of one row or card keep at least 4 px
 * apart; an alloy's name takes one line on a card and at most two in a
 * table, its detail at most two; the columns of every band's table line up
 * with the first band's; no table and no page scrolls sideways; a restock
 * time folded under its item stands on a line of its own.
 *
 * It runs in the page (Playwright's evaluate, WebDriver's executeScript), so
 * it refers to nothing outside itself.
 */
export function foundryLayoutProblems(): string[] {
  const GAP = 4;
  const problems: string[] = [];
  const shown = (element: Element) => element.getClientRects().length > 0;
  const textBox = (element: Element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    return range.getBoundingClientRect();
  };
  const lineCount = (element: Element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    const bottoms = new Set<number>();
    for (const rect of range.getClientRects())
      if (rect.width > 0) bottoms.add(Math.round(rect.bottom));
    return bottoms.size;
  };
  const name = (element: Element) => {
    const place = element.closest("[data-alloy-card], tr");
    const row =
      place?.getAttribute("data-alloy-card") ??
      place?.getAttribute("data-alloy") ??
      place?.getAttribute("data-item") ??
      "";
    const band = element.closest("[data-band], [data-shopping-band]");
    const key = band?.getAttribute("data-band") ?? band?.getAttribute("data-shopping-band") ?? "";
    return `band ${key} ${row}: "${(element.textContent ?? "").trim()}"`;
  };
  const readable = (element: Element) => {
    const before = element.getBoundingClientRect();
    window.scrollBy(0, before.top + before.height / 2 - window.innerHeight / 2);
    const box = textBox(element);
    if (box.width === 0) return;
    if (box.left < -0.5 || box.right > window.innerWidth + 0.5) {
      problems.push(`${name(element)} runs off the screen`);
      return;
    }
    for (let box2 = element.parentElement; box2; box2 = box2.parentElement) {
      if (getComputedStyle(box2).overflowX === "visible") continue;
      const clip = box2.getBoundingClientRect();
      if (box.left < clip.left - 0.5 || box.right > clip.right + 0.5) {
        problems.push(`${name(element)} is cut off by its ${box2.tagName.toLowerCase()}`);
        return;
      }
    }
    const y = box.top + Math.min(box.height / 2, 8);
    for (const x of [box.left + 1, box.right - 1]) {
      const top = document.elementFromPoint(x, y);
      if (top === null || !element.contains(top)) {
        problems.push(`${name(element)} is covered by ${top?.tagName.toLowerCase() ?? "nothing"}`);
        return;
      }
    }
  };
  const apart = (figures: Element[]) => {
    const boxes = figures.map((figure) => [figure, textBox(figure)] as const);
    for (const [i, [a, boxA]] of boxes.entries()) {
      for (const [b, boxB] of boxes.slice(i + 1)) {
        const across = Math.max(boxB.left - boxA.right, boxA.left - boxB.right);
        const down = Math.max(boxB.top - boxA.bottom, boxA.top - boxB.bottom);
        if (across < GAP && down < GAP)
          problems.push(`${name(a)} and ${name(b)} are closer than ${GAP} px`);
      }
    }
  };
  const atMostLines = (element: Element | null, most: number) => {
    if (element && lineCount(element) > most)
      problems.push(`${name(element)} takes ${lineCount(element)} lines, more than ${most}`);
  };

  if (document.documentElement.scrollWidth > window.innerWidth)
    problems.push(
      `the page scrolls sideways by ${document.documentElement.scrollWidth - window.innerWidth} px`,
    );

  for (const card of document.querySelectorAll("[data-alloy-card]")) {
    if (!shown(card)) continue;
    const [label, detail] = card.querySelectorAll(":scope > div span");
    atMostLines(label, 1);
    atMostLines(detail, 2);
    const figures = [...card.querySelectorAll("dd")];
    for (const figure of [label, ...figures]) readable(figure);
    apart(figures);
  }

  const tables = [...document.querySelectorAll("details[data-band] table")].filter(shown);
  const columnEdges = (table: Element) =>
    [...table.querySelectorAll("thead th")].map((head) => {
      const box = head.getBoundingClientRect();
      return [box.left, box.right];
    });
  const firstEdges = tables.length > 0 ? columnEdges(tables[0]) : [];
  for (const table of tables) {
    const region = table.closest("[role=region]")!;
    if (region.scrollWidth > region.clientWidth + 1)
      problems.push(`${region.getAttribute("aria-label")} scrolls sideways`);
    columnEdges(table).forEach(([left, right], column) => {
      const [firstLeft, firstRight] = firstEdges[column] ?? [NaN, NaN];
      if (!(Math.abs(left - firstLeft) <= 0.5 && Math.abs(right - firstRight) <= 0.5))
        problems.push(
          `${region.getAttribute("aria-label")}: column ${column} is not under the first band's`,
        );
    });
    for (const row of table.querySelectorAll("tbody tr")) {
      const [label, detail] = row.querySelectorAll("th > span");
      atMostLines(label, 2);
      atMostLines(detail, 2);
      const figures = [...row.querySelectorAll("td")].filter(
        (cell) => shown(cell) && cell.textContent?.trim(),
      );
      for (const figure of [label!, ...figures]) readable(figure);
      apart([label!, ...figures]);
    }
  }

  for (const row of document.querySelectorAll("[data-shop] tbody tr")) {
    if (!shown(row)) continue;
    const figures = [...row.querySelectorAll("td")].filter(shown);
    const item = row.querySelector("th")!;
    for (const figure of [item, ...figures]) readable(figure);
    apart(figures);
    const restockShown = figures.length === row.querySelectorAll("td").length;
    const [itemLine, restockLine, ...more] = (item as HTMLElement).innerText
      .split("\n")
      .map((line) => line.trim())
      .filter(Boolean);
    if (!restockShown && !(restockLine?.startsWith("Restock ") && more.length === 0))
      problems.push(`${name(item)} does not show its restock on a line of its own: "${itemLine}"`);
  }
  window.scrollTo(0, 0);
  return problems;
}
