import { Axe, Package, Slice, Sparkles, TreeDeciduous } from "~/lib/icons/line-icons";
import type { FletchingSettingsDialog } from "quillmere-engine";
import { LevelField } from "~/components/fields/level-field";
import { SwitchRow } from "~/components/fields/switch-row";
import {
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from "~/components/ui/select";
import { cn } from "~/lib/cn";
import { engine } from "~/lib/engine";
import { useFletchingSettings } from "./fletching-settings-provider";

/** "Vale Totems": the run's equipment, and the Woodcutting of the chop-during mode. */
export function ValeTotemsTab({ dialog }: { dialog: FletchingSettingsDialog }) {
  const { state, actions } = useFletchingSettings();
  return (
    <div className="space-y-4 px-1 pb-2">
      <SwitchRow
        id="fletching-log-basket"
        icon={<Package aria-hidden className="size-4" />}
        title="Log basket"
        hint={engine.fletching.LOG_BASKET_HINT}
        checked={state.logBasket}
        onCheckedChange={actions.setLogBasket}
      />
      <SwitchRow
        id="fletching-knife"
        icon={<Slice aria-hidden className="size-4" />}
        title="Fletching knife"
        hint={dialog.fletchingKnifeHint}
        checked={state.fletchingKnife}
        onCheckedChange={actions.setFletchingKnife}
      />
      <SwitchRow
        id="fletching-decorations"
        icon={<Sparkles aria-hidden className="size-4" />}
        title="Fletch decorations en route"
        hint={dialog.fletchDecorationsHint}
        checked={state.fletchDecorations}
        onCheckedChange={actions.setFletchDecorations}
        disabled={dialog.fletchDecorationsLocked}
      />
      {/* Dimmed in banked mode, where it plays no part, but still editable; at
          full strength while it holds focus, so that its focus ring keeps 3:1. */}
      <div
        role="group"
        aria-labelledby="fletching-woodcutting-heading"
        data-dimmed={dialog.woodcuttingDimmed || undefined}
        className={cn(
          "space-y-4 rounded-md border p-3",
          dialog.woodcuttingDimmed && "opacity-60 focus-within:opacity-100",
        )}
      >
        <h3
          id="fletching-woodcutting-heading"
          className="flex items-center gap-2 text-sm font-semibold"
        >
          <Axe aria-hidden className="size-4" />
          Woodcutting
        </h3>
        <LevelField
          id="fletching-woodcutting-level"
          label="Woodcutting level"
          icon={<TreeDeciduous aria-hidden className="size-4" />}
          value={state.woodcuttingLevel}
          onValueChange={actions.setWoodcuttingLevel}
        />
        <div className="space-y-2">
          <Select value={state.axe} onValueChange={actions.setAxe}>
            <SelectTrigger id="fletching-axe" aria-label="Axe">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {engine.fletching.WOODCUTTING_AXE_OPTIONS.map((axe) => (
                <SelectItem key={axe.id} value={axe.id}>
                  {axe.label}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
          {[
            dialog.axeFallbackNote,
            engine.fletching.CRYSTAL_AXE_LINE,
            dialog.chopDuringOnlyLine,
          ].map(
            (note) =>
              note !== null && (
                // Muted text would fall below 4.5:1 contrast under the group's opacity.
                <p
                  key={note}
                  className={cn("text-xs", !dialog.woodcuttingDimmed && "text-muted-foreground")}
                >
                  {note}
                </p>
              ),
          )}
        </div>
      </div>
    </div>
  );
}
