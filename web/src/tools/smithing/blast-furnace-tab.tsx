import { Gem, Package, Percent, Sparkles } from "~/lib/icons/line-icons";
import { NumberBox } from "~/components/fields/number-box";
import { SwitchRow } from "~/components/fields/switch-row";
import { engine } from "~/lib/engine";
import { useSmithingSettings } from "./smithing-settings-provider";

/** "Blast Furnace": the ironman penalty and the three items that change the rates. */
export function BlastFurnaceTab() {
  const { state, actions } = useSmithingSettings();
  return (
    <div className="space-y-6 px-1 pb-2">
      <div className="space-y-2">
        <div className="flex items-center justify-between gap-3">
          <label htmlFor="smithing-penalty" className="flex items-center gap-2 text-sm font-medium">
            <Percent aria-hidden className="size-4" />
            {engine.smithing.PENALTY_LABEL}
          </label>
          <span className="flex items-center gap-2 text-sm">
            <NumberBox
              id="smithing-penalty"
              min={engine.smithing.PENALTY_MIN}
              max={engine.smithing.PENALTY_MAX}
              value={state.blastFurnacePenalty}
              onValueChange={actions.setBlastFurnacePenalty}
              className="h-8 w-20 rounded-md border border-input bg-transparent px-2 text-right text-sm tabular-nums"
            />
            {engine.smithing.PENALTY_UNIT}
          </span>
        </div>
        <p className="text-xs text-muted-foreground">{engine.smithing.PENALTY_NOTE}</p>
      </div>
      <SwitchRow
        id="smithing-coal-bag"
        icon={<Package aria-hidden className="size-4" />}
        title={engine.smithing.COAL_BAG_LABEL}
        hint={engine.smithing.COAL_BAG_NOTE}
        checked={state.blastFurnaceCoalBag}
        onCheckedChange={actions.setBlastFurnaceCoalBag}
      />
      <SwitchRow
        id="smithing-gauntlets"
        icon={<Sparkles aria-hidden className="size-4" />}
        title={engine.smithing.GAUNTLETS_LABEL}
        hint={engine.smithing.GAUNTLETS_NOTE}
        checked={state.blastFurnaceGauntlets}
        onCheckedChange={actions.setBlastFurnaceGauntlets}
      />
      <SwitchRow
        id="smithing-charos"
        icon={<Gem aria-hidden className="size-4" />}
        title={engine.smithing.CHAROS_LABEL}
        hint={engine.smithing.CHAROS_NOTE}
        checked={state.blastFurnaceCharos}
        onCheckedChange={actions.setBlastFurnaceCharos}
      />
    </div>
  );
}
