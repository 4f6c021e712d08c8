import type { BankItemCounts } from "quillmere-engine";
import { engine } from "~/lib/engine";

// The Bank XP page parses the bank text anyway; the Bank export tab reuses its
// counts instead of handing a whole bank to the engine a second time.
let last: { bankText: string; counts: BankItemCounts } | null = null;

export function rememberBankCounts(bankText: string, counts: BankItemCounts): void {
  last = { bankText, counts };
}

/** The counts under the Bank export box, from a fresh parse unless the page has just made one. */
export function bankCountsOf(bankText: string): BankItemCounts {
  if (last?.bankText !== bankText) {
    last = { bankText, counts: engine.herblore.bankItemCounts(bankText) };
  }
  return last.counts;
}
