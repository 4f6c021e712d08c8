import { type RefObject, useEffect, useState } from "react";
import { type ColumnSpan, cutColumnCovers } from "./cut-column-covers";

export interface ScrollEdges {
  /** Content lies hidden to the left (the area has been scrolled). */
  before: boolean;
  /** Content lies hidden to the right. */
  after: boolean;
}

const NONE: ScrollEdges = { before: false, after: false };

/** Marks the head cells of the columns held while the others scroll. */
export const HELD_ATTRIBUTE = "data-held";

function columnSpan(cell: HTMLElement): ColumnSpan {
  const box = cell.getBoundingClientRect();
  const style = getComputedStyle(cell);
  return {
    left: box.left,
    right: box.right,
    contentLeft: box.left + parseFloat(style.paddingLeft),
    contentRight: box.right - parseFloat(style.paddingRight),
  };
}

/**
 * Writes, as custom properties of the area, where the shades of its held row
 * header go: `--after-edge`, from the row header's left edge to where the
 * scrolling columns end on the right, and `--cover-before`/`--cover-after`,
 * how much of a column cut by either edge to cover.
 */
function placeCovers(area: HTMLElement, edges: ScrollEdges) {
  const head = area.querySelector("thead tr");
  if (!head) return;
  const cells = [...head.children].filter(
    (cell): cell is HTMLElement => cell instanceof HTMLElement && cell.offsetParent !== null,
  );
  const rowHeader = cells.find((cell) => cell.getAttribute(HELD_ATTRIBUTE) === "row-header");
  if (!rowHeader) return;
  const answer = cells.find((cell) => cell.getAttribute(HELD_ATTRIBUTE) === "answer");
  const areaBox = area.getBoundingClientRect();
  const rowHeaderBox = rowHeader.getBoundingClientRect();
  const left = rowHeaderBox.right;
  const right = answer
    ? answer.getBoundingClientRect().left
    : areaBox.left + area.clientLeft + area.clientWidth;
  const scrolling = cells.filter((cell) => !cell.hasAttribute(HELD_ATTRIBUTE));
  const covers = cutColumnCovers(
    { left, right, hiddenBefore: edges.before, hiddenAfter: edges.after },
    scrolling.map(columnSpan),
  );
  area.style.setProperty("--after-edge", `${right - rowHeaderBox.left}px`);
  area.style.setProperty("--cover-before", `${covers.before}px`);
  area.style.setProperty("--cover-after", `${covers.after}px`);
}

/**
 * Which sides of a sideways-scrolling area hide content, followed through
 * scrolling and every change of the area's or its content's size; and, for
 * the table frame's shades, how much of a column cut at either side to cover.
 * The pre-rendered page knows no sizes, so both sides start false.
 */
export function useScrollEdges(area: RefObject<HTMLElement | null>): ScrollEdges {
  const [edges, setEdges] = useState(NONE);
  useEffect(() => {
    const element = area.current;
    if (!element) return;
    const measure = () => {
      const hidden = element.scrollWidth - element.clientWidth;
      // Sub-pixel widths leave a fraction of a pixel that no one can scroll to.
      const before = element.scrollLeft > 1;
      const after = hidden - element.scrollLeft > 1;
      placeCovers(element, { before, after });
      setEdges((old) => (old.before === before && old.after === after ? old : { before, after }));
    };
    measure();
    element.addEventListener("scroll", measure, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(element);
    for (const child of element.children) resize.observe(child);
    return () => {
      element.removeEventListener("scroll", measure);
      resize.disconnect();
    };
  }, [area]);
  return edges;
}
