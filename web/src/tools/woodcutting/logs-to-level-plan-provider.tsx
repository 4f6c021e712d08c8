import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { LogsToLevelPlan } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

export interface LogsToLevelPlanValue {
  result: LogsToLevelPlan;
}

const LogsToLevelPlanContext = createContext<LogsToLevelPlanValue | null>(null);

/** The Logs to Level table: one engine call per change of a setting it reads. */
export function LogsToLevelPlanProvider({ children }: { children: ReactNode }) {
  const { state } = useWoodcuttingSettings();
  const {
    currentLevel,
    currentXp,
    xpMode,
    targetLevel,
    axe,
    inGuild,
    lumberjackOutfit,
    fellingAxeRations,
  } = state;
  // gatherQuantity plays no part here, so changing it keeps the plan.
  const value = useMemo(
    () => ({
      result: engine.woodcutting.calculateLogsToLevelPlan({
        currentLevel,
        currentXp,
        xpMode,
        targetLevel,
        axe,
        inGuild,
        lumberjackOutfit,
        fellingAxeRations,
        gatherQuantity: engine.woodcutting.DEFAULT_SETTINGS.gatherQuantity,
      }),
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
    ],
  );
  return (
    <LogsToLevelPlanContext.Provider value={value}>{children}</LogsToLevelPlanContext.Provider>
  );
}

export function useLogsToLevelPlan(): LogsToLevelPlanValue {
  const value = useContext(LogsToLevelPlanContext);
  if (value === null) {
    throw new Error("useLogsToLevelPlan must be used within a LogsToLevelPlanProvider");
  }
  return value;
}
