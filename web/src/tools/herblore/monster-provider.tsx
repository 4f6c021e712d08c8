import { createContext, type ReactNode, useCallback, useContext, useMemo, useState } from "react";
import type {
  AllocationOptions,
  FarmingSetupInput,
  MonsterOption,
  MonsterXpResult,
} from "quillmere-engine";
import { engine, fromEngine } from "~/lib/engine";
import { usePersistentSettings } from "~/lib/storage";
import { type FarmRanking, forgetFarmRanking, rankFarmableMonsters } from "./farm-ranking";
import { useHerbloreSettings } from "./herblore-settings-provider";
import { monsterStoredSettings, type MonsterStoredState } from "./herblore-stored-settings";

const monsterById = fromEngine(
  () => new Map(engine.herblore.MONSTER_OPTIONS.map((option) => [option.id, option])),
);

export interface MonsterValue {
  monsterId: number | null;
  setMonsterId(monsterId: number): void;
  killsPerHour: number;
  setKillsPerHour(killsPerHour: number): void;
  /** null when no monster is selected, or the stored id is not in the table. */
  monster: MonsterOption | null;
  /** The result cards of the selected monster, null without one. */
  result: MonsterXpResult | null;
  /** Changes only with the farming or bank setup, not with the monster or the kill rate. */
  rankedPromise: FarmRanking;
  /** Ranks again after a ranking failed. */
  retryRanking(): void;
}

const MonsterContext = createContext<MonsterValue | null>(null);

/** The Monster XP page's own state (monster and kill rate) and what follows from it and the Herblore settings. */
export function MonsterProvider({ children }: { children: ReactNode }) {
  const { state } = useHerbloreSettings();
  const [{ monsterId, killsPerHour }, set] =
    usePersistentSettings<MonsterStoredState>(monsterStoredSettings());
  const { monsterId: setMonsterId, killsPerHour: setKillsPerHour } = set;
  const [attempt, setAttempt] = useState(0);

  const { farmingLevel, compost, magicSecateurs } = state;
  const farming = useMemo<FarmingSetupInput>(
    () => ({ farmingLevel, compost, magicSecateurs }),
    [farmingLevel, compost, magicSecateurs],
  );
  const { enabledPotionIds, overrides, herbloreLevel, gateByLevel } = state;
  const bankSetup = useMemo<AllocationOptions>(
    () => ({ enabledPotionIds, overrides, herbloreLevel, gateByLevel }),
    [enabledPotionIds, overrides, herbloreLevel, gateByLevel],
  );

  const result = useMemo(
    () =>
      monsterId === null
        ? null
        : engine.herblore.monsterXpResult(monsterId, killsPerHour, { ...farming, ...bankSetup }),
    [monsterId, killsPerHour, farming, bankSetup],
  );
  // `attempt` asks again for a ranking that was forgotten after failing.
  const rankedPromise = useMemo(
    () => rankFarmableMonsters(farming, bankSetup),
    [farming, bankSetup, attempt],
  );
  const retryRanking = useCallback(() => {
    forgetFarmRanking(farming, bankSetup);
    setAttempt((count) => count + 1);
  }, [farming, bankSetup]);

  const value = useMemo<MonsterValue>(
    () => ({
      monsterId,
      setMonsterId,
      killsPerHour,
      setKillsPerHour,
      monster: monsterId === null ? null : (monsterById().get(monsterId) ?? null),
      result,
      rankedPromise,
      retryRanking,
    }),
    [monsterId, setMonsterId, killsPerHour, setKillsPerHour, result, rankedPromise, retryRanking],
  );
  return <MonsterContext.Provider value={value}>{children}</MonsterContext.Provider>;
}

export function useMonster(): MonsterValue {
  const value = useContext(MonsterContext);
  if (value === null) throw new Error("useMonster must be used within a MonsterProvider");
  return value;
}
