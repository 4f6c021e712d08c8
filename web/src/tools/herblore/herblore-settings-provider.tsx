import { createContext, type ReactNode, useContext, useMemo } from "react";
import { engine } from "~/lib/engine";
import { usePersistentSettings } from "~/lib/storage";
import { herbloreStoredSettings, type HerbloreSettingsState } from "./herblore-stored-settings";

export type { HerbloreSettingsState } from "./herblore-stored-settings";

export interface HerbloreActions {
  setBankText(text: string): void;
  setFarmingLevel(level: number): void;
  setHerbloreLevel(level: number): void;
  setTargetLevel(level: number): void;
  setGateByLevel(gate: boolean): void;
  setCompost(compost: string): void;
  setMagicSecateurs(on: boolean): void;
  setLimitBySecondaries(on: boolean): void;
  /** Enables the potion when it is disabled, disables it otherwise. */
  togglePotion(potionId: string): void;
  /** Disables every potion of the category if any is enabled; otherwise enables them all. */
  bulkToggleCategory(category: string): void;
  /** Pins the potion for the herb, in place of an earlier pin. */
  setOverride(herbId: string, potionId: string): void;
  clearOverride(herbId: string): void;
}

export interface HerbloreSettingsValue {
  state: Readonly<HerbloreSettingsState>;
  actions: HerbloreActions;
}

const HerbloreSettingsContext = createContext<HerbloreSettingsValue | null>(null);

/**
 * The settings store of the Herblore section, around both Herblore pages;
 * each field under its own "hc:" key. The collection actions build a new set
 * or map each time, so whatever compares them sees the change.
 */
export function HerbloreSettingsProvider({ children }: { children: ReactNode }) {
  const [state, set] = usePersistentSettings<HerbloreSettingsState>(herbloreStoredSettings());

  // The setters never change, so neither does this object.
  const actions = useMemo<HerbloreActions>(
    () => ({
      setBankText: set.bankText,
      setFarmingLevel: set.farmingLevel,
      setHerbloreLevel: set.herbloreLevel,
      setTargetLevel: set.targetLevel,
      setGateByLevel: set.gateByLevel,
      setCompost: set.compost,
      setMagicSecateurs: set.magicSecateurs,
      setLimitBySecondaries: set.limitBySecondaries,
      togglePotion: (potionId) =>
        set.enabledPotionIds((enabled) => new Set(engine.herblore.togglePotion(enabled, potionId))),
      bulkToggleCategory: (category) =>
        set.enabledPotionIds(
          (enabled) => new Set(engine.herblore.bulkToggleCategory(enabled, category)),
        ),
      setOverride: (herbId, potionId) =>
        set.overrides((pins) => new Map(engine.herblore.setOverride(pins, herbId, potionId))),
      clearOverride: (herbId) =>
        set.overrides((pins) => new Map(engine.herblore.clearOverride(pins, herbId))),
    }),
    [set],
  );

  const value = useMemo(() => ({ state, actions }), [state, actions]);
  return (
    <HerbloreSettingsContext.Provider value={value}>{children}</HerbloreSettingsContext.Provider>
  );
}

export function useHerbloreSettings(): HerbloreSettingsValue {
  const value = useContext(HerbloreSettingsContext);
  if (value === null) {
    throw new Error("useHerbloreSettings must be used within a HerbloreSettingsProvider");
  }
  return value;
}
