/** A column's box and its content box, across the page. */
export interface ColumnSpan {
  left: number;
  right: number;
  contentLeft: number;
  contentRight: number;
}

/** The part of a scrolling table between its held columns, and the sides that hide content. */
export interface ShownSpan {
  left: number;
  right: number;
  hiddenBefore: boolean;
  hiddenAfter: boolean;
}

export interface CutColumnCovers {
  /** How far past the left edge of the shown span the cover reaches. */
  before: number;
  /** How far before the right edge of the shown span the cover starts. */
  after: number;
}

// A cut of a pixel takes only a glyph's blank side: the figure still reads whole.
const SLACK = 1;

/**
 * How much of the column cut by each edge of the shown span to cover, so that
 * a figure is either whole or hidden: a cut one reads as another value
 * ("340,2" for 340,250). A column whose content is cut is covered up to its
 * far edge; one cut only in its padding shows every figure whole.
 */
export function cutColumnCovers(shown: ShownSpan, columns: readonly ColumnSpan[]): CutColumnCovers {
  let before = 0;
  let after = 0;
  for (const column of columns) {
    const cutBy = (edge: number) =>
      column.contentLeft < edge - SLACK && column.contentRight > edge + SLACK;
    if (shown.hiddenBefore && cutBy(shown.left))
      before = Math.max(before, Math.min(column.right, shown.right) - shown.left);
    if (shown.hiddenAfter && cutBy(shown.right))
      after = Math.max(after, shown.right - Math.max(column.left, shown.left));
  }
  return { before, after };
}
