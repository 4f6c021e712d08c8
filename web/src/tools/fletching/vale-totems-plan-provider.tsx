import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { ValeTotemsPlan } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { useFletchingSettings } from "./fletching-settings-provider";

export interface ValeTotemsPlanValue {
  result: ValeTotemsPlan;
}

const ValeTotemsPlanContext = createContext<ValeTotemsPlanValue | null>(null);

/**
 * The Vale Totems table: one engine call per change of a setting it reads.
 * The rows hold both supply modes' rates; the supply mode chooses which the
 * row texts, chips and notes print, so it is read too.
 */
export function ValeTotemsPlanProvider({ children }: { children: ReactNode }) {
  const { state } = useFletchingSettings();
  const {
    currentLevel,
    currentXp,
    xpMode,
    targetLevel,
    supplyMode,
    woodcuttingLevel,
    axe,
    logBasket,
    fletchingKnife,
    fletchDecorations,
  } = state;
  const value = useMemo(
    () => ({
      result: engine.fletching.calculateValeTotemsPlan({
        currentLevel,
        currentXp,
        xpMode,
        targetLevel,
        supplyMode,
        woodcuttingLevel,
        axe,
        logBasket,
        fletchingKnife,
        fletchDecorations,
      }),
    }),
    [
      currentLevel,
      currentXp,
      xpMode,
      targetLevel,
      supplyMode,
      woodcuttingLevel,
      axe,
      logBasket,
      fletchingKnife,
      fletchDecorations,
    ],
  );
  return <ValeTotemsPlanContext.Provider value={value}>{children}</ValeTotemsPlanContext.Provider>;
}

export function useValeTotemsPlan(): ValeTotemsPlanValue {
  const value = useContext(ValeTotemsPlanContext);
  if (value === null) {
    throw new Error("useValeTotemsPlan must be used within a ValeTotemsPlanProvider");
  }
  return value;
}
