import { useCallback, useEffect, useRef, useState } from "react";
import { FarmRankingCard } from "./farm-ranking-card";
import { MonsterAbout } from "./monster-about";
import { MonsterEmptyState } from "./monster-empty-state";
import { MonsterPickerCard } from "./monster-picker-card";
import { MonsterProvider, useMonster } from "./monster-provider";
import { MonsterResultCards } from "./monster-result-cards";
import { revealResult } from "./reveal-result";

export function MonsterXpPage() {
  return (
    <MonsterProvider>
      <MonsterTool />
      <MonsterAbout />
    </MonsterProvider>
  );
}

/**
 * Wide: the picker and the ranking in a 360 px column that stays in view, the
 * results beside it. Narrow, the results come after the ranking, and a pick
 * brings them into view.
 */
function MonsterTool() {
  const { result, setMonsterId } = useMonster();
  const card = useRef<HTMLElement>(null);
  const heading = useRef<HTMLHeadingElement>(null);
  const [picks, setPicks] = useState(0);
  const pick = useCallback(
    (monsterId: number) => {
      setMonsterId(monsterId);
      setPicks((count) => count + 1);
    },
    [setMonsterId],
  );
  // Once the picked monster's cards are on the page.
  useEffect(() => {
    if (picks > 0) revealResult(heading.current, card.current);
  }, [picks]);
  return (
    <div className="grid items-start gap-6 lg:grid-cols-[360px_minmax(0,1fr)]">
      <div className="space-y-6 lg:sticky lg:top-4">
        <MonsterPickerCard onPick={pick} />
        <FarmRankingCard onPick={pick} />
      </div>
      {result ? (
        <MonsterResultCards texts={result.texts} cardRef={card} headingRef={heading} />
      ) : (
        <MonsterEmptyState />
      )}
    </div>
  );
}
