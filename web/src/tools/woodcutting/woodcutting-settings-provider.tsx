import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { WoodcuttingAxeId, WoodcuttingSettings } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { oneOf, STORAGE_KEYS, usePersistentState } from "~/lib/storage";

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

const KEYS = {
  level: STORAGE_KEYS["woodcutting:v1:level"],
  xp: STORAGE_KEYS["woodcutting:v1:xp"],
  xpMode: STORAGE_KEYS["woodcutting:v1:xpMode"],
  target: STORAGE_KEYS["woodcutting:v1:target"],
  axe: STORAGE_KEYS["woodcutting:v1:axe"],
  inGuild: STORAGE_KEYS["woodcutting:v1:inGuild"],
  lumberjackOutfit: STORAGE_KEYS["woodcutting:v1:lumberjackOutfit"],
  fellingAxeRations: STORAGE_KEYS["woodcutting:v1:fellingAxeRations"],
  gatherQuantity: STORAGE_KEYS["woodcutting:v1:gatherQuantity"],
};

// The register leaves the axe to its owner: only the engine knows the axe ids.
const reviveAxe = (stored: unknown): string =>
  oneOf<WoodcuttingAxeId>(stored, engine.WOODCUTTING_AXE_IDS, engine.AXE_DEFAULT);

/** The settings store of the Woodcutting section; each field under its own storage key. */
export function WoodcuttingSettingsProvider({ children }: { children: ReactNode }) {
  const [currentLevel, setCurrentLevel] = usePersistentState<number>(
    "woodcutting:v1:level",
    KEYS.level.initial,
    { reviver: KEYS.level.revive },
  );
  const [currentXp, setCurrentXp] = usePersistentState<number | null>(
    "woodcutting:v1:xp",
    KEYS.xp.initial,
    { reviver: KEYS.xp.revive },
  );
  const [xpMode, setXpMode] = usePersistentState<boolean>(
    "woodcutting:v1:xpMode",
    KEYS.xpMode.initial,
    { reviver: KEYS.xpMode.revive },
  );
  const [targetLevel, setTargetLevel] = usePersistentState<number>(
    "woodcutting:v1:target",
    KEYS.target.initial,
    { reviver: KEYS.target.revive },
  );
  const [axe, setAxe] = usePersistentState<string>("woodcutting:v1:axe", KEYS.axe.initial, {
    reviver: reviveAxe,
  });
  const [inGuild, setInGuild] = usePersistentState<boolean>(
    "woodcutting:v1:inGuild",
    KEYS.inGuild.initial,
    { reviver: KEYS.inGuild.revive },
  );
  const [lumberjackOutfit, setLumberjackOutfit] = usePersistentState<boolean>(
    "woodcutting:v1:lumberjackOutfit",
    KEYS.lumberjackOutfit.initial,
    { reviver: KEYS.lumberjackOutfit.revive },
  );
  const [fellingAxeRations, setFellingAxeRations] = usePersistentState<boolean>(
    "woodcutting:v1:fellingAxeRations",
    KEYS.fellingAxeRations.initial,
    { reviver: KEYS.fellingAxeRations.revive },
  );
  const [gatherQuantity, setGatherQuantity] = usePersistentState<number>(
    "woodcutting:v1:gatherQuantity",
    KEYS.gatherQuantity.initial,
    { reviver: KEYS.gatherQuantity.revive },
  );

  const state = useMemo<WoodcuttingState>(
    () => ({
      currentLevel,
      currentXp,
      xpMode,
      targetLevel,
      axe,
      inGuild,
      lumberjackOutfit,
      fellingAxeRations,
      gatherQuantity,
    }),
    [
      currentLevel,
      currentXp,
      xpMode,
      targetLevel,
      axe,
      inGuild,
      lumberjackOutfit,
      fellingAxeRations,
      gatherQuantity,
    ],
  );

  // The setters of useState never change, so neither does this object.
  const actions = useMemo<WoodcuttingActions>(
    () => ({
      setCurrentLevel,
      setCurrentXp,
      setXpMode,
      setTargetLevel,
      setAxe,
      setInGuild,
      setLumberjackOutfit,
      setFellingAxeRations,
      setGatherQuantity,
    }),
    [
      setCurrentLevel,
      setCurrentXp,
      setXpMode,
      setTargetLevel,
      setAxe,
      setInGuild,
      setLumberjackOutfit,
      setFellingAxeRations,
      setGatherQuantity,
    ],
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
