import { ShoppingCart } from "~/lib/icons/line-icons";
import type { BlastFurnaceOreLine, BlastFurnaceShoppingList } from "quillmere-engine";
import { ToolCard } from "~/components/skill/tool-card";
import { type FigureColumn, FigureTable } from "~/components/table/figure-table";
import { cn } from "~/lib/cn";
import { engine, fromEngine } from "~/lib/engine";
import { useBlastFurnacePlan } from "./blast-furnace-plan-provider";
import { Warning } from "./smithing-card";

/** The ore shopping list of the picked bar, or why there is none. */
export function DetailCard() {
  const { detail } = useBlastFurnacePlan().result;
  return (
    <ToolCard
      icon={<ShoppingCart aria-hidden className="size-5" />}
      title={engine.smithing.ORE_SHOPPING_LIST_TITLE}
      description={engine.smithing.ORE_SHOPPING_LIST_DESCRIPTION}
    >
      {detail.noPickText && <p className="text-sm text-muted-foreground">{detail.noPickText}</p>}
      {detail.lockedWarning && <Warning>{detail.lockedWarning}</Warning>}
      {detail.baseLine && <p className="text-xs text-muted-foreground">{detail.baseLine}</p>}
      {detail.targetReachedText && <p className="text-sm">{detail.targetReachedText}</p>}
      {detail.shoppingList && <OreList list={detail.shoppingList} />}
    </ToolCard>
  );
}

const oreColumns = fromEngine((): readonly FigureColumn<BlastFurnaceOreLine>[] => {
  const [, BUY, WORLDS, GP] = engine.smithing.ORE_SHOPPING_COLUMNS;
  return [
    { id: "buy", header: BUY, cell: (line) => line.buy, bold: true },
    { id: "worlds", header: WORLDS, cell: (line) => line.worldsText },
    { id: "gp", header: GP, cell: (line) => line.gp },
  ];
});

function OreList({ list }: { list: BlastFurnaceShoppingList }) {
  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-baseline gap-x-3">
        <h3 className="font-semibold">{list.heading}</h3>
        <span className="text-sm text-muted-foreground">{list.summary}</span>
      </div>
      <div className="space-y-3 rounded-md border p-3">
        <div>
          <h4 className="text-sm font-semibold">{engine.smithing.ORE_SELLER_HEADING}</h4>
          <p className="text-xs text-muted-foreground">{engine.smithing.ORE_SELLER_PLACE}</p>
        </div>
        <FigureTable
          label={engine.smithing.ORE_SHOPPING_LIST_TITLE}
          rowHeader={{
            header: engine.smithing.ORE_SHOPPING_COLUMNS[0],
            cell: (line) => line.ore.name,
          }}
          columns={oreColumns()}
          rows={list.ores}
          rowKey={(line) => line.ore.oreId}
          rowAttributes={(line) => ({ "data-ore": line.ore.oreId })}
          foldBelow="28rem"
        />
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
            <dd className="tabular-nums" data-figure>
              {line.amount}
            </dd>
          </div>
        ))}
      </dl>
      <p className="text-xs text-muted-foreground">{list.footer}</p>
    </div>
  );
}
