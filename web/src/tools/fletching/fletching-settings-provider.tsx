import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { FletchingSettings } from "quillmere-engine";
import { usePersistentSettings } from "~/lib/storage";
import { fletchingStoredSettings } from "./fletching-stored-settings";

/** The Fletching settings, shared by the Fletching pages. */
export type FletchingState = Readonly<FletchingSettings>;

export interface FletchingActions {
  setCurrentLevel(level: number): void;
  setCurrentXp(xp: number | null): void;
  setXpMode(xpMode: boolean): void;
  setTargetLevel(level: number): void;
  setSupplyMode(supplyMode: string): void;
  setWoodcuttingLevel(level: number): void;
  setAxe(axe: string): void;
  setLogBasket(on: boolean): void;
  setFletchingKnife(on: boolean): void;
  setFletchDecorations(on: boolean): void;
}

export interface FletchingSettingsValue {
  state: FletchingState;
  actions: FletchingActions;
}

const FletchingSettingsContext = createContext<FletchingSettingsValue | null>(null);

/** The settings store of the Fletching section; each field under its own storage key. */
export function FletchingSettingsProvider({ children }: { children: ReactNode }) {
  const [state, set] = usePersistentSettings<FletchingSettings>(fletchingStoredSettings());

  // The setters never change, so neither does this object.
  const actions = useMemo<FletchingActions>(
    () => ({
      setCurrentLevel: set.currentLevel,
      setCurrentXp: set.currentXp,
      setXpMode: set.xpMode,
      setTargetLevel: set.targetLevel,
      setSupplyMode: set.supplyMode,
      setWoodcuttingLevel: set.woodcuttingLevel,
      setAxe: set.axe,
      setLogBasket: set.logBasket,
      setFletchingKnife: set.fletchingKnife,
      setFletchDecorations: set.fletchDecorations,
    }),
    [set],
  );

  const value = useMemo(() => ({ state, actions }), [state, actions]);
  return (
    <FletchingSettingsContext.Provider value={value}>{children}</FletchingSettingsContext.Provider>
  );
}

export function useFletchingSettings(): FletchingSettingsValue {
  const value = useContext(FletchingSettingsContext);
  if (value === null) {
    throw new Error("useFletchingSettings must be used within a FletchingSettingsProvider");
  }
  return value;
}
