import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { WoodcuttingSettings } from "quillmere-engine";
import { usePersistentSettings } from "~/lib/storage";
import { woodcuttingStoredSettings } from "./woodcutting-stored-settings";

/** The Woodcutting settings, shared by both Woodcutting pages. */
export type WoodcuttingState = Readonly<WoodcuttingSettings>;

export interface WoodcuttingActions {
  setCurrentLevel(level: number): void;
  setCurrentXp(xp: number | null): void;
  setXpMode(xpMode: boolean): void;
  setTargetLevel(level: number): void;
  setAxe(axe: string): void;
  setInGuild(inGuild: boolean): void;
  setLumberjackOutfit(on: boolean): void;
  setFellingAxeRations(on: boolean): void;
  setGatherQuantity(quantity: number): void;
}

export interface WoodcuttingSettingsValue {
  state: WoodcuttingState;
  actions: WoodcuttingActions;
}

const WoodcuttingSettingsContext = createContext<WoodcuttingSettingsValue | null>(null);

/** The settings store of the Woodcutting section; each field under its own storage key. */
export function WoodcuttingSettingsProvider({ children }: { children: ReactNode }) {
  const [state, set] = usePersistentSettings<WoodcuttingSettings>(woodcuttingStoredSettings());

  // The setters never change, so neither does this object.
  const actions = useMemo<WoodcuttingActions>(
    () => ({
      setCurrentLevel: set.currentLevel,
      setCurrentXp: set.currentXp,
      setXpMode: set.xpMode,
      setTargetLevel: set.targetLevel,
      setAxe: set.axe,
      setInGuild: set.inGuild,
      setLumberjackOutfit: set.lumberjackOutfit,
      setFellingAxeRations: set.fellingAxeRations,
      setGatherQuantity: set.gatherQuantity,
    }),
    [set],
  );

  const value = useMemo(() => ({ state, actions }), [state, actions]);
  return (
    <WoodcuttingSettingsContext.Provider value={value}>
      {children}
    </WoodcuttingSettingsContext.Provider>
  );
}

export function useWoodcuttingSettings(): WoodcuttingSettingsValue {
  const value = useContext(WoodcuttingSettingsContext);
  if (value === null) {
    throw new Error("useWoodcuttingSettings must be used within a WoodcuttingSettingsProvider");
  }
  return value;
}
