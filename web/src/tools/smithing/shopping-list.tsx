import { ShoppingCart } from "lucide-react";
import type { ShopBlock } from "quillmere-engine";
import { ToolCard } from "~/components/skill/tool-card";
import { Badge } from "~/components/ui/badge";
import { cn } from "~/lib/cn";
import { engine } from "~/lib/engine";
import { usePlan } from "./foundry-plan-provider";

const smithing = engine.smithing;

/** What to buy, shop by shop, band by band, and what it all costs. */
export function ShoppingList() {
  const { shopping } = usePlan().result;
  if (!shopping) return null;
  return (
    <ToolCard
      icon={<ShoppingCart aria-hidden className="size-5" />}
      title={smithing.SHOPPING_LIST_TITLE}
      description={smithing.SHOPPING_LIST_DESCRIPTION}
    >
      {shopping.emptyText ? (
        <p className="text-sm text-muted-foreground">{shopping.emptyText}</p>
      ) : (
        <>
          {shopping.bands.map((band) => (
            <div key={band.key} data-shopping-band={band.key} className="space-y-3">
              <div className="flex flex-wrap items-baseline gap-x-3">
                <h3 className="font-semibold">{band.heading}</h3>
                <span className="text-sm text-muted-foreground">{band.pickLine}</span>
              </div>
              {band.nothingToBuy && <p className="text-sm">{band.nothingToBuy}</p>}
              {band.shops.map((shop) => (
                <ShopCard key={shop.shopId} shop={shop} />
              ))}
            </div>
          ))}
          {shopping.aggregate && (
            <div data-shopping-aggregate className="space-y-3 border-t pt-4">
              <div className="flex flex-wrap items-baseline gap-x-3">
                <h3 className="font-semibold">{smithing.AGGREGATE_HEADING}</h3>
                <span className="text-sm text-muted-foreground">{smithing.AGGREGATE_NOTE}</span>
              </div>
              {shopping.aggregate.map((shop) => (
                <ShopCard key={shop.shopId} shop={shop} />
              ))}
            </div>
          )}
          {shopping.leftoverLine && <p className="text-sm">{shopping.leftoverLine}</p>}
          <dl className="space-y-1 border-t pt-3 text-sm">
            {shopping.totals.map((line) => (
              <div
                key={line.label}
                className={cn("flex justify-between gap-4", line.bold && "font-semibold")}
              >
                <dt>{line.label}</dt>
                <dd
                  className={cn(
                    "tabular-nums",
                    line.signedValue && (line.negative ? "text-destructive" : "text-primary"),
                  )}
                >
                  {line.value}
                </dd>
              </div>
            ))}
          </dl>
          <div className="space-y-1 text-xs text-muted-foreground">
            <p>{shopping.visitsNote}</p>
            <p>{smithing.RESTOCK_NOTE}</p>
          </div>
        </>
      )}
    </ToolCard>
  );
}

/** One shop: its place and bank, the busiest line's visits, and a line per item. */
function ShopCard({ shop }: { shop: ShopBlock }) {
  const [ITEM, BUY, WORLDS, GP, RESTOCK] = smithing.SHOP_COLUMNS;
  return (
    <div data-shop={shop.shopId} className="space-y-2 rounded-md border p-3">
      <div className="flex flex-wrap items-baseline justify-between gap-2">
        <div className="flex flex-wrap items-baseline gap-x-2 gap-y-1">
          <h4 className="text-sm font-semibold">{shop.name}</h4>
          {shop.location && <span className="text-xs text-muted-foreground">{shop.location}</span>}
          {shop.tierCBadge && (
            <Badge variant="outline" className="border-destructive text-destructive">
              {shop.tierCBadge}
            </Badge>
          )}
        </div>
        <span className="text-xs font-medium tabular-nums">{shop.visits}</span>
      </div>
      {shop.bankLine && <p className="text-xs text-muted-foreground">{shop.bankLine}</p>}
      <table className="w-full text-sm">
        <thead className="text-xs text-muted-foreground">
          <tr>
            <th scope="col" className="py-1 text-left font-medium">
              {ITEM}
            </th>
            <th scope="col" className="py-1 pl-2 text-right font-medium">
              {BUY}
            </th>
            <th scope="col" className="py-1 pl-2 text-right font-medium">
              {WORLDS}
            </th>
            <th scope="col" className="py-1 pl-2 text-right font-medium">
              {GP}
            </th>
            <th scope="col" className="hidden py-1 pl-2 text-right font-medium sm:table-cell">
              {RESTOCK}
            </th>
          </tr>
        </thead>
        <tbody className="tabular-nums">
          {shop.lines.map((line) => (
            <tr key={line.itemId} data-item={line.itemId}>
              <th scope="row" className="py-1 text-left font-normal">
                {line.item}
              </th>
              <td className="py-1 pl-2 text-right text-base font-semibold">{line.count}</td>
              <td className="py-1 pl-2 text-right">{line.visits}</td>
              <td className="py-1 pl-2 text-right">{line.gp}</td>
              <td className="hidden py-1 pl-2 text-right sm:table-cell">{line.restock}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
