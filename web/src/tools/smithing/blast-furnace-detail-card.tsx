import { ShoppingCart } from "lucide-react";
import type { BlastFurnaceShoppingList } from "quillmere-engine";
import { ToolCard } from "~/components/skill/tool-card";
import { cn } from "~/lib/cn";
import { engine } from "~/lib/engine";
import { useBlastFurnacePlan } from "./blast-furnace-plan-provider";
import { Warning } from "./smithing-card";

const smithing = engine.smithing;

/** The ore shopping list of the picked bar, or why there is none. */
export function DetailCard() {
  const { detail } = useBlastFurnacePlan().result;
  return (
    <ToolCard
      icon={<ShoppingCart aria-hidden className="size-5" />}
      title={smithing.ORE_SHOPPING_LIST_TITLE}
      description={smithing.ORE_SHOPPING_LIST_DESCRIPTION}
    >
      {detail.noPickText && <p className="text-sm text-muted-foreground">{detail.noPickText}</p>}
      {detail.lockedWarning && <Warning>{detail.lockedWarning}</Warning>}
      {detail.baseLine && <p className="text-xs text-muted-foreground">{detail.baseLine}</p>}
      {detail.targetReachedText && <p className="text-sm">{detail.targetReachedText}</p>}
      {detail.shoppingList && <OreList list={detail.shoppingList} />}
    </ToolCard>
  );
}

function OreList({ list }: { list: BlastFurnaceShoppingList }) {
  const [ORE, BUY, WORLDS, GP] = smithing.ORE_SHOPPING_COLUMNS;
  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-baseline gap-x-3">
        <h3 className="font-semibold">{list.heading}</h3>
        <span className="text-sm text-muted-foreground">{list.summary}</span>
      </div>
      <div className="space-y-3 rounded-md border p-3">
        <div>
          <h4 className="text-sm font-semibold">{smithing.ORE_SELLER_HEADING}</h4>
          <p className="text-xs text-muted-foreground">{smithing.ORE_SELLER_PLACE}</p>
        </div>
        <table className="w-full text-sm">
          <thead className="text-xs text-muted-foreground">
            <tr>
              <th scope="col" className="py-1 text-left font-medium">
                {ORE}
              </th>
              <th scope="col" className="py-1 text-right font-medium">
                {BUY}
              </th>
              <th scope="col" className="py-1 text-right font-medium">
                {WORLDS}
              </th>
              <th scope="col" className="py-1 text-right font-medium">
                {GP}
              </th>
            </tr>
          </thead>
          <tbody className="tabular-nums">
            {list.ores.map((line) => (
              <tr key={line.ore.oreId} data-ore={line.ore.oreId}>
                <th scope="row" className="py-1 text-left font-normal">
                  {line.ore.name}
                </th>
                <td className="py-1 text-right font-semibold">{line.buy}</td>
                <td className="py-1 text-right">{line.worldsText}</td>
                <td className="py-1 text-right">{line.gp}</td>
              </tr>
            ))}
          </tbody>
        </table>
        <p className="text-xs text-muted-foreground">{list.stockLine}</p>
      </div>
      <dl className="space-y-1 border-t pt-3 text-sm">
        {list.costLines.map((line) => (
          <div
            key={line.label}
            className={cn("flex justify-between gap-4", line.total && "font-semibold")}
          >
            <dt>
              {line.label}
              {line.note && <span className="ml-1 text-xs text-muted-foreground">{line.note}</span>}
            </dt>
            <dd className="tabular-nums">{line.amount}</dd>
          </div>
        ))}
      </dl>
      <p className="text-xs text-muted-foreground">{list.footer}</p>
    </div>
  );
}
