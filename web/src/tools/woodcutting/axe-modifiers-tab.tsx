import { Axe, Shirt, Utensils } from "lucide-react";
import { SettingSwitch } from "~/components/fields/setting-switch";
import {
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from "~/components/ui/select";
import { engine } from "~/lib/engine";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

const woodcutting = engine.woodcutting;

/** "Axe & modifiers": the axe and the two XP modifiers. */
export function AxeModifiersTab() {
  const { state, actions } = useWoodcuttingSettings();
  const note = woodcutting.axeFallbackNote(state);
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
            {woodcutting.WOODCUTTING_AXES.map((axe) => (
              <SelectItem key={axe.id} value={axe.id}>
                {woodcutting.woodcuttingAxeOptionLabel(axe)}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        {note && <p className="text-xs text-muted-foreground">{note}</p>}
      </div>
      <SettingSwitch
        id="woodcutting-lumberjack-outfit"
        icon={<Shirt aria-hidden className="size-4" />}
        label="Lumberjack or forestry outfit"
        note={woodcutting.LUMBERJACK_OUTFIT_HINT}
        checked={state.lumberjackOutfit}
        onCheckedChange={actions.setLumberjackOutfit}
      />
      <SettingSwitch
        id="woodcutting-felling-axe-rations"
        icon={<Utensils aria-hidden className="size-4" />}
        label="Felling axe + forester's rations"
        note={woodcutting.FELLING_AXE_RATIONS_HINT}
        checked={state.fellingAxeRations}
        onCheckedChange={actions.setFellingAxeRations}
      />
    </div>
  );
}
