import type { LineIcon } from "~/lib/icons/line-icon";
import { Anvil, Award, Clock, Coins, HandCoins, Scale, Swords } from "~/lib/icons/line-icons";
import { cn } from "~/lib/cn";
import { usePlan } from "./foundry-plan-provider";
import { Marked } from "./smithing-about";
import { CelebrationBanner, Warning } from "./smithing-card";

// The tiles in the order the plan lists them: swords, hours, to spend, gp back, net gp, reputation.
const TILE_ICONS: readonly LineIcon[] = [Swords, Clock, Coins, HandCoins, Scale, Award];
const NET_TILE = 4;

/** The totals of the picked strategies, or that the target is already reached. */
export function PlanSummary() {
  const { summary } = usePlan().result;
  if (summary.targetReachedTitle) {
    return (
      <CelebrationBanner>
        <p className="font-semibold">{summary.targetReachedTitle}</p>
        <p>{summary.targetReachedLine}</p>
      </CelebrationBanner>
    );
  }
  return (
    <section
      aria-label={summary.heading}
      className="space-y-4 rounded-lg border border-primary/40 bg-accent/40 p-4 sm:p-6"
    >
      <div className="flex flex-col gap-6 lg:flex-row lg:items-start lg:justify-between">
        <div className="space-y-1">
          <h2 className="flex items-center gap-2 text-sm font-medium">
            <Anvil aria-hidden className="size-5 text-primary" />
            {summary.heading}
          </h2>
          <p className="text-3xl font-semibold tabular-nums" data-total-xp data-figure>
            {summary.xp}
          </p>
          <p className="text-sm text-muted-foreground">{summary.xpLine}</p>
        </div>
        <dl className="grid grid-cols-2 gap-3 sm:grid-cols-3">
          {summary.tiles.map((tile, index) => {
            const Icon = TILE_ICONS[index];
            const net = index === NET_TILE;
            return (
              <div key={tile.label} className="min-w-32 rounded-md border bg-card p-3">
                <dt className="flex items-center gap-1.5 text-xs text-muted-foreground">
                  {Icon && <Icon aria-hidden className="size-3.5" />}
                  {tile.label}
                </dt>
                <dd
                  data-figure
                  className={cn(
                    "text-lg font-semibold tabular-nums",
                    net && (summary.netNegative ? "text-destructive" : "text-primary"),
                  )}
                >
                  {tile.value}
                </dd>
                {tile.hint && <dd className="text-xs text-muted-foreground">{tile.hint}</dd>}
              </div>
            );
          })}
        </dl>
      </div>
      {summary.minimumLevelFooter && (
        <p className="border-t pt-3 text-sm">
          <Marked text={summary.minimumLevelFooter} />
        </p>
      )}
      {summary.reselectionFooter && (
        // On the card's own colour: over the summary's tint the error colour falls below 4.5:1.
        <div className="rounded-md bg-card p-3">
          <Warning boxed={false}>
            <Marked text={summary.reselectionFooter} />
          </Warning>
        </div>
      )}
      {summary.noPickFooter && (
        <p className="border-t pt-3 text-sm">
          <Marked text={summary.noPickFooter} />
        </p>
      )}
    </section>
  );
}
