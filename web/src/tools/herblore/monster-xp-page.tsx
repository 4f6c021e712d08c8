import { FarmRankingCard } from "./farm-ranking-card";
import { MonsterAbout } from "./monster-about";
import { MonsterEmptyState } from "./monster-empty-state";
import { MonsterPickerCard } from "./monster-picker-card";
import { MonsterProvider, useMonster } from "./monster-provider";
import { MonsterResultCards } from "./monster-result-cards";

export function MonsterXpPage() {
  return (
    <MonsterProvider>
      <MonsterTool />
      <MonsterAbout />
    </MonsterProvider>
  );
}

/** Wide: the picker and the ranking in a 360 px column that stays in view, the results beside it. */
function MonsterTool() {
  const { result } = useMonster();
  return (
    <div className="grid items-start gap-6 lg:grid-cols-[360px_minmax(0,1fr)]">
      <div className="space-y-6 lg:sticky lg:top-4">
        <MonsterPickerCard />
        <FarmRankingCard />
      </div>
      {result ? <MonsterResultCards texts={result.texts} /> : <MonsterEmptyState />}
    </div>
  );
}
