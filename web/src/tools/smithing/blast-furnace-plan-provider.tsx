import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { BlastFurnacePagePlan, SmithingSettings } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { usePickedSettings } from "~/lib/use-picked-settings";
import { useSmithingSettings } from "./smithing-settings-provider";

export interface BlastFurnacePlanValue {
  result: BlastFurnacePagePlan;
}

// The Giants' Foundry settings play no part here, so changing them keeps the plan.
const BLAST_FURNACE_SETTINGS = [
  "currentLevel",
  "currentXp",
  "xpMode",
  "targetLevel",
  "blastFurnacePenalty",
  "blastFurnaceCoalBag",
  "blastFurnaceGauntlets",
  "blastFurnaceCharos",
  "blastFurnaceBar",
] as const satisfies readonly (keyof SmithingSettings)[];

const BlastFurnacePlanContext = createContext<BlastFurnacePlanValue | null>(null);

/** The Blast Furnace page: one engine call per change of a setting it reads. */
export function BlastFurnacePlanProvider({ children }: { children: ReactNode }) {
  const { state } = useSmithingSettings();
  const settings = usePickedSettings(state, BLAST_FURNACE_SETTINGS);
  const value = useMemo(
    () => ({
      result: engine.smithing.calculateBlastFurnacePagePlan({
        ...engine.smithing.DEFAULT_SETTINGS,
        ...settings,
      }),
    }),
    [settings],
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
