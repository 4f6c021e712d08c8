import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { BankPage } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { rememberBankCounts } from "./bank-counts";
import { useHerbloreSettings } from "./herblore-settings-provider";

export type BankValue = BankPage;

const BankContext = createContext<BankValue | null>(null);

/**
 * The Bank XP result: one engine call per change of the bank text or of the
 * eight settings it reads. The target level is not one of them; the goal
 * area works it out on its own.
 */
export function BankProvider({ children }: { children: ReactNode }) {
  const { state } = useHerbloreSettings();
  const {
    bankText,
    farmingLevel,
    herbloreLevel,
    gateByLevel,
    compost,
    magicSecateurs,
    enabledPotionIds,
    overrides,
    limitBySecondaries,
  } = state;
  const value = useMemo(() => {
    const page = engine.herblore.computeBankPage(bankText, {
      farmingLevel,
      herbloreLevel,
      gateByLevel,
      compost,
      magicSecateurs,
      enabledPotionIds,
      overrides,
      limitBySecondaries,
    });
    rememberBankCounts(bankText, page.texts.counts);
    return page;
  }, [
    bankText,
    farmingLevel,
    herbloreLevel,
    gateByLevel,
    compost,
    magicSecateurs,
    enabledPotionIds,
    overrides,
    limitBySecondaries,
  ]);
  return <BankContext.Provider value={value}>{children}</BankContext.Provider>;
}

/** `result` (the compute figures) and `texts` (everything the cards print). */
export function useBank(): BankValue {
  const value = useContext(BankContext);
  if (value === null) throw new Error("useBank must be used within a BankProvider");
  return value;
}
