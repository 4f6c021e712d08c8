import { Button } from "~/components/ui/button";
import { engine } from "~/lib/engine";
import { useFletchingSettings } from "./fletching-settings-provider";
import { useValeTotemsPlan } from "./vale-totems-plan-provider";

/** "Logs already banked" or "Chop during the activity". */
export function SupplyModeToggle() {
  const { actions } = useFletchingSettings();
  const chosen = useValeTotemsPlan().result.supplyMode;
  return (
    <div
      role="group"
      aria-label={engine.fletching.SUPPLY_MODE_GROUP_LABEL}
      className="flex flex-wrap gap-1"
    >
      {engine.fletching.VALE_TOTEMS_SUPPLY_MODE_OPTIONS.map((mode) => (
        <Button
          key={mode.id}
          size="sm"
          variant={mode.id === chosen ? "primary" : "outline"}
          aria-pressed={mode.id === chosen}
          onClick={() => actions.setSupplyMode(mode.id)}
        >
          {mode.label}
        </Button>
      ))}
    </div>
  );
}
