import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { FoundryBandKey, SmithingMetal, SmithingUnlockId } from "quillmere-engine";
import { usePersistentSettings } from "~/lib/storage";
import { smithingStoredSettings, type SmithingState } from "./smithing-stored-settings";

export type { SmithingState } from "./smithing-stored-settings";

export interface SmithingActions {
  setCurrentLevel(level: number): void;
  setCurrentXp(xp: number | null): void;
  setXpMode(xpMode: boolean): void;
  setTargetLevel(level: number): void;
  setMouldPreset(preset: string): void;
  setCustomMouldScore(score: number): void;
  setMistakes(mistakes: number): void;
  setGrog(on: boolean): void;
  setIncludeTierC(on: boolean): void;
  setSortBy(sort: string): void;
  setSecondsPerVisit(seconds: number): void;
  setBlastFurnacePenalty(percent: number): void;
  setBlastFurnaceCoalBag(on: boolean): void;
  setBlastFurnaceGauntlets(on: boolean): void;
  setBlastFurnaceCharos(on: boolean): void;
  setBlastFurnaceBar(bar: string | null): void;
  /** Adds the unlock if it is missing, removes it if it is there. */
  toggleUnlock(id: SmithingUnlockId): void;
  setOwnedBars(metal: SmithingMetal, count: number): void;
  setSelection(band: FoundryBandKey, alloyId: string): void;
  clearSelection(band: FoundryBandKey): void;
}

export interface SmithingSettingsValue {
  state: SmithingState;
  actions: SmithingActions;
}

const SmithingSettingsContext = createContext<SmithingSettingsValue | null>(null);

/** The settings store of the Smithing section, shared by Giants' Foundry and the Blast Furnace. */
export function SmithingSettingsProvider({ children }: { children: ReactNode }) {
  const [state, set] = usePersistentSettings<SmithingState>(smithingStoredSettings());

  // The setters never change, so neither does this object.
  const actions = useMemo<SmithingActions>(
    () => ({
      setCurrentLevel: set.currentLevel,
      setCurrentXp: set.currentXp,
      setXpMode: set.xpMode,
      setTargetLevel: set.targetLevel,
      setMouldPreset: set.mouldPreset,
      setCustomMouldScore: set.customMouldScore,
      setMistakes: set.mistakes,
      setGrog: set.grog,
      setIncludeTierC: set.includeTierC,
      setSortBy: set.sortBy,
      setSecondsPerVisit: set.secondsPerVisit,
      setBlastFurnacePenalty: set.blastFurnacePenalty,
      setBlastFurnaceCoalBag: set.blastFurnaceCoalBag,
      setBlastFurnaceGauntlets: set.blastFurnaceGauntlets,
      setBlastFurnaceCharos: set.blastFurnaceCharos,
      setBlastFurnaceBar: set.blastFurnaceBar,
      toggleUnlock: (id) =>
        set.unlocks((unlocks) => {
          const next = new Set(unlocks);
          if (!next.delete(id)) next.add(id);
          return next;
        }),
      setOwnedBars: (metal, count) => set.ownedBars((owned) => ({ ...owned, [metal]: count })),
      setSelection: (band, alloyId) =>
        set.selections((selections) =>
          selections[band] === alloyId ? selections : { ...selections, [band]: alloyId },
        ),
      clearSelection: (band) =>
        set.selections((selections) => {
          if (!(band in selections)) return selections;
          const next = { ...selections };
          delete next[band];
          return next;
        }),
    }),
    [set],
  );

  const value = useMemo(() => ({ state, actions }), [state, actions]);
  return (
    <SmithingSettingsContext.Provider value={value}>{children}</SmithingSettingsContext.Provider>
  );
}

export function useSmithingSettings(): SmithingSettingsValue {
  const value = useContext(SmithingSettingsContext);
  if (value === null) {
    throw new Error("useSmithingSettings must be used within a SmithingSettingsProvider");
  }
  return value;
}
