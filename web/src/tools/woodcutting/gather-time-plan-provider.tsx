import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { GatherTimePlan } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

export interface GatherTimePlanValue {
  result: GatherTimePlan;
}

const GatherTimePlanContext = createContext<GatherTimePlanValue | null>(null);

/** The Gather Time table: one engine call per change of a setting it reads. */
export function GatherTimePlanProvider({ children }: { children: ReactNode }) {
  const { state } = useWoodcuttingSettings();
  const {
    currentLevel,
    currentXp,
    xpMode,
    axe,
    inGuild,
    lumberjackOutfit,
    fellingAxeRations,
    gatherQuantity,
  } = state;
  // The target level plays no part here, so changing it keeps the plan.
  const value = useMemo(
    () => ({
      result: engine.woodcutting.calculateGatherTimePlan({
        currentLevel,
        currentXp,
        xpMode,
        targetLevel: engine.MAX_LEVEL,
        axe,
        inGuild,
        lumberjackOutfit,
        fellingAxeRations,
        gatherQuantity,
      }),
    }),
    [
      currentLevel,
      currentXp,
      xpMode,
      axe,
      inGuild,
      lumberjackOutfit,
      fellingAxeRations,
      gatherQuantity,
    ],
  );
  return <GatherTimePlanContext.Provider value={value}>{children}</GatherTimePlanContext.Provider>;
}

export function useGatherTimePlan(): GatherTimePlanValue {
  const value = useContext(GatherTimePlanContext);
  if (value === null) {
    throw new Error("useGatherTimePlan must be used within a GatherTimePlanProvider");
  }
  return value;
}
