import type { StrategyBandView, StrategyRowView } from "quillmere-engine";
import { Badge } from "~/components/ui/badge";
import { cn } from "~/lib/cn";
import { PICKED_CARD, STALE_PICKED_CARD } from "./picked-row";
import type { StrategyColumn } from "./strategy-columns";

interface StrategyRowCardsProps {
  label: string;
  band: StrategyBandView;
  columns: readonly StrategyColumn[];
  pick(row: StrategyRowView): void;
}

/**
 * A band's rows where a table would not fit: one card per alloy, every
 * figure under its own heading, so that none is cut off or squeezed.
 */
export function StrategyRowCards({ label, band, columns, pick }: StrategyRowCardsProps) {
  return (
    <ul aria-label={label} className="space-y-2">
      {band.rows.map((row) => {
        // A dimmed card's small text keeps full colour, for contrast, as a dimmed table row's does.
        const muted = row.row.supplyOk ? "text-muted-foreground" : undefined;
        return (
          <li
            key={row.row.alloy.id}
            data-alloy-card={row.row.alloy.id}
            data-dimmed={!row.row.supplyOk || undefined}
            onClick={() => pick(row)}
            className={cn(
              "rounded-md border p-3 text-sm data-dimmed:opacity-60",
              row.row.supplyOk && "cursor-pointer",
              row.picked && (row.row.supplyOk ? PICKED_CARD : STALE_PICKED_CARD),
            )}
          >
            <div className="flex items-start gap-2">
              <input
                type="radio"
                name={`gf-band-card-${band.band.key}`}
                aria-label={row.selectLabel}
                checked={row.picked}
                disabled={!row.row.supplyOk}
                onChange={() => pick(row)}
                className="mt-0.5 size-4 shrink-0 accent-primary"
              />
              <div className="min-w-0 flex-1">
                <span className="block font-semibold">{row.label}</span>
                <span className={cn("block text-xs", muted)}>
                  {row.scoreLine} · {row.hoursTooltip}
                </span>
                {row.hintBadge && (
                  // Important: the badge's own one-line rule comes later in the style sheet.
                  <Badge variant="outline" className="mt-1 whitespace-normal!">
                    {row.hintBadge}
                  </Badge>
                )}
              </div>
            </div>
            <dl className="mt-2 grid grid-cols-[repeat(auto-fill,minmax(6.5rem,1fr))] gap-x-4 gap-y-2">
              {columns.map((column) => (
                <div key={column.id} data-figure={column.id} className="min-w-0">
                  <dt className={cn("text-xs", muted)}>{column.headerText}</dt>
                  <dd
                    className={cn(
                      "tabular-nums [overflow-wrap:anywhere]",
                      column.bold && "font-semibold",
                      column.tone?.(row),
                    )}
                  >
                    {column.text(row)}
                  </dd>
                </div>
              ))}
            </dl>
          </li>
        );
      })}
    </ul>
  );
}
