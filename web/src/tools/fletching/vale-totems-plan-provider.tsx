import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { ValeTotemsPlan } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { useFletchingSettings } from "./fletching-settings-provider";

export interface ValeTotemsPlanValue {
  result: ValeTotemsPlan;
}

const ValeTotemsPlanContext = createContext<ValeTotemsPlanValue | null>(null);

/**
 * The Vale Totems table: one engine call per settings change. It reads every
 * field: the rows hold both supply modes' rates, and the supply mode chooses
 * which the row texts, chips and notes print.
 */
export function ValeTotemsPlanProvider({ children }: { children: ReactNode }) {
  const { state } = useFletchingSettings();
  const value = useMemo(
    () => ({ result: engine.fletching.calculateValeTotemsPlan(state) }),
    [state],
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
