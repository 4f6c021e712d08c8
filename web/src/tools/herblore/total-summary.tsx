import { FlaskConical, Sparkles, TestTubes } from "~/lib/icons/line-icons";
import type { ReactNode } from "react";
import { Tooltip } from "~/components/ui/tooltip";
import { engine } from "~/lib/engine";
import { useBank } from "./bank-provider";
import { HerbloreCard } from "./herblore-card";
import { useHerbloreSettings } from "./herblore-settings-provider";

/** The total banked XP, its two sources, the goal area and the share bar. */
export function TotalSummary() {
  const { result, texts } = useBank();
  const { herbloreLevel, targetLevel } = useHerbloreSettings().state;
  const goal = engine.herblore.bankGoal(result.grandTotal, herbloreLevel, targetLevel);
  return (
    <HerbloreCard highlighted aria-label="Total banked Herblore XP" className="pb-6">
      <div className="flex flex-wrap items-start justify-between gap-6">
        <div>
          <p className="flex items-center gap-2 text-sm font-medium text-muted-foreground">
            <Sparkles aria-hidden className="size-4" />
            Total banked Herblore XP
          </p>
          <p className="mt-1 text-4xl font-bold tabular-nums" data-testid="grand-total" data-figure>
            {texts.grandTotal}
          </p>
          <p className="mt-1 text-xs text-muted-foreground">
            Expected value · figures rounded for display
          </p>
        </div>
        <div className="grid grid-cols-2 gap-3">
          <SourceTile
            icon={<FlaskConical aria-hidden className="size-4" />}
            label="From potions"
            value={texts.potionXp}
          />
          <SourceTile
            icon={<TestTubes aria-hidden className="size-4 text-lye" />}
            label="From Mixology"
            value={texts.mixologyXp}
            hint="optimal-case"
          />
        </div>
      </div>

      {goal.shown ? (
        <div className="mt-5 space-y-2" data-testid="goal">
          <div className="flex flex-wrap items-baseline justify-between gap-2 text-sm">
            <span className="font-medium">{goal.heading}</span>
            <span className="font-semibold tabular-nums" data-figure>
              {goal.remaining}
            </span>
          </div>
          <div
            role="progressbar"
            aria-label="Progress toward the goal"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={goal.progressPercent}
            className="h-2 overflow-hidden rounded-full bg-muted"
          >
            <div className="h-full bg-primary" style={{ width: `${goal.progressPercent}%` }} />
          </div>
          <p className="text-xs text-muted-foreground">{goal.summary}</p>
        </div>
      ) : (
        <p className="mt-5 text-sm text-muted-foreground">
          {goal.hintBefore}
          <strong className="font-semibold text-foreground">{goal.hintEmphasis}</strong>
          {goal.hintAfter}
        </p>
      )}

      {texts.potionShare !== null && (
        <div className="absolute inset-x-0 bottom-0 flex h-1.5">
          <Tooltip content={texts.potionShareLabel}>
            <span
              role="img"
              tabIndex={0}
              aria-label={texts.potionShareLabel}
              className="h-full bg-primary"
              style={{ width: `${texts.potionShare}%` }}
            />
          </Tooltip>
          <Tooltip content={texts.mixologyShareLabel}>
            <span
              role="img"
              tabIndex={0}
              aria-label={texts.mixologyShareLabel}
              className="h-full flex-1 bg-lye"
            />
          </Tooltip>
        </div>
      )}
    </HerbloreCard>
  );
}

function SourceTile({
  icon,
  label,
  value,
  hint,
}: {
  icon: ReactNode;
  label: string;
  value: string;
  hint?: string;
}) {
  return (
    <div className="min-w-32 rounded-lg border bg-background/60 px-3 py-2">
      <p className="flex items-center gap-1.5 text-xs text-muted-foreground">
        {icon}
        {label}
      </p>
      <p className="text-xl font-semibold tabular-nums" data-figure>
        {value}
      </p>
      {hint && <p className="text-[11px] text-muted-foreground">{hint}</p>}
    </div>
  );
}
