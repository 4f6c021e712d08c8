import { ArrowRight, Filter, Lock, PackageSearch, Pin } from "~/lib/icons/line-icons";
import type { HerbPotionsBlock, IngredientChip, PotionRow } from "quillmere-engine";
import { useMemo, useState } from "react";
import { SwitchRow } from "~/components/fields/switch-row";
import { Badge } from "~/components/ui/badge";
import { Button } from "~/components/ui/button";
import { Switch } from "~/components/ui/switch";
import { Tooltip } from "~/components/ui/tooltip";
import { cn } from "~/lib/cn";
import { engine } from "~/lib/engine";
import { type HerbloreActions, useHerbloreSettings } from "./herblore-settings-provider";

export const LIMIT_BY_SECONDARIES_TITLE = "Limit potions by secondaries in my bank";

const CHIP_COLOURS: Record<IngredientChip["state"], string> = {
  on: "border-primary bg-primary text-primary-foreground",
  off: "border-border bg-muted text-muted-foreground line-through",
  mixed: "border-lye bg-lye/15 text-foreground",
};

/**
 * "Potions": whether the bank's secondaries limit the potions, which potions
 * each herb may go to, by ingredient or one by one, and the pins.
 */
export function PotionsTab() {
  const { state, actions } = useHerbloreSettings();
  const { enabledPotionIds, overrides, herbloreLevel, gateByLevel, limitBySecondaries, bankText } =
    state;
  const [ingredientsOpen, setIngredientsOpen] = useState(false);
  // The bank is read only while the limit is on: only then do the rows show its counts.
  const countedBank = limitBySecondaries ? bankText : "";
  const tab = useMemo(
    () =>
      engine.herblore.potionsTab({
        enabledPotionIds,
        overrides,
        herbloreLevel,
        gateByLevel,
        limitBySecondaries,
        bankText: countedBank,
      }),
    [enabledPotionIds, overrides, herbloreLevel, gateByLevel, limitBySecondaries, countedBank],
  );
  return (
    <div className="space-y-4 px-1 pb-2">
      <SwitchRow
        id="herblore-limit-by-secondaries"
        icon={<PackageSearch aria-hidden className="size-4" />}
        title={LIMIT_BY_SECONDARIES_TITLE}
        hint="Bank XP: each potion is made only as far as the secondaries in your bank export go; other herbs go to their next best potion, or to Mixology. Off = secondaries unlimited."
        checked={limitBySecondaries}
        onCheckedChange={actions.setLimitBySecondaries}
      />
      <div className="flex items-start justify-between gap-3">
        <p className="text-sm text-muted-foreground">
          Each herb is made into its highest-XP enabled potion; disabled herbs go to Mixology. Pin
          to force a specific potion.
        </p>
        <Button
          size="sm"
          variant={ingredientsOpen ? "secondary" : "outline"}
          aria-expanded={ingredientsOpen}
          onClick={() => setIngredientsOpen((open) => !open)}
        >
          <Filter aria-hidden />
          Ingredients
        </Button>
      </div>
      {ingredientsOpen && (
        <div className="space-y-2 rounded-lg border p-3">
          <p className="text-xs text-muted-foreground">
            Toggle every potion that uses an ingredient (e.g. disable everything needing unicorn
            horn dust):
          </p>
          <div className="flex flex-wrap gap-1.5">
            {tab.chips.map((chip) => (
              <Tooltip key={chip.category} content={chip.tooltip}>
                <button
                  type="button"
                  data-state={chip.state}
                  aria-pressed={chip.state !== "off"}
                  onClick={() => actions.bulkToggleCategory(chip.category)}
                  className={cn(
                    "rounded-full border px-2.5 py-0.5 text-xs focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none",
                    CHIP_COLOURS[chip.state],
                  )}
                >
                  {chip.category}
                </button>
              </Tooltip>
            ))}
          </div>
        </div>
      )}
      <div className="divide-y">
        {tab.herbs.map((block) => (
          <HerbBlock key={block.herbId} block={block} actions={actions} />
        ))}
      </div>
    </div>
  );
}

function HerbBlock({ block, actions }: { block: HerbPotionsBlock; actions: HerbloreActions }) {
  return (
    <section aria-label={block.herbName} data-herb={block.herbId} className="space-y-1.5 py-3">
      <div className="flex items-center justify-between gap-2 text-sm">
        <h3 className="font-semibold">{block.herbName}</h3>
        <span
          data-testid="herb-choice"
          data-choice={block.choiceName ? "potion" : "mixology"}
          className={cn(
            "flex items-center gap-1 font-medium",
            block.choiceName ? "text-primary" : "text-lye",
          )}
        >
          <ArrowRight aria-hidden className="size-3.5" />
          {block.choiceName ?? "Mixology"}
        </span>
      </div>
      <ul className="space-y-1">
        {block.rows.map((row) => (
          <PotionLine key={row.potionId} herbId={block.herbId} row={row} actions={actions} />
        ))}
      </ul>
    </section>
  );
}

function PotionLine({
  herbId,
  row,
  actions,
}: {
  herbId: string;
  row: PotionRow;
  actions: HerbloreActions;
}) {
  return (
    <li
      data-potion={row.potionId}
      className={cn(
        "flex flex-wrap items-center gap-x-2 gap-y-1 rounded-md px-2 py-1 text-sm",
        row.chosen && "bg-primary/10",
        // Dimmed by colour rather than opacity, so that every text keeps its contrast.
        !row.enabled && "text-muted-foreground",
        row.locked && "italic",
      )}
    >
      <Switch
        checked={row.enabled}
        disabled={row.locked}
        aria-label={row.switchLabel}
        onCheckedChange={() => actions.togglePotion(row.potionId)}
      />
      <span className={cn(row.chosen && "font-semibold")}>{row.name}</span>
      <Badge variant="outline" className="px-1.5 text-[10px]">
        {row.levelBadge}
      </Badge>
      <span className="text-xs text-muted-foreground">{row.secondary}</span>
      {row.secondaryOwned && (
        <span data-testid="secondary-owned" className="text-xs text-muted-foreground tabular-nums">
          · {row.secondaryOwned}
        </span>
      )}
      {row.baseTooltip && (
        <Tooltip content={row.baseTooltip}>
          <button type="button" className="text-xs underline decoration-dotted underline-offset-2">
            base?
          </button>
        </Tooltip>
      )}
      {row.questLocked && (
        <Badge variant="outline" className="px-1.5 text-[10px]">
          quest
        </Badge>
      )}
      {row.locked && (
        <span className="flex items-center text-xs text-muted-foreground">
          <Lock aria-label="Locked" className="size-3" /> {row.levelBadge}
        </span>
      )}
      {row.pin !== "none" && (
        <Button
          size="sm"
          variant="ghost"
          className="ml-auto h-6 px-2"
          onClick={() =>
            row.pin === "use"
              ? actions.setOverride(herbId, row.potionId)
              : actions.clearOverride(herbId)
          }
        >
          {/* Filled while the row is the herb's pinned potion. */}
          <Pin aria-hidden fill={row.pin === "auto" ? "currentColor" : "none"} />
          {row.pin}
        </Button>
      )}
    </li>
  );
}
