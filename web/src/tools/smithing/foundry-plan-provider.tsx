import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { FoundryPagePlan, SmithingSettings } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { usePickedSettings } from "~/lib/use-picked-settings";
import { useSmithingSettings } from "./smithing-settings-provider";

export interface FoundryPlanValue {
  result: FoundryPagePlan;
}

// The Blast Furnace settings play no part here, so changing them keeps the plan.
const FOUNDRY_SETTINGS = [
  "currentLevel",
  "currentXp",
  "xpMode",
  "targetLevel",
  "mouldPreset",
  "customMouldScore",
  "mistakes",
  "grog",
  "unlocks",
  "includeTierC",
  "ownedBars",
  "selections",
  "sortBy",
  "secondsPerVisit",
] as const satisfies readonly (keyof SmithingSettings)[];

const FoundryPlanContext = createContext<FoundryPlanValue | null>(null);

/** The Giants' Foundry page: one engine call per change of a setting it reads. */
export function FoundryPlanProvider({ children }: { children: ReactNode }) {
  const { state } = useSmithingSettings();
  const settings = usePickedSettings(state, FOUNDRY_SETTINGS);
  const value = useMemo(
    () => ({
      result: engine.smithing.calculateFoundryPagePlan({
        ...engine.smithing.DEFAULT_SETTINGS,
        ...settings,
      }),
    }),
    [settings],
  );
  return <FoundryPlanContext.Provider value={value}>{children}</FoundryPlanContext.Provider>;
}

export function usePlan(): FoundryPlanValue {
  const value = useContext(FoundryPlanContext);
  if (value === null) throw new Error("usePlan must be used within a FoundryPlanProvider");
  return value;
}
