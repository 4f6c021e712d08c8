import { Lock, TestTubes } from "~/lib/icons/line-icons";
import type { PasteColour } from "quillmere-engine";
import { cn } from "~/lib/cn";
import { engine } from "~/lib/engine";
import { useBank } from "./bank-provider";
import { HerbloreCard } from "./herblore-card";

const PASTE_TILE_COLOURS: Record<PasteColour, string> = {
  mox: "border-mox/40 bg-mox/10 text-mox",
  aga: "border-aga/40 bg-aga/10 text-aga",
  lye: "border-lye/40 bg-lye/10 text-lye",
};

/** The paste pool, the Mixology XP it is worth and the reward potions that earn it. */
export function MixologyPanel() {
  const { result, texts } = useBank();
  const lines = texts.mixologyLines;
  return (
    <HerbloreCard
      title="Mastering Mixology"
      icon={<TestTubes aria-hidden className="size-4 text-lye" />}
      description="Leftover herbs ground into reagents, spent on the optimal reward potions (plus any paste already in your bank)."
    >
      {result.mixology.locked && (
        <p
          role="note"
          className="mb-4 flex items-start gap-2 rounded-md border border-destructive/50 bg-destructive/10 p-3 text-sm"
        >
          <Lock aria-hidden className="mt-0.5 size-4 shrink-0 text-destructive" />
          {engine.herblore.MIXOLOGY_LOCKED_NOTE}
        </p>
      )}
      <div className="grid grid-cols-3 gap-2">
        {texts.pasteTiles.map((tile) => (
          <div
            key={tile.colour}
            data-testid={`paste-${tile.colour}`}
            className={cn("rounded-lg border px-3 py-2", PASTE_TILE_COLOURS[tile.colour])}
          >
            <p className="text-xs font-medium">{tile.label}</p>
            <p className="text-lg font-semibold text-foreground tabular-nums" data-figure>
              {tile.amount}
            </p>
            <p className="text-[11px] text-muted-foreground">{tile.sources}</p>
          </div>
        ))}
      </div>
      {texts.pastePoolEmpty && (
        <p className="mt-4 text-sm text-muted-foreground">
          No leftover herbs or bank paste yet. Disable potions you don't want to make and their
          herbs will flow here.
        </p>
      )}
      {lines && (
        <dl className="mt-4 space-y-1.5 text-sm">
          <XpLine label={lines.refiningLabel} value={lines.refiningXp} />
          <XpLine label="Reward potions · optimal delivery" value={lines.deliveryXp} />
          <XpLine label={engine.herblore.PROCESSING_BONUS_LABEL} value={lines.speedupXp} />
          <div className="flex justify-between border-t pt-1.5 font-semibold">
            <dt>Mixology XP</dt>
            <dd className="text-lye tabular-nums" data-figure>
              {lines.totalXp}
            </dd>
          </div>
        </dl>
      )}
      {texts.recipeMix.length > 0 && (
        <div className="mt-4">
          <h3 className="text-sm font-medium">Optimal recipe mix</h3>
          <ul className="mt-1.5 space-y-1 text-sm">
            {texts.recipeMix.map((recipe) => (
              <li key={recipe.name} className="flex justify-between">
                <span>{recipe.name}</span>
                <span className="tabular-nums" data-figure>
                  {recipe.count}
                </span>
              </li>
            ))}
          </ul>
        </div>
      )}
    </HerbloreCard>
  );
}

function XpLine({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex justify-between gap-3">
      <dt className="text-muted-foreground">{label}</dt>
      <dd className="tabular-nums" data-figure>
        {value}
      </dd>
    </div>
  );
}
