import { Axe, Shirt, Utensils } from "~/lib/icons/line-icons";
import { SwitchRow } from "~/components/fields/switch-row";
import {
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from "~/components/ui/select";
import { engine } from "~/lib/engine";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

/** "Axe & modifiers": the axe and the two XP modifiers. */
export function AxeModifiersTab() {
  const { state, actions } = useWoodcuttingSettings();
  const note = engine.woodcutting.axeFallbackNote(state);
  return (
    <div className="space-y-6 px-1 pb-2">
      <div className="space-y-2">
        <label htmlFor="woodcutting-axe" className="flex items-center gap-2 text-sm font-medium">
          <Axe aria-hidden className="size-4" />
          Axe
        </label>
        <Select value={state.axe} onValueChange={actions.setAxe}>
          <SelectTrigger id="woodcutting-axe" aria-label="Axe">
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {engine.woodcutting.WOODCUTTING_AXES.map((axe) => (
              <SelectItem key={axe.id} value={axe.id}>
                {engine.woodcutting.woodcuttingAxeOptionLabel(axe)}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        {note && <p className="text-xs text-muted-foreground">{note}</p>}
      </div>
      <SwitchRow
        id="woodcutting-lumberjack-outfit"
        icon={<Shirt aria-hidden className="size-4" />}
        title="Lumberjack or forestry outfit"
        hint={engine.woodcutting.LUMBERJACK_OUTFIT_HINT}
        checked={state.lumberjackOutfit}
        onCheckedChange={actions.setLumberjackOutfit}
      />
      <SwitchRow
        id="woodcutting-felling-axe-rations"
        icon={<Utensils aria-hidden className="size-4" />}
        title="Felling axe + forester's rations"
        hint={engine.woodcutting.FELLING_AXE_RATIONS_HINT}
        checked={state.fellingAxeRations}
        onCheckedChange={actions.setFellingAxeRations}
      />
    </div>
  );
}
