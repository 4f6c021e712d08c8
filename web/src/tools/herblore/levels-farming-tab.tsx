import { Leaf, Scissors, Sprout, Target, TrendingUp } from "~/lib/icons/line-icons";
import { LevelField } from "~/components/fields/level-field";
import {
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from "~/components/ui/select";
import { Switch } from "~/components/ui/switch";
import { engine, fromEngine } from "~/lib/engine";
import { useHerbloreSettings } from "./herblore-settings-provider";

const herbloreData = fromEngine(() => engine.herblore.herbloreData());

/** "Levels & farming": the three levels, level gating, compost and secateurs. */
export function LevelsFarmingTab() {
  const { state, actions } = useHerbloreSettings();
  return (
    <div className="space-y-6 px-1 pb-2">
      <LevelField
        id="herblore-farming-level"
        label="Farming level"
        icon={<Sprout aria-hidden className="size-4" />}
        value={state.farmingLevel}
        onValueChange={actions.setFarmingLevel}
      />
      <div className="space-y-4 rounded-lg bg-muted/60 p-3">
        <LevelField
          id="herblore-herblore-level"
          label="Herblore level"
          icon={<TrendingUp aria-hidden className="size-4" />}
          value={state.herbloreLevel}
          onValueChange={actions.setHerbloreLevel}
        />
        <label
          htmlFor="herblore-gate"
          className="flex cursor-pointer items-center justify-between gap-4"
        >
          <span className="space-y-0.5">
            <span className="block text-sm font-medium">Only count what I can make now</span>
            <span className="block text-xs text-muted-foreground">
              Gate potions &amp; Mixology by your Herblore level. Off = full potential.
            </span>
          </span>
          <Switch
            id="herblore-gate"
            checked={state.gateByLevel}
            onCheckedChange={actions.setGateByLevel}
          />
        </label>
      </div>
      <LevelField
        id="herblore-target-level"
        label="Target level"
        icon={<Target aria-hidden className="size-4" />}
        value={state.targetLevel}
        onValueChange={actions.setTargetLevel}
      />
      <div className="space-y-2">
        <label htmlFor="herblore-compost" className="flex items-center gap-2 text-sm font-medium">
          <Leaf aria-hidden className="size-4" />
          Compost
        </label>
        <Select value={state.compost} onValueChange={actions.setCompost}>
          <SelectTrigger id="herblore-compost" aria-label="Compost">
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {herbloreData().COMPOST_TIERS.map((tier) => (
              <SelectItem key={tier} value={tier}>
                {herbloreData().COMPOST_LABELS[tier]}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </div>
      <label
        htmlFor="herblore-secateurs"
        className="flex cursor-pointer items-center justify-between gap-4"
      >
        <span className="flex items-center gap-2 text-sm font-medium">
          <Scissors aria-hidden className="size-4" />
          Magic secateurs
        </span>
        <Switch
          id="herblore-secateurs"
          checked={state.magicSecateurs}
          onCheckedChange={actions.setMagicSecateurs}
        />
      </label>
    </div>
  );
}
