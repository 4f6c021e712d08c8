import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { LogsToLevelPlan, WoodcuttingSettings } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { usePickedSettings } from "~/lib/use-picked-settings";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

export interface LogsToLevelPlanValue {
  result: LogsToLevelPlan;
  /** The settings the plan was computed from, for the page's other engine calls. */
  settings: WoodcuttingSettings;
}

// gatherQuantity plays no part here, so changing it keeps the plan.
const LOGS_TO_LEVEL_SETTINGS = [
  "currentLevel",
  "currentXp",
  "xpMode",
  "targetLevel",
  "axe",
  "inGuild",
  "lumberjackOutfit",
  "fellingAxeRations",
] as const satisfies readonly (keyof WoodcuttingSettings)[];

const LogsToLevelPlanContext = createContext<LogsToLevelPlanValue | null>(null);

/** The Logs to Level table: one engine call per change of a setting it reads. */
export function LogsToLevelPlanProvider({ children }: { children: ReactNode }) {
  const { state } = useWoodcuttingSettings();
  const picked = usePickedSettings(state, LOGS_TO_LEVEL_SETTINGS);
  const value = useMemo(() => {
    const settings = {
      ...picked,
      gatherQuantity: engine.woodcutting.DEFAULT_SETTINGS.gatherQuantity,
    };
    return { settings, result: engine.woodcutting.calculateLogsToLevelPlan(settings) };
  }, [picked]);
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
