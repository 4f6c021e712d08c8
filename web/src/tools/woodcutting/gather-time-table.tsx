import { Timer } from "~/lib/icons/line-icons";
import type { GatherTimeRow } from "quillmere-engine";
import { Banner, Footnotes, ToolCard } from "~/components/skill/tool-card";
import { type FigureColumn, FigureTable } from "~/components/table/figure-table";
import { GatherQuantityField } from "./gather-quantity-field";
import { useGatherTimePlan } from "./gather-time-plan-provider";
import { GuildControl } from "./guild-control";
import { ChipRow, TREE_ROWS } from "./woodcutting-table-parts";

/** Hours to gather the chosen number of logs, one row per tree. */
export function GatherTimeTable() {
  const { result } = useGatherTimePlan();
  // XP gained and Level after fold into the tree's sub-line; the hours answer the page.
  const columns: readonly FigureColumn<GatherTimeRow>[] = [
    { id: "logs-per-hour", header: "Logs/h", cell: (row) => row.texts.logsPerHour },
    { id: "kept-logs-per-hour", header: "Kept logs/h", cell: (row) => row.texts.keptLogsPerHour },
    {
      id: "hours",
      header: result.hoursColumnLabel,
      cell: (row) => row.texts.hours,
      bold: true,
      answer: true,
    },
    { id: "xp-gained", header: "XP gained", cell: (row) => row.texts.xpGained, folds: true },
    { id: "level-after", header: "Level after", cell: (row) => row.texts.levelAfter, folds: true },
  ];
  return (
    <ToolCard
      icon={<Timer aria-hidden className="size-5" />}
      title="Gather table"
      description="One row per tree in fixed oak to redwood order, with the hours to gather your set number of logs at your level and axe, at ideal continuous chop rates; the footnote lists real-world losses."
    >
      <div className="flex flex-wrap items-center justify-between gap-3">
        <GuildControl />
        <GatherQuantityField />
      </div>
      <ChipRow axeChipLabel={result.axeChipLabel} chipLabels={result.chipLabels} />
      <Banner kind="lock" text={result.minimumTreeLevelBanner} />
      <Banner kind="lock" text={result.guildRequirementBanner} />
      <FigureTable
        label="Gather table"
        columns={columns}
        rows={result.rows}
        {...TREE_ROWS}
        foldBelow="36rem"
      />
      <Footnotes lines={result.footnotes} />
    </ToolCard>
  );
}
