import type { StrategyBandView, StrategyRowView } from "quillmere-engine";
import type { FigureColumn } from "~/components/table/figure-table";
import { Tooltip } from "~/components/ui/tooltip";
import { engine } from "~/lib/engine";

export interface StrategyColumn extends FigureColumn<StrategyRowView> {
  headerText: string;
  /** The figure as plain text: what sizes the column, and with `tone` what a card shows. */
  text(row: StrategyRowView): string;
  tone?(row: StrategyRowView): string | undefined;
}

// A dimmed row's figures keep the text colour: red or green at its opacity would not hold 4.5:1.
const signed = (row: StrategyRowView) =>
  !row.row.supplyOk ? undefined : row.negative ? "text-destructive" : "text-primary";

function figure(
  id: string,
  header: string,
  text: (row: StrategyRowView) => string,
  extra: Partial<StrategyColumn> = {},
): StrategyColumn {
  const { tone } = extra;
  return {
    id,
    // A heading a little wider than measured reaches into its cell's padding instead of wrapping.
    header: <span className="whitespace-nowrap">{header}</span>,
    headerText: header,
    text,
    cell: (row) => (tone ? <span className={tone(row)}>{text(row)}</span> : text(row)),
    ...extra,
  };
}

/** The strategy figures, in table order; both the table and the cards show them. */
export function strategyColumns(): readonly StrategyColumn[] {
  const [, , QUALITY, XP_PER_SWORD, SWORDS, HOURS, MAT_GP, GP_BACK, NET_GP, GP_PER_XP, BAND_NET] =
    engine.smithing.STRATEGY_COLUMNS;
  return [
    figure("quality", QUALITY, (row) => row.quality, {
      tone: (row) => (row.degenerate ? "font-semibold text-destructive" : undefined),
    }),
    // XP/sword and Hours fold into the alloy's sub-line, which restates them.
    figure("xp-per-sword", XP_PER_SWORD, (row) => row.xpPerSword, { folds: true }),
    figure("swords", SWORDS, (row) => row.swords),
    figure("hours", HOURS, (row) => row.hours, {
      folds: true,
      cell: (row) => (
        <Tooltip content={row.hoursTooltip}>
          <span tabIndex={0} className="underline decoration-dotted underline-offset-4">
            {row.hours}
          </span>
        </Tooltip>
      ),
    }),
    figure("material-gp", MAT_GP, (row) => row.materialGp),
    figure("gp-back", GP_BACK, (row) => row.commissionGp),
    figure("net-gp", NET_GP, (row) => row.netGp, { tone: signed, bold: true }),
    figure("gp-per-xp", GP_PER_XP, (row) => row.netGpPerXp, { tone: signed }),
    // What "Use best net for every band" compares, so it stays in view.
    figure("band-net", BAND_NET, (row) => row.bandNetGp, { tone: signed, answer: true }),
  ];
}

// Advance widths of the table's font in em, a little over: tabular figures
// and signs, separators, the dash that stands for a missing figure, then
// narrow, wide and other letters. A text wider than its cell runs on to the
// right, into the next figure, so the estimate errs on the wide side.
const WIDTHS_EM: readonly [RegExp, number][] = [
  [/[\d+\u2212]/, 0.66],
  [/[,. ]/, 0.27],
  [/\u2014/, 1],
  [/[iljtfrI/:()']/, 0.36],
  [/[mwMW]/, 0.88],
];
const LETTER_EM = 0.64;
const FONT_REM = 0.875;
const CELL_PADDING_REM = 1;

export function textWidthRem(text: string): number {
  let em = 0;
  for (const character of text)
    em += WIDTHS_EM.find(([kind]) => kind.test(character))?.[1] ?? LETTER_EM;
  return em * FONT_REM;
}

/**
 * One width per column for the tables of every band, from the widest figure
 * or heading of any band, so that the columns of one band line up with the
 * next. In rem, to the next sixteenth.
 */
export function sharedColumnWidths(
  columns: readonly StrategyColumn[],
  bands: readonly StrategyBandView[],
): Record<string, string> {
  const widths: Record<string, string> = {};
  for (const column of columns) {
    let widest = textWidthRem(column.headerText);
    for (const band of bands) {
      for (const row of band.rows) widest = Math.max(widest, textWidthRem(column.text(row)));
    }
    widths[column.id] = `${Math.ceil((widest + CELL_PADDING_REM) * 16) / 16}rem`;
  }
  return widths;
}
