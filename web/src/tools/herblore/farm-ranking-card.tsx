import { ChevronLeft, ChevronRight, Zap } from "~/lib/icons/line-icons";
import type { FarmRankEntry } from "quillmere-engine";
import { useState } from "react";
import { Badge } from "~/components/ui/badge";
import { Button } from "~/components/ui/button";
import { cn } from "~/lib/cn";
import { engine } from "~/lib/engine";
import { HerbloreCard } from "./herblore-card";
import { useMonster } from "./monster-provider";
import { useSettled } from "./use-settled";

/**
 * "Best to farm": the farmable monsters by XP per kill with the player's bank
 * setup, ten a page; `onPick` takes the monster of a pressed entry.
 */
export function FarmRankingCard({ onPick }: { onPick(monsterId: number): void }) {
  const { rankedPromise, retryRanking } = useMonster();
  const ranking = useSettled(rankedPromise);
  // Kept across setting changes; the page shown is clamped to the pages there are.
  const [pageIndex, setPageIndex] = useState(0);
  return (
    <HerbloreCard
      className="space-y-4"
      icon={<Zap aria-hidden className="size-5" />}
      title="Best to farm"
      description="Farmable monsters by XP per kill with your Bank setup (bosses & superiors excluded). Actual XP/hr depends on your kill speed."
    >
      {ranking.status === "fulfilled" ? (
        <RankingPage
          entries={ranking.value!}
          pageIndex={pageIndex}
          onPageChange={setPageIndex}
          onPick={onPick}
        />
      ) : ranking.status === "rejected" ? (
        <RankingFailed onRetry={retryRanking} />
      ) : (
        <RankingPlaceholder />
      )}
    </HerbloreCard>
  );
}

function RankingPage({
  entries,
  pageIndex,
  onPageChange,
  onPick,
}: {
  entries: readonly FarmRankEntry[];
  pageIndex: number;
  onPageChange(pageIndex: number): void;
  onPick(monsterId: number): void;
}) {
  const { monsterId } = useMonster();
  const page = engine.herblore.farmRankingPage(entries.length, pageIndex);
  return (
    <>
      {/* WebKit hands a list drawn without markers to screen readers as a
          plain group; the role keeps it a list there. */}
      <ol role="list" className="space-y-1" aria-label="Farmable monsters by XP per kill">
        {entries.slice(page.begin, page.end).map((entry, position) => {
          const selected = entry.monsterId === monsterId;
          return (
            <li key={entry.monsterId}>
              <button
                type="button"
                aria-current={selected ? "true" : undefined}
                onClick={() => onPick(entry.monsterId)}
                className={cn(
                  "flex w-full items-center gap-3 rounded-md px-2 py-1.5 text-left text-sm transition-colors",
                  "hover:bg-accent focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none",
                  selected && "bg-primary/10 font-medium ring-1 ring-primary/40",
                )}
              >
                <span
                  data-figure
                  className="w-7 shrink-0 text-right text-xs text-muted-foreground tabular-nums"
                >
                  {page.begin + position + 1}
                </span>
                <span className="min-w-0 flex-1 truncate">{entry.monsterName}</span>
                <Badge data-figure className="tabular-nums">
                  {entry.xpPerKillBadge}
                </Badge>
              </button>
            </li>
          );
        })}
      </ol>
      <div className="flex items-center justify-between gap-2 border-t pt-3 text-xs text-muted-foreground">
        <span>{page.countLine}</span>
        <div className="flex items-center gap-1">
          <Button
            variant="ghost"
            size="icon"
            aria-label="Previous page"
            disabled={page.isFirst}
            onClick={() => onPageChange(page.pageIndex - 1)}
          >
            <ChevronLeft aria-hidden />
          </Button>
          <span className="tabular-nums" aria-live="polite">
            {page.pageLabel}
          </span>
          <Button
            variant="ghost"
            size="icon"
            aria-label="Next page"
            disabled={page.isLast}
            onClick={() => onPageChange(page.pageIndex + 1)}
          >
            <ChevronRight aria-hidden />
          </Button>
        </div>
      </div>
    </>
  );
}

function RankingPlaceholder() {
  return (
    <div aria-busy="true">
      <div className="space-y-1">
        {Array.from({ length: 10 }, (_, i) => (
          <div key={i} className="h-8 animate-pulse rounded-md bg-muted" />
        ))}
      </div>
      <p className="mt-3 border-t pt-3 text-xs text-muted-foreground">
        Finding the best monsters to farm…
      </p>
    </div>
  );
}

function RankingFailed({ onRetry }: { onRetry(): void }) {
  return (
    <div role="alert" className="flex items-center justify-between gap-2 text-sm">
      <span className="text-muted-foreground">The ranking could not be worked out.</span>
      <Button variant="outline" size="sm" onClick={onRetry}>
        Try again
      </Button>
    </div>
  );
}
