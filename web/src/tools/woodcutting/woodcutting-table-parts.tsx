import { Axe } from "~/lib/icons/line-icons";
import { FoldedFigures } from "~/components/table/figure-table";
import { Badge } from "~/components/ui/badge";
import { Button } from "~/components/ui/button";
import { openWoodcuttingSettings } from "./woodcutting-settings-dialog-opener";

// The pieces both Woodcutting tables share; each shows what the plan says.

/** The axe chip (it opens the dialog at "Axe & modifiers"), then the modifier badges. */
export function ChipRow({
  axeChipLabel,
  chipLabels,
}: {
  axeChipLabel: string;
  chipLabels: readonly string[];
}) {
  return (
    <div className="flex flex-wrap items-center gap-2">
      {/* Its label names the next axe too, longer than a phone is wide: it wraps. */}
      <Button
        variant="outline"
        size="sm"
        className="h-auto! min-h-8 shrink! py-1.5 text-left whitespace-normal!"
        onClick={() => openWoodcuttingSettings("woodcutting")}
      >
        <Axe aria-hidden />
        {axeChipLabel}
      </Button>
      {chipLabels.map((label) => (
        <Badge key={label}>{label}</Badge>
      ))}
    </div>
  );
}

interface TreeCellTexts {
  requirement: string;
  metricsSubLine: string;
  requirementBadge: string | null;
  notInGuildBadge: string | null;
}

interface TreeRow {
  tree: { id: string; name: string };
  rates: { eligible: boolean };
  texts: TreeCellTexts;
}

/** How both tables head, name and dim their rows: one row per tree. */
export const TREE_ROWS = {
  rowHeader: {
    header: "Tree",
    cell: ({ tree, rates, texts }: TreeRow) => (
      <TreeCell dimmed={!rates.eligible} name={tree.name} {...texts} />
    ),
  },
  rowKey: (row: TreeRow) => row.tree.id,
  rowAttributes: (row: TreeRow) => ({ "data-tree": row.tree.id }),
  dimmed: (row: TreeRow) => !row.rates.eligible,
};

/** The tree's name, its requirement, the figures of the folded columns, the badges. */
function TreeCell({
  dimmed,
  name,
  requirement,
  metricsSubLine,
  requirementBadge,
  notInGuildBadge,
}: TreeCellTexts & {
  /** A dimmed row keeps full-colour text under its opacity, so it stays legible. */
  dimmed: boolean;
  name: string;
}) {
  return (
    <>
      <span className="block font-semibold">{name}</span>
      <span className={dimmed ? "block text-xs" : "block text-xs text-muted-foreground"}>
        {requirement}
        <FoldedFigures> · {metricsSubLine}</FoldedFigures>
      </span>
      {(requirementBadge || notInGuildBadge) && (
        <span className="mt-1 flex flex-wrap gap-1">
          {requirementBadge && <Badge variant="outline">{requirementBadge}</Badge>}
          {/* A filled badge under the row's opacity falls below 4.5:1, so a dimmed row outlines it. */}
          {notInGuildBadge && (
            <Badge variant={dimmed ? "outline" : "secondary"}>{notInGuildBadge}</Badge>
          )}
        </span>
      )}
    </>
  );
}
