import { Gauge, Percent } from "~/lib/icons/line-icons";
import type { BlastFurnaceRow } from "quillmere-engine";
import { ToolCard } from "~/components/skill/tool-card";
import { type FigureColumn, FigureTable } from "~/components/table/figure-table";
import { Badge } from "~/components/ui/badge";
import { Button } from "~/components/ui/button";
import { engine, fromEngine } from "~/lib/engine";
import { useBlastFurnacePlan } from "./blast-furnace-plan-provider";
import { PICKED_ROW, STALE_PICKED_ROW } from "./picked-row";
import { CelebrationBanner } from "./smithing-card";
import { useSmithingSettings } from "./smithing-settings-provider";
import { openSmithingSettings } from "./smithing-settings-dialog-opener";

// No sub-line restates a figure, so no column folds; Total gp answers the page.
const columns = fromEngine((): readonly FigureColumn<BlastFurnaceRow>[] => {
  const [, , BARS_PER_HOUR, XP_PER_HOUR, TOTAL_GP_PER_HOUR, GP_PER_XP, HOURS, TOTAL_GP] =
    engine.smithing.BLAST_FURNACE_COLUMNS;
  return [
    { id: "bars-per-hour", header: BARS_PER_HOUR, cell: (row) => row.texts.barsPerHour },
    { id: "xp-per-hour", header: XP_PER_HOUR, cell: (row) => row.texts.xpPerHour, bold: true },
    { id: "total-gp-per-hour", header: TOTAL_GP_PER_HOUR, cell: (row) => row.texts.totalGpPerHour },
    { id: "gp-per-xp", header: GP_PER_XP, cell: (row) => row.texts.gpPerXp },
    { id: "hours", header: HOURS, cell: (row) => row.texts.hours },
    { id: "total-gp", header: TOTAL_GP, cell: (row) => row.texts.totalGp, answer: true },
  ];
});

/** Bars, XP and gp per hour for every bar, and hours and gp to the target; picks the planned bar. */
export function RateTable() {
  const { result } = useBlastFurnacePlan();
  const { actions } = useSmithingSettings();
  const pick = (row: BlastFurnaceRow) => {
    if (!row.locked) actions.setBlastFurnaceBar(row.bar.id);
  };
  return (
    <ToolCard
      icon={<Gauge aria-hidden className="size-5" />}
      title={engine.smithing.BLAST_FURNACE_RATE_TABLE_TITLE}
      description={engine.smithing.BLAST_FURNACE_RATE_TABLE_DESCRIPTION}
    >
      <div className="flex flex-wrap items-center gap-x-3 gap-y-1">
        <Button
          variant="outline"
          size="sm"
          onClick={() => openSmithingSettings(engine.smithing.BLAST_FURNACE_SETTINGS_TAB)}
        >
          <Percent aria-hidden />
          {result.penaltyLabel}
        </Button>
        <span className="text-xs text-muted-foreground">
          {engine.smithing.BLAST_FURNACE_PENALTY_NOTE}
        </span>
      </div>
      {result.targetReachedBanner && (
        <CelebrationBanner>
          <p>{result.targetReachedBanner}</p>
        </CelebrationBanner>
      )}
      <FigureTable
        label={engine.smithing.BLAST_FURNACE_RATE_TABLE_TITLE}
        select={{
          label: engine.smithing.BLAST_FURNACE_COLUMNS[0],
          cell: (row) => (
            <input
              type="radio"
              name={engine.smithing.BLAST_FURNACE_RADIO_GROUP}
              aria-label={row.texts.selectLabel}
              checked={row.selected}
              disabled={row.locked}
              onChange={() => pick(row)}
              className="mt-1 size-4 accent-primary"
            />
          ),
        }}
        rowHeader={{
          header: engine.smithing.BLAST_FURNACE_COLUMNS[1],
          cell: (row) => <BarCell row={row} />,
        }}
        columns={columns()}
        rows={result.rows}
        rowKey={(row) => row.bar.id}
        rowAttributes={(row) => ({ "data-bar": row.bar.id })}
        dimmed={(row) => row.locked}
        rowClassName={(row) =>
          row.stale ? STALE_PICKED_ROW : row.selected ? PICKED_ROW : undefined
        }
        onRowClick={pick}
        foldBelow="32rem"
      />
    </ToolCard>
  );
}

/** The bar's name, its XP per bar and its badges. */
function BarCell({ row }: { row: BlastFurnaceRow }) {
  const { gauntletsBadge, levelBadge, reselectionBadge } = row.texts;
  return (
    <>
      <span className="block font-semibold">{row.bar.name}</span>
      {/* A dimmed row keeps full-colour text under its opacity, so it stays legible. */}
      <span className={row.locked ? "block text-xs" : "block text-xs text-muted-foreground"}>
        {row.texts.xpPerBar}
      </span>
      {(gauntletsBadge || levelBadge || reselectionBadge) && (
        <span className="mt-1 flex flex-wrap gap-1">
          {gauntletsBadge && <Badge variant="outline">{gauntletsBadge}</Badge>}
          {levelBadge && <Badge variant="outline">{levelBadge}</Badge>}
          {/* The longest badge wraps: kept on one line it widens the held
              column until a phone has no room left for the figures. */}
          {reselectionBadge && (
            <Badge
              variant="outline"
              className="border-destructive whitespace-normal! text-destructive"
            >
              {reselectionBadge}
            </Badge>
          )}
        </span>
      )}
    </>
  );
}
