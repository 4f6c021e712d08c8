import type { MonsterHerbLine } from "quillmere-engine";
import { type FigureColumn, FigureTable } from "~/components/table/figure-table";
import { HerbloreCard } from "./herblore-card";

const COLUMNS: readonly FigureColumn<MonsterHerbLine>[] = [
  { id: "seeds", header: "Seeds/hr", cell: (row) => row.seedsPerHour },
  { id: "herbs", header: "Herbs/hr", cell: (row) => row.herbsPerHour, bold: true },
  { id: "potion-xp", header: "Potion XP/hr", cell: (row) => row.potionXpPerHour, answer: true },
];

const HERB_ROWS = {
  rowHeader: {
    header: "Herb",
    cell: (row: MonsterHerbLine) => (
      <>
        {row.herbName}
        {row.potionNote && (
          <>
            {" "}
            <span className="text-xs text-muted-foreground">{row.potionNote}</span>
          </>
        )}
      </>
    ),
  },
  rowKey: (row: MonsterHerbLine) => row.herbId,
  rowAttributes: (row: MonsterHerbLine) => ({ "data-herb": row.herbId }),
};

/** One row per herb the monster drops, most herbs first. */
export function MonsterHerbBreakdown({ rows }: { rows: readonly MonsterHerbLine[] }) {
  return (
    <HerbloreCard
      className="space-y-4"
      title="Per-herb breakdown"
      description="Herbs include both grimy drops and herbs grown from dropped seeds."
    >
      <FigureTable
        label="Per-herb breakdown"
        columns={COLUMNS}
        rows={rows}
        {...HERB_ROWS}
        foldBelow="28rem"
      />
    </HerbloreCard>
  );
}
