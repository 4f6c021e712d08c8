import { Axe, Gauge, Info, Package } from "~/lib/icons/line-icons";
import type { ValeTotemsColumn, ValeTotemsRow } from "quillmere-engine";
import { Banner, Footnotes, ToolCard } from "~/components/skill/tool-card";
import {
  type FigureColumn,
  FigureTable,
  FoldedFigures,
  UnfoldedOnly,
} from "~/components/table/figure-table";
import { Badge } from "~/components/ui/badge";
import { Button } from "~/components/ui/button";
import { engine, fromEngine } from "~/lib/engine";
import { openFletchingSettings } from "./fletching-settings-dialog-opener";
import { SupplyModeToggle } from "./supply-mode-toggle";
import { useValeTotemsPlan } from "./vale-totems-plan-provider";

type FigureColumnId = Exclude<ValeTotemsColumn["id"], "log">;

// How each column shows: XP/run and Runs/h fold into the log's sub-line,
// Hours answers the page.
const COLUMN_CELLS: Record<FigureColumnId, Omit<FigureColumn<ValeTotemsRow>, "id" | "header">> = {
  xpPerRun: { cell: (row) => row.texts.xpPerRun, folds: true },
  cycleSeconds: { cell: (row) => <Seconds text={row.texts.cycle} /> },
  runsPerHour: { cell: (row) => row.texts.runsPerHour, folds: true },
  gatherSecondsPerRun: { cell: (row) => <Seconds text={row.texts.gatherPerRun} /> },
  fletchingXpPerHour: { cell: (row) => row.texts.fletchingXpPerHour, bold: true },
  woodcuttingXpPerHour: { cell: (row) => <WoodcuttingXpCell row={row} /> },
  logsToTarget: { cell: (row) => row.texts.logs },
  hoursToTarget: { cell: (row) => row.texts.hours, answer: true },
};

function columnsFor(selfSufficient: boolean): FigureColumn<ValeTotemsRow>[] {
  return engine.fletching.VALE_TOTEMS_COLUMNS.filter(
    (column) => column.id !== "log" && (selfSufficient || !column.selfSufficientOnly),
  ).map((column) => ({
    id: column.id,
    header: column.label,
    ...COLUMN_CELLS[column.id as FigureColumnId],
  }));
}

const columns = fromEngine(() => ({ banked: columnsFor(false), selfSufficient: columnsFor(true) }));

/** XP per run and per hour, logs and hours to the target, one row per log. */
export function ValeTotemsRateTable() {
  const { result } = useValeTotemsPlan();
  return (
    <ToolCard
      icon={<Gauge aria-hidden className="size-5" />}
      title="Rate table"
      description={engine.fletching.VALE_TOTEMS_CARD_DESCRIPTION}
    >
      <SupplyModeToggle />
      <div className="flex flex-wrap items-center gap-2">
        <Button variant="outline" size="sm" onClick={() => openFletchingSettings("valeTotems")}>
          <Package aria-hidden />
          {result.runShapeChipLabel}
        </Button>
        {result.chipLabels.map((label) => (
          <Badge key={label}>{label}</Badge>
        ))}
        {result.axeChipLabel !== null && (
          <Button variant="outline" size="sm" onClick={() => openFletchingSettings("valeTotems")}>
            <Axe aria-hidden />
            {result.axeChipLabel}
          </Button>
        )}
      </div>
      {result.selfSufficientNote !== null && (
        <p className="flex items-start gap-2 text-xs text-muted-foreground">
          <Info aria-hidden className="mt-0.5 size-3.5 shrink-0" />
          {result.selfSufficientNote}
        </p>
      )}
      <Banner kind="celebration" text={result.targetReachedBanner} />
      <Banner kind="lock" text={result.fletchingRequirementBanner} />
      <FigureTable
        label="Rate table"
        columns={result.selfSufficient ? columns().selfSufficient : columns().banked}
        rows={result.rows}
        rowHeader={{
          header: engine.fletching.VALE_TOTEMS_COLUMNS[0].label,
          cell: (row) => <LogCell row={row} />,
        }}
        rowKey={(row) => row.totemLog.id}
        rowAttributes={(row) => ({ "data-log": row.totemLog.id })}
        dimmed={(row) => row.dimmed}
        foldBelow="36rem"
      />
      <Footnotes lines={result.footnotes} />
    </ToolCard>
  );
}

/** The log's name, its requirement, the folded figures, the badges. */
function LogCell({ row }: { row: ValeTotemsRow }) {
  const { texts } = row;
  const badges = texts.fletchingLevelBadge || texts.bankedOnlyBadge || texts.woodcuttingLevelBadge;
  return (
    <>
      <span className="block font-semibold">{row.totemLog.name}</span>
      {/* A dimmed row keeps full-colour text under its opacity, so it stays legible. */}
      <span className={row.dimmed ? "block text-xs" : "block text-xs text-muted-foreground"}>
        {texts.requirement}
        <FoldedFigures> · {texts.metricsSubLine}</FoldedFigures>
      </span>
      {badges && (
        <span className="mt-1 flex flex-wrap gap-1">
          {texts.fletchingLevelBadge && (
            <Badge variant="outline">{texts.fletchingLevelBadge}</Badge>
          )}
          {texts.bankedOnlyBadge && (
            // A filled badge under the row's opacity falls below 4.5:1, so a dimmed row outlines it.
            <Badge variant={row.dimmed ? "outline" : "secondary"} className="whitespace-normal">
              <UnfoldedOnly>{texts.bankedOnlyBadge}</UnfoldedOnly>
              <FoldedFigures>{texts.bankedOnlyNarrowBadge}</FoldedFigures>
            </Badge>
          )}
          {texts.woodcuttingLevelBadge && (
            <Badge variant="outline">{texts.woodcuttingLevelBadge}</Badge>
          )}
        </span>
      )}
    </>
  );
}

function WoodcuttingXpCell({ row }: { row: ValeTotemsRow }) {
  const { texts } = row;
  return (
    <>
      {texts.woodcuttingXpPerHour}
      {texts.woodcuttingXpPerHourSubLine !== null && (
        <span
          className={
            row.dimmed
              ? "block text-xs font-normal"
              : "block text-xs font-normal text-muted-foreground"
          }
        >
          {texts.woodcuttingXpPerHourSubLine}
        </span>
      )}
    </>
  );
}

/** "1,563 s" keeps its unit on the figure's line. */
function Seconds({ text }: { text: string }) {
  return <span className="whitespace-nowrap">{text}</span>;
}
