import { BankBreakdown } from "./bank-breakdown";
import { BankProvider } from "./bank-provider";
import { BankXpAbout } from "./bank-xp-about";
import { MixologyPanel } from "./mixology-panel";
import { TotalSummary } from "./total-summary";

export function BankXpPage() {
  return (
    <BankProvider>
      <div className="space-y-6">
        <TotalSummary />
        <div className="grid gap-6 lg:grid-cols-2">
          <BankBreakdown />
          <MixologyPanel />
        </div>
      </div>
      <BankXpAbout />
      <p className="mt-10 text-center text-xs text-muted-foreground">
        Game data from the OSRS Wiki, hardcoded, with no external requests. Figures are
        expected-value estimates; Mixology XP is optimal-case. Paste your bank in Settings → Bank
        export.
      </p>
    </BankProvider>
  );
}
