/**
 * Where every sideways-scrolling area of the page is put before the figures
 * are looked at: its share of the way from the start (0) to the end (1).
 */
export type SidewaysPosition = number;

/**
 * Runs in the page (self-contained, so that Playwright and WebDriver can both
 * send it) and lists what a player would misread in the page's figures:
 *
 * - the page itself scrolls sideways;
 * - a figure shown only in part (clipped, or partly under another element),
 *   where it can read as another value;
 * - a figure hidden where nothing says more lies that way: outside an area
 *   that scrolls sideways, or in one that cannot scroll towards it, takes no
 *   keyboard focus, or draws no scroll shade (`data-scroll-shade`) between it
 *   and what is shown;
 * - a figure in a sideways-scrolling table wider than the room between the
 *   table's held columns, so that no position shows it whole;
 * - two figures, shown, that overlap or come closer than 4 px.
 *
 * A figure is a table cell (column head, row head or figure) of the main area,
 * or an element marked `data-figure` (a stat tile's value, a total). What
 * counts is where its text is painted, not its box: cells of a table touch
 * by design, their figures must not. Whether a point of a figure is shown is
 * the browser's own hit test, so a solid cover hides and a shade that lets
 * clicks through (and so the figure's digits) does not.
 */
export async function figureLayoutFaults(sideways: SidewaysPosition): Promise<string[]> {
  const MIN_GAP = 4;
  // A table that overflows by a pixel or less does not scroll, and a column
  // cut by no more does not need covering: that pixel, and another where the
  // browser snaps a held column to whole pixels, take only a glyph's blank side.
  const EDGE_INSET = 2.5;
  const faults: string[] = [];
  const settle = () =>
    new Promise<void>((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 0))),
    );
  const main = document.querySelector("main") ?? document.body;

  const scrollsSideways = (element: Element) => {
    const overflow = getComputedStyle(element).overflowX;
    return (
      (overflow === "auto" || overflow === "scroll") &&
      element.scrollWidth - element.clientWidth > 1
    );
  };
  const areas = [...main.querySelectorAll("*")].filter(scrollsSideways);
  for (const area of areas) {
    const widest = area.scrollWidth - area.clientWidth;
    area.scrollLeft = Math.round(widest * sideways);
  }
  window.scrollTo(0, 0);
  await settle();

  const root = document.documentElement;
  if (root.scrollWidth > root.clientWidth + 1)
    faults.push(`the page scrolls sideways: ${root.scrollWidth} px wide in ${root.clientWidth} px`);

  const rendered = (element: Element) =>
    typeof element.checkVisibility === "function"
      ? element.checkVisibility({ visibilityProperty: true })
      : element.getClientRects().length > 0 && getComputedStyle(element).visibility === "visible";
  // Text for screen readers only: a 1 px clipped box.
  const forScreenReadersOnly = (element: Element, cell: Element) => {
    for (let at: Element | null = element; at && at !== cell.parentElement; at = at.parentElement) {
      const box = at.getBoundingClientRect();
      if (getComputedStyle(at).position === "absolute" && box.width <= 1 && box.height <= 1)
        return true;
    }
    return false;
  };
  /** The boxes in which `cell`'s text is painted, one per line of each text. */
  const textBoxes = (cell: Element): DOMRect[] => {
    const boxes: DOMRect[] = [];
    const walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (!parent || !node.textContent?.trim()) continue;
      if (!rendered(parent) || forScreenReadersOnly(parent, cell)) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const box of range.getClientRects())
        if (box.width > 0.5 && box.height > 0.5) boxes.push(box);
    }
    return boxes;
  };
  const cells = [...main.querySelectorAll("table th, table td, [data-figure]")].filter(
    (cell) => rendered(cell) && textBoxes(cell).length > 0,
  );
  const nameOf = (cell: Element) => {
    const text = (cell.textContent ?? "").replace(/\s+/g, " ").trim();
    const table = cell.closest("table")?.getAttribute("aria-label");
    const heading = cell.closest("section")?.querySelector("h2, h3")?.textContent?.trim();
    const where = table ?? heading;
    return `"${text.length > 40 ? `${text.slice(0, 40)}…` : text}"${where ? ` in ${where}` : ""}`;
  };

  // Puts a line of text well inside the window, past the page's sticky header.
  const bringIntoView = (cell: Element, line: number) => {
    const inBand = (box: DOMRect | undefined) =>
      box !== undefined && box.top >= innerHeight * 0.15 && box.bottom <= innerHeight * 0.85;
    let box = textBoxes(cell)[line];
    if (inBand(box)) return box;
    window.scrollBy(0, box!.top - innerHeight / 2);
    box = textBoxes(cell)[line];
    if (inBand(box)) return box;
    // A sticky column stays where it is: at the top of the page it sits where it was laid out.
    window.scrollTo(0, 0);
    return textBoxes(cell)[line];
  };
  // An area whose scrollbar takes no room (WebKitGTK's overlay scrollbar)
  // answers the hit test itself over a strip along its bottom, where the thin
  // bar is drawn below the last line: that is no cover. WebKit gives that bar
  // even to an area that overflows by a fraction of a pixel, too little to
  // count above as scrolling.
  const overlayScrollbarOf = (element: Element, cell: Element) => {
    const overflow = getComputedStyle(element).overflowX;
    return (
      (overflow === "auto" || overflow === "scroll") &&
      element.scrollWidth > element.clientWidth &&
      element.contains(cell) &&
      (element as HTMLElement).offsetHeight === element.clientHeight
    );
  };
  const shownAt = (cell: Element, x: number, y: number) => {
    const top = document.elementFromPoint(x, y);
    return top !== null && (top === cell || cell.contains(top) || overlayScrollbarOf(top, cell));
  };

  const shown = new Set<Element>();
  for (const cell of cells) {
    const lines = textBoxes(cell).length;
    let seen = 0;
    let missed = 0;
    let hiddenLine: DOMRect | undefined;
    for (let line = 0; line < lines; line += 1) {
      const box = bringIntoView(cell, line);
      if (!box) continue;
      const y = box.top + box.height / 2;
      const span = Math.max(0, box.width - 2 * EDGE_INSET);
      const steps = Math.max(1, Math.ceil(span / 3));
      for (let step = 0; step <= steps; step += 1) {
        if (shownAt(cell, box.left + EDGE_INSET + (span * step) / steps, y)) seen += 1;
        else {
          missed += 1;
          hiddenLine ??= box;
        }
      }
    }
    if (missed === 0) shown.add(cell);
    else if (seen > 0) faults.push(`${nameOf(cell)} is shown only in part`);
    else faults.push(...hiddenWithoutCue(cell, hiddenLine!));
  }

  /** The span of `row` that scrolls into view: between its cells held at either side. */
  function shownSpan(area: Element, row: Element | null) {
    const left0 = area.getBoundingClientRect().left + area.clientLeft;
    let left = left0;
    let right = left0 + area.clientWidth;
    for (const held of row?.children ?? []) {
      const style = getComputedStyle(held);
      if (style.position !== "sticky") continue;
      if (style.left !== "auto") left = Math.max(left, held.getBoundingClientRect().right);
      else if (style.right !== "auto") right = Math.min(right, held.getBoundingClientRect().left);
    }
    return { left, right };
  }

  /**
   * The side of `area`'s shown span that the text in `box` reaches past, or
   * failing that its cell's content (a short figure in a column cut at one
   * side is covered with the column); null for a cell inside the span.
   */
  function hiddenSide(area: Element, cell: Element, box: DOMRect): "before" | "after" | null {
    const span = shownSpan(area, cell.closest("tr"));
    const cellBox = cell.getBoundingClientRect();
    const style = getComputedStyle(cell);
    const content = {
      left: cellBox.left + parseFloat(style.paddingLeft),
      right: cellBox.right - parseFloat(style.paddingRight),
    };
    for (const { left, right } of [box, content]) {
      if (left < span.left - 0.5) return "before";
      if (right > span.right + 0.5) return "after";
    }
    return null;
  }

  function hiddenWithoutCue(cell: Element, box: DOMRect): string[] {
    const area = areas.find((candidate) => candidate.contains(cell));
    if (!area) return [`${nameOf(cell)} is hidden, with nothing to scroll it into view`];
    const side = hiddenSide(area, cell, box);
    if (side === null) return [`${nameOf(cell)} is hidden, though its table shows where it lies`];
    const room =
      side === "after" ? area.scrollWidth - area.clientWidth - area.scrollLeft : area.scrollLeft;
    if (room <= 1)
      return [`${nameOf(cell)} is hidden, yet its table cannot scroll towards it (${side})`];
    const found: string[] = [];
    if (area.getAttribute("tabindex") !== "0")
      found.push(`${nameOf(cell)} is hidden in an area that takes no keyboard focus`);
    const scope = cell.closest("tr") ?? area;
    const cue = [...scope.querySelectorAll(`[data-scroll-shade="${side}"]`)].some((shade) => {
      const style = getComputedStyle(shade);
      const drawn = style.backgroundImage !== "none" && Number(style.opacity) > 0;
      const at = shade.getBoundingClientRect();
      const between = side === "after" ? at.left <= box.left + 1 : at.right >= box.right - 1;
      const besideIt = at.top < box.bottom && at.bottom > box.top;
      return rendered(shade) && drawn && at.width >= 6 && between && besideIt;
    });
    if (!cue) found.push(`${nameOf(cell)} is hidden with no scroll shade on its side (${side})`);
    return found;
  }

  // A figure wider than the room its row leaves between the held columns
  // shows in full at no sideways position.
  for (const area of areas) {
    for (const row of area.querySelectorAll("tr")) {
      const { left, right } = shownSpan(area, row);
      const scrolling = [...row.children].filter(
        (cell) => getComputedStyle(cell).position !== "sticky",
      );
      for (const cell of scrolling) {
        const boxes = textBoxes(cell);
        if (boxes.length === 0) continue;
        const width =
          Math.max(...boxes.map((box) => box.right)) - Math.min(...boxes.map((box) => box.left));
        if (width > right - left + 1)
          faults.push(
            `${nameOf(cell)} is ${Math.round(width)} px wide, more than the ${Math.round(right - left)} px its table shows between held columns`,
          );
      }
    }
  }

  // Spacing is measured as laid out, with the page at the top.
  window.scrollTo(0, 0);
  const placed = [...shown].map((cell) => ({
    cell,
    boxes: textBoxes(cell).map((box) => ({
      left: box.left + scrollX,
      right: box.right + scrollX,
      top: box.top + scrollY,
      bottom: box.bottom + scrollY,
    })),
  }));
  for (let i = 0; i < placed.length; i += 1) {
    for (let j = i + 1; j < placed.length; j += 1) {
      const a = placed[i]!;
      const b = placed[j]!;
      if (a.cell.contains(b.cell) || b.cell.contains(a.cell)) continue;
      const tooClose = a.boxes.some((p) =>
        b.boxes.some((q) => {
          const across = Math.max(q.left - p.right, p.left - q.right);
          const down = Math.max(q.top - p.bottom, p.top - q.bottom);
          return across < MIN_GAP && down < MIN_GAP;
        }),
      );
      if (tooClose) faults.push(`${nameOf(a.cell)} and ${nameOf(b.cell)} touch`);
    }
  }
  return faults;
}
