import { ChevronRight, ListChecks, Sparkles } from "~/lib/icons/line-icons";
import type { StrategyBandView, StrategyRowView } from "quillmere-engine";
import { useMemo, useState } from "react";
import { ToolCard } from "~/components/skill/tool-card";
import { FigureTable, FoldedFigures } from "~/components/table/figure-table";
import { Badge } from "~/components/ui/badge";
import { Button } from "~/components/ui/button";
import { cn } from "~/lib/cn";
import { engine } from "~/lib/engine";
import { usePlan } from "./foundry-plan-provider";
import { PICKED_ROW, STALE_PICKED_ROW } from "./picked-row";
import { Warning } from "./smithing-card";
import { useSmithingSettings } from "./smithing-settings-provider";
import { type StrategyColumn, sharedColumnWidths, strategyColumns } from "./strategy-columns";
import { StrategyRowCards } from "./strategy-row-cards";

// The least the alloy column keeps beside the figures: a long label then takes two lines.
const ALLOY_MIN_WIDTH = "8.5rem";

/** One table of alloys per level band; the player picks one alloy per band. */
export function StrategyBands() {
  const { strategy } = usePlan().result;
  const { state, actions } = useSmithingSettings();
  const columns = useMemo(() => {
    const figures = strategyColumns();
    const widths = sharedColumnWidths(figures, strategy?.bands ?? []);
    return figures.map((column) => ({ ...column, width: widths[column.id] }));
  }, [strategy]);
  if (!strategy) return null;
  return (
    <ToolCard
      icon={<ListChecks aria-hidden className="size-5" />}
      title={engine.smithing.STRATEGY_CARD_TITLE}
      description={engine.smithing.STRATEGY_CARD_DESCRIPTION}
    >
      <div className="flex flex-wrap items-center justify-between gap-2">
        <div
          className="flex flex-wrap items-center gap-1"
          role="group"
          aria-label={engine.smithing.SORT_LABEL}
        >
          <span className="mr-1 text-sm font-medium">{engine.smithing.SORT_LABEL}</span>
          {engine.smithing.SORT_OPTIONS.map((option) => (
            <Button
              key={option.id}
              size="sm"
              variant={state.sortBy === option.id ? "primary" : "outline"}
              aria-pressed={state.sortBy === option.id}
              onClick={() => actions.setSortBy(option.id)}
            >
              {option.label}
            </Button>
          ))}
        </div>
        <Button
          size="sm"
          variant="outline"
          onClick={() => {
            for (const band of strategy.bands) {
              if (band.bestNetAlloyId) actions.setSelection(band.band.key, band.bestNetAlloyId);
            }
          }}
        >
          <Sparkles aria-hidden />
          {engine.smithing.BEST_NET_BUTTON_LABEL}
        </Button>
      </div>
      {strategy.degenerateWarning && <Warning boxed={false}>{strategy.degenerateWarning}</Warning>}
      {strategy.bands.map((band) => (
        <BandSection key={band.band.key} band={band} columns={columns} />
      ))}
    </ToolCard>
  );
}

function BandSection({
  band,
  columns,
}: {
  band: StrategyBandView;
  columns: readonly StrategyColumn[];
}) {
  const [open, setOpen] = useState(true);
  const { actions } = useSmithingSettings();
  const label = `${engine.smithing.STRATEGY_CARD_TITLE}: ${band.range}`;
  const pick = (row: StrategyRowView) => {
    if (row.row.supplyOk) actions.setSelection(band.band.key, row.row.alloy.id);
  };
  return (
    <details
      open={open}
      onToggle={(event) => setOpen(event.currentTarget.open)}
      data-band={band.band.key}
      className="rounded-md border"
    >
      <summary className="flex cursor-pointer list-none flex-wrap items-center gap-2 p-3 text-sm font-semibold [&::-webkit-details-marker]:hidden">
        <ChevronRight
          aria-hidden
          className={cn("size-4 transition-transform", open && "rotate-90")}
        />
        {band.range}
        {band.grogBadge && <Badge>{band.grogBadge}</Badge>}
        {band.pickLabel && (
          <span className="font-normal text-muted-foreground">· {band.pickLabel}</span>
        )}
        {band.needsReselection && (
          <Badge variant="outline" className="border-destructive text-destructive">
            {engine.smithing.NEEDS_RESELECTION_BADGE_LABEL}
          </Badge>
        )}
      </summary>
      <div className="space-y-3 px-3 pb-3">
        {band.reselectionWarning && <Warning>{band.reselectionWarning}</Warning>}
        {/* Below 56rem of space XP/sword and Hours fold into the alloy's sub-line;
            below 46rem, where the rest would still squeeze the alloy, cards stand in. */}
        <div className="@container/strategy">
          <div className="@max-[46rem]/strategy:hidden">
            <FigureTable
              label={label}
              select={{
                label: engine.smithing.STRATEGY_COLUMNS[0],
                cell: (row) => (
                  <input
                    type="radio"
                    name={`gf-band-${band.band.key}`}
                    aria-label={row.selectLabel}
                    checked={row.picked}
                    disabled={!row.row.supplyOk}
                    onChange={() => pick(row)}
                    className="mt-1 size-4 accent-primary"
                  />
                ),
              }}
              rowHeader={{
                header: engine.smithing.STRATEGY_COLUMNS[1],
                cell: (row) => <AlloyCell row={row} />,
                minWidth: ALLOY_MIN_WIDTH,
              }}
              columns={columns}
              rows={band.rows}
              rowKey={(row) => row.row.alloy.id}
              rowAttributes={(row) => ({ "data-alloy": row.row.alloy.id })}
              dimmed={(row) => !row.row.supplyOk}
              rowClassName={(row) =>
                row.picked ? (row.row.supplyOk ? PICKED_ROW : STALE_PICKED_ROW) : undefined
              }
              onRowClick={pick}
              foldBelow="56rem"
            />
          </div>
          <div className="@min-[46rem]/strategy:hidden">
            <StrategyRowCards label={label} band={band} columns={columns} pick={pick} />
          </div>
        </div>
        {band.pickPrompt && <p className="text-sm text-muted-foreground">{band.pickPrompt}</p>}
      </div>
    </details>
  );
}

/** The alloy's label, its score, the folded figures and the missing-unlock hint. */
function AlloyCell({ row }: { row: StrategyRowView }) {
  const dimmed = !row.row.supplyOk;
  return (
    <>
      <span className="block font-semibold">{row.label}</span>
      <span className={dimmed ? "block text-xs" : "block text-xs text-muted-foreground"}>
        {row.scoreLine}
        <FoldedFigures>{row.narrowLine}</FoldedFigures>
      </span>
      {row.hintBadge && (
        <Badge variant="outline" className="mt-1 whitespace-normal!">
          {row.hintBadge}
        </Badge>
      )}
    </>
  );
}
