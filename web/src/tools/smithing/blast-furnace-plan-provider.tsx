import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { BlastFurnacePagePlan } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { useSmithingSettings } from "./smithing-settings-provider";

export interface BlastFurnacePlanValue {
  result: BlastFurnacePagePlan;
}

const BlastFurnacePlanContext = createContext<BlastFurnacePlanValue | null>(null);

/** The Blast Furnace page: one engine call per change of a setting it reads. */
export function BlastFurnacePlanProvider({ children }: { children: ReactNode }) {
  const { state } = useSmithingSettings();
  const {
    currentLevel,
    currentXp,
    xpMode,
    targetLevel,
    blastFurnacePenalty,
    blastFurnaceCoalBag,
    blastFurnaceGauntlets,
    blastFurnaceCharos,
    blastFurnaceBar,
  } = state;
  // The Giants' Foundry settings play no part here, so changing them keeps the plan.
  const value = useMemo(
    () => ({
      result: engine.smithing.calculateBlastFurnacePagePlan({
        ...engine.smithing.DEFAULT_SETTINGS,
        currentLevel,
        currentXp,
        xpMode,
        targetLevel,
        blastFurnacePenalty,
        blastFurnaceCoalBag,
        blastFurnaceGauntlets,
        blastFurnaceCharos,
        blastFurnaceBar,
      }),
    }),
    [
      currentLevel,
      currentXp,
      xpMode,
      targetLevel,
      blastFurnacePenalty,
      blastFurnaceCoalBag,
      blastFurnaceGauntlets,
      blastFurnaceCharos,
      blastFurnaceBar,
    ],
  );
  return (
    <BlastFurnacePlanContext.Provider value={value}>{children}</BlastFurnacePlanContext.Provider>
  );
}

export function useBlastFurnacePlan(): BlastFurnacePlanValue {
  const value = useContext(BlastFurnacePlanContext);
  if (value === null) {
    throw new Error("useBlastFurnacePlan must be used within a BlastFurnacePlanProvider");
  }
  return value;
}
