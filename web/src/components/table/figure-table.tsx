import { createContext, type ReactNode, useContext, useRef } from "react";
import { cn } from "~/lib/cn";
import { HELD_ATTRIBUTE, type ScrollEdges, useScrollEdges } from "./use-scroll-edges";

/**
 * Container widths below which a table folds its folding columns into the
 * row header's `FoldedFigures` line. Each needs its classes spelled out, so
 * that the style sheet carries them.
 */
const FOLDS = {
  "28rem": { column: "@max-md/figures:hidden", figures: "@md/figures:hidden" },
  "32rem": { column: "@max-lg/figures:hidden", figures: "@lg/figures:hidden" },
  "36rem": { column: "@max-xl/figures:hidden", figures: "@xl/figures:hidden" },
  "42rem": { column: "@max-2xl/figures:hidden", figures: "@2xl/figures:hidden" },
  "56rem": { column: "@max-[56rem]/figures:hidden", figures: "@min-[56rem]/figures:hidden" },
} as const;

export type FoldWidth = keyof typeof FOLDS;

export interface FigureColumn<Row> {
  id: string;
  header: ReactNode;
  cell(row: Row): ReactNode;
  /**
   * The column that answers the page's question: held at the right edge
   * while the columns before it scroll.
   */
  answer?: boolean;
  /** Figures in bold. */
  bold?: boolean;
  /**
   * The row header restates this column's figure in its `FoldedFigures`
   * line, so the column may leave when the table is narrow.
   */
  folds?: boolean;
  /**
   * A fixed width (a CSS length). Once columns have one, the row header
   * takes the rest, never less than its `minWidth` beside the columns that
   * do not fold, so that tables of one kind line up.
   */
  width?: string;
}

interface FigureTableProps<Row> {
  /** The accessible name of the table and of its scrolling area. */
  label: string;
  /** The first column: names the row and stays at the left edge. */
  rowHeader: { header: ReactNode; cell(row: Row): ReactNode; minWidth?: string };
  columns: readonly FigureColumn<Row>[];
  rows: readonly Row[];
  rowKey(row: Row): string;
  /**
   * A narrow column before the row header, held with it, for a control that
   * picks the row (a radio); `label` names the untitled column.
   */
  select?: { label: string; cell(row: Row): ReactNode };
  /**
   * Dimmed rows are drawn at 60% opacity (their text keeps full colour for
   * contrast) and carry `data-dimmed`.
   */
  dimmed?(row: Row): boolean;
  /** The highlighted row (the player's own level, say) is tinted and carries `data-highlighted`. */
  highlighted?(row: Row): boolean;
  /** Marks such as a picked row's tint. */
  rowClassName?(row: Row): string | undefined;
  /** A click anywhere in the row; the row's own control stays the keyboard's way to it. */
  onRowClick?(row: Row): void;
  rowAttributes?(row: Row): Record<`data-${string}`, string>;
  /** Below this width of the space the table has, folding columns fold. */
  foldBelow: FoldWidth;
}

const FoldClasses = createContext<(typeof FOLDS)[FoldWidth] | null>(null);

function useFold(user: string) {
  const fold = useContext(FoldClasses);
  if (fold === null) throw new Error(`${user} must be used within a FigureTable`);
  return fold;
}

/**
 * The figures of the folded columns, in the row header: shown exactly while
 * those columns are folded away.
 */
export function FoldedFigures({ children }: { children: ReactNode }) {
  return <span className={useFold("FoldedFigures").figures}>{children}</span>;
}

/** The wide form of a text that FoldedFigures shortens: shown exactly while nothing is folded. */
export function UnfoldedOnly({ children }: { children: ReactNode }) {
  return <span className={useFold("UnfoldedOnly").column}>{children}</span>;
}

const CELL = "border-b py-2 align-top";
// The select column's fixed width, by which the row header stands off the left edge.
const SELECT_WIDTH = { cell: "w-8 min-w-8 max-w-8 pr-2", left: "left-8", rem: 2 };
const NUMBER = "pl-3 text-right tabular-nums @md/figures:pl-4";
const HELD = "sticky z-10 bg-card";
const HELD_ROW_HEADER = { [HELD_ATTRIBUTE]: "row-header" };
const HELD_ANSWER = { [HELD_ATTRIBUTE]: "answer" };
const HELD_SELECT = { [HELD_ATTRIBUTE]: "select" };

// The row header carries both sides' shades, at the offsets that
// use-scroll-edges writes on the area. A cover takes the row's own background
// and takes clicks, so that what it hides is hidden to the pointer too; the
// shade beside it lets them through to the figures it tints.
const COVER = "absolute inset-y-0 bg-inherit";
const SHADE = "pointer-events-none absolute inset-y-0 w-3 from-foreground/20 to-transparent";
const COVER_BEFORE = `${COVER} left-full w-(--cover-before)`;
// A shade never reaches past the far edge of the shown columns, nor over the row header.
const SHADE_BEFORE = `${SHADE} left-[min(calc(100%+var(--cover-before)),calc(var(--after-edge)-0.75rem))] bg-linear-to-r`;
const COVER_AFTER = `${COVER} left-[calc(var(--after-edge)-var(--cover-after))] w-(--cover-after)`;
const SHADE_AFTER = `${SHADE} left-[max(100%,calc(var(--after-edge)-var(--cover-after)-0.75rem))] bg-linear-to-l`;

