import { Swords, Zap } from "~/lib/icons/line-icons";
import { NumberBox } from "~/components/fields/number-box";
import { engine } from "~/lib/engine";
import { HerbloreCard } from "./herblore-card";
import { useMonster } from "./monster-provider";
import { MonsterSelect } from "./monster-select";

/** "Monster & kill rate": the monster select (`onPick` takes its choice) and the kills-per-hour box. */
export function MonsterPickerCard({ onPick }: { onPick(monsterId: number): void }) {
  const { killsPerHour, setKillsPerHour } = useMonster();
  return (
    <HerbloreCard
      className="space-y-4"
      icon={<Swords aria-hidden className="size-5" />}
      title="Monster & kill rate"
      description="Pick a monster and your kills/hour. Your levels & farming setup live in Settings."
    >
      <div className="space-y-2">
        <label htmlFor="monster-select" className="text-sm font-medium">
          Monster
        </label>
        <MonsterSelect id="monster-select" onPick={onPick} />
      </div>
      <div className="space-y-2">
        <label
          htmlFor="monster-kills-per-hour"
          className="flex items-center gap-2 text-sm font-medium"
        >
          <Zap aria-hidden className="size-4" />
          Kills per hour
        </label>
        <NumberBox
          id="monster-kills-per-hour"
          min={engine.herblore.KILLS_PER_HOUR_MIN}
          max={engine.herblore.KILLS_PER_HOUR_MAX}
          value={killsPerHour}
          onValueChange={setKillsPerHour}
          className="h-9 w-full rounded-md border border-input bg-transparent px-3 text-sm tabular-nums"
        />
      </div>
    </HerbloreCard>
  );
}
