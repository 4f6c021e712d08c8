import { ArrowRight, FlaskConical } from "~/lib/icons/line-icons";
import { useBank } from "./bank-provider";
import { HerbloreCard } from "./herblore-card";

/** The potions made from the bank, most XP first, and the herbs left to Mixology. */
export function BankBreakdown() {
  const { texts } = useBank();
  return (
    <HerbloreCard
      title="Potion XP breakdown"
      icon={<FlaskConical aria-hidden className="size-4" />}
      description="Banked XP for each potion you're making. Choose which potions in Settings."
    >
      {texts.breakdown.length === 0 ? (
        <p className="text-sm text-muted-foreground">
          No potions yet. Add your bank in Settings → Bank export.
        </p>
      ) : (
        <table className="w-full text-sm">
          <thead className="text-xs text-muted-foreground">
            <tr>
              <th scope="col" className="pb-2 text-left font-medium">
                Potion
              </th>
              <th scope="col" className="pb-2 pl-4 text-right font-medium">
                Units
              </th>
              <th scope="col" className="pb-2 pl-4 text-right font-medium">
                XP
              </th>
            </tr>
          </thead>
          <tbody>
            {texts.breakdown.map((row) => (
              <tr key={row.potionId} className="border-t">
                <th scope="row" className="py-2 text-left font-medium">
                  {row.potionName}{" "}
                  <span className="text-xs font-normal text-muted-foreground">{row.herbName}</span>
                  {row.shortText && (
                    <span data-testid="short" className="block text-xs font-normal text-lye">
                      {row.shortText}
                    </span>
                  )}
                </th>
                <td className="py-2 pl-4 text-right tabular-nums">{row.units}</td>
                <td className="py-2 pl-4 text-right font-semibold text-primary tabular-nums">
                  {row.xp}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {texts.leftoverLine && (
        <p className="mt-3 flex items-center gap-2 border-t pt-3 text-sm text-muted-foreground">
          <ArrowRight aria-hidden className="size-4 shrink-0 text-lye" />
          {texts.leftoverLine}
        </p>
      )}
    </HerbloreCard>
  );
}