/**
 * On each side that hides columns: a cover over the column cut there, so no
 * figure shows in part, and a shade that says more lies that way.
 */
function ScrollShades({ edges }: { edges: ScrollEdges }) {
  return (
    <>
      {edges.before && (
        <>
          <span aria-hidden className={COVER_BEFORE} />
          <span aria-hidden data-scroll-shade="before" className={SHADE_BEFORE} />
        </>
      )}
      {edges.after && (
        <>
          <span aria-hidden className={COVER_AFTER} />
          <span aria-hidden data-scroll-shade="after" className={SHADE_AFTER} />
        </>
      )}
    </>
  );
}

/**
 * The table frame of every tool: lays a table out by the width it is given,
 * not by the window's. Narrow, the folding columns give way to the row
 * header's sub-line; narrower still, the columns between the row header and
 * the answer scroll sideways under both, with a shade on the side that hides
 * figures and a cover over a column cut there, and the area takes keyboard
 * focus to scroll.
 */
export function FigureTable<Row>({
  label,
  rowHeader,
  columns,
  rows,
  rowKey,
  select,
  dimmed,
  highlighted,
  rowClassName,
  onRowClick,
  rowAttributes,
  foldBelow,
}: FigureTableProps<Row>) {
  const area = useRef<HTMLDivElement>(null);
  const edges = useScrollEdges(area);
  const fold = FOLDS[foldBelow];
  const columnClass = (column: FigureColumn<Row>) =>
    cn(CELL, NUMBER, column.folds && fold.column, column.answer && [HELD, "right-0"]);
  const rowHeaderClass = cn(CELL, HELD, select ? SELECT_WIDTH.left : "left-0", "pr-3 text-left");
  const selectClass = cn(CELL, HELD, "left-0", SELECT_WIDTH.cell);
  // With fixed widths the table is never narrower than the columns that stay
  // add up to, so the row header keeps its least.
  const fixedWidths = columns.flatMap((column) => (column.width ? [column.width] : []));
  const stayingWidths = columns.flatMap((column) =>
    column.width && !column.folds ? [column.width] : [],
  );
  const least = [
    ...stayingWidths,
    rowHeader.minWidth ?? "0px",
    `${select ? SELECT_WIDTH.rem : 0}rem`,
  ];
  const tableWidth =
    fixedWidths.length > 0 ? { width: `max(100%, ${least.join(" + ")})` } : undefined;

  return (
    <FoldClasses.Provider value={fold}>
      <div className="@container/figures">
        <div
          ref={area}
          role="region"
          aria-label={label}
          tabIndex={edges.before || edges.after ? 0 : undefined}
          className="overflow-x-auto rounded-sm focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none"
        >
          <table
            aria-label={label}
            className={cn(
              "w-full border-separate border-spacing-0 text-sm",
              tableWidth && "table-fixed",
            )}
            style={tableWidth}
          >
            <thead className="text-muted-foreground">
              <tr>
                {select && (
                  <th scope="col" className={selectClass} {...HELD_SELECT}>
                    <span className="sr-only">{select.label}</span>
                  </th>
                )}
                <th scope="col" className={cn(rowHeaderClass, "font-medium")} {...HELD_ROW_HEADER}>
                  {rowHeader.header}
                  <ScrollShades edges={edges} />
                </th>
                {columns.map((column) => (
                  <th
                    key={column.id}
                    scope="col"
                    className={cn(columnClass(column), "font-medium")}
                    {...(column.answer && HELD_ANSWER)}
                    style={column.width ? { width: column.width } : undefined}
                  >
                    {column.header}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr
                  key={rowKey(row)}
                  {...rowAttributes?.(row)}
                  data-dimmed={dimmed?.(row) || undefined}
                  data-highlighted={highlighted?.(row) || undefined}
                  className={cn(
                    "data-dimmed:opacity-60 data-highlighted:bg-accent",
                    onRowClick && "cursor-pointer",
                    rowClassName?.(row),
                  )}
                  onClick={onRowClick && (() => onRowClick(row))}
                >
                  {select && <td className={selectClass}>{select.cell(row)}</td>}
                  <th scope="row" className={cn(rowHeaderClass, "font-normal")}>
                    {rowHeader.cell(row)}
                    <ScrollShades edges={edges} />
                  </th>
                  {columns.map((column) => (
                    <td
                      key={column.id}
                      className={cn(columnClass(column), column.bold && "font-semibold")}
                    >
                      {column.cell(row)}
                    </td>
                  ))}
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </div>
    </FoldClasses.Provider>
  );
}
