import { Layers } from "~/lib/icons/line-icons";
import { NumberBox } from "~/components/fields/number-box";
import { engine } from "~/lib/engine";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

/** "Logs to gather": 1 to 1,000,000 kept logs (an empty box stores 1). */
export function GatherQuantityField() {
  const { state, actions } = useWoodcuttingSettings();
  return (
    <div className="flex items-center gap-2">
      <label
        htmlFor="woodcutting-gather-quantity"
        className="flex items-center gap-2 text-sm font-medium"
      >
        <Layers aria-hidden className="size-4" />
        Logs to gather
      </label>
      <NumberBox
        id="woodcutting-gather-quantity"
        min={engine.woodcutting.GATHER_QUANTITY_MIN}
        max={engine.woodcutting.GATHER_QUANTITY_MAX}
        value={state.gatherQuantity}
        onValueChange={actions.setGatherQuantity}
        className="h-8 w-28 rounded-md border border-input bg-transparent px-2 text-right text-sm tabular-nums"
      />
    </div>
  );
}
