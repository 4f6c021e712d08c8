import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { GatherTimePlan, WoodcuttingSettings } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { usePickedSettings } from "~/lib/use-picked-settings";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

export interface GatherTimePlanValue {
  result: GatherTimePlan;
}

// The target level plays no part here, so changing it keeps the plan.
const GATHER_TIME_SETTINGS = [
  "currentLevel",
  "currentXp",
  "xpMode",
  "axe",
  "inGuild",
  "lumberjackOutfit",
  "fellingAxeRations",
  "gatherQuantity",
] as const satisfies readonly (keyof WoodcuttingSettings)[];

const GatherTimePlanContext = createContext<GatherTimePlanValue | null>(null);

/** The Gather Time table: one engine call per change of a setting it reads. */
export function GatherTimePlanProvider({ children }: { children: ReactNode }) {
  const { state } = useWoodcuttingSettings();
  const settings = usePickedSettings(state, GATHER_TIME_SETTINGS);
  const value = useMemo(
    () => ({
      result: engine.woodcutting.calculateGatherTimePlan({
        ...settings,
        targetLevel: engine.MAX_LEVEL,
      }),
    }),
    [settings],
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
