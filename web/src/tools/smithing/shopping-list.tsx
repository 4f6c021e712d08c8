import { ShoppingCart } from "~/lib/icons/line-icons";
import type { ShopBlock, ShopLineView } from "quillmere-engine";
import { ToolCard } from "~/components/skill/tool-card";
import { type FigureColumn, FigureTable, FoldedFigures } from "~/components/table/figure-table";
import { Badge } from "~/components/ui/badge";
import { cn } from "~/lib/cn";
import { engine, fromEngine } from "~/lib/engine";
import { usePlan } from "./foundry-plan-provider";

/** What to buy, shop by shop, band by band, and what it all costs. */
export function ShoppingList() {
  const { shopping } = usePlan().result;
  if (!shopping) return null;
  return (
    <ToolCard
      icon={<ShoppingCart aria-hidden className="size-5" />}
      title={engine.smithing.SHOPPING_LIST_TITLE}
      description={engine.smithing.SHOPPING_LIST_DESCRIPTION}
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
                <ShopCard key={shop.shopId} label={`${band.heading}: ${shop.name}`} shop={shop} />
              ))}
            </div>
          ))}
          {shopping.aggregate && (
            <div data-shopping-aggregate className="space-y-3 border-t pt-4">
              <div className="flex flex-wrap items-baseline gap-x-3">
                <h3 className="font-semibold">{engine.smithing.AGGREGATE_HEADING}</h3>
                <span className="text-sm text-muted-foreground">
                  {engine.smithing.AGGREGATE_NOTE}
                </span>
              </div>
              {shopping.aggregate.map((shop) => (
                <ShopCard
                  key={shop.shopId}
                  label={`${engine.smithing.AGGREGATE_HEADING}: ${shop.name}`}
                  shop={shop}
                />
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
                  data-figure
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
            <p>{engine.smithing.RESTOCK_NOTE}</p>
          </div>
        </>
      )}
    </ToolCard>
  );
}

// Restock informs and is never computed with, so narrow screens show it on a line under the item.
const shopLineColumns = fromEngine((): readonly FigureColumn<ShopLineView>[] => {
  const [, BUY, WORLDS, GP, RESTOCK] = engine.smithing.SHOP_COLUMNS;
  return [
    {
      id: "buy",
      header: BUY,
      cell: (line) => <span className="text-base">{line.count}</span>,
      bold: true,
    },
    { id: "worlds", header: WORLDS, cell: (line) => line.visits },
    { id: "gp", header: GP, cell: (line) => line.gp },
    { id: "restock", header: RESTOCK, cell: (line) => line.restock, folds: true },
  ];
});

/** One shop: its place and bank, the busiest line's visits, and a line per item. */
function ShopCard({ label, shop }: { label: string; shop: ShopBlock }) {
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
        <span className="text-xs font-medium tabular-nums" data-figure>
          {shop.visits}
        </span>
      </div>
      {shop.bankLine && <p className="text-xs text-muted-foreground">{shop.bankLine}</p>}
      <FigureTable
        label={label}
        rowHeader={{
          header: engine.smithing.SHOP_COLUMNS[0],
          cell: (line) => (
            <>
              {line.item}
              <FoldedFigures>
                {/* The space keeps the two apart in the row's text as well. */}
                <span className="block text-xs text-muted-foreground">
                  {` ${engine.smithing.SHOP_COLUMNS[4]} ${line.restock}`}
                </span>
              </FoldedFigures>
            </>
          ),
        }}
        columns={shopLineColumns()}
        rows={shop.lines}
        rowKey={(line) => line.itemId}
        rowAttributes={(line) => ({ "data-item": line.itemId })}
        foldBelow="28rem"
      />
    </div>
  );
}
