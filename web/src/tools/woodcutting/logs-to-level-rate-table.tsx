import { Gauge } from "~/lib/icons/line-icons";
import type { LogsToLevelRow } from "quillmere-engine";
import { Banner, Footnotes, ToolCard } from "~/components/skill/tool-card";
import { type FigureColumn, FigureTable } from "~/components/table/figure-table";
import { GuildControl } from "./guild-control";
import { useLogsToLevelPlan } from "./logs-to-level-plan-provider";
import { ChipRow, TREE_ROWS } from "./woodcutting-table-parts";

// XP/log and Logs/h fold into the tree's sub-line; Hours answers the page.
const COLUMNS: readonly FigureColumn<LogsToLevelRow>[] = [
  { id: "xp-per-log", header: "XP/log", cell: (row) => row.texts.xpPerLog, folds: true },
  { id: "logs-per-hour", header: "Logs/h", cell: (row) => row.texts.logsPerHour, folds: true },
  { id: "xp-per-hour", header: "XP/h", cell: (row) => row.texts.xpPerHour, bold: true },
  { id: "logs", header: "Logs", cell: (row) => row.texts.logs },
  { id: "hours", header: "Hours", cell: (row) => row.texts.hours, answer: true },
];

/** Logs and hours to the target level, one row per tree. */
export function LogsToLevelRateTable() {
  const { result } = useLogsToLevelPlan();
  return (
    <ToolCard
      icon={<Gauge aria-hidden className="size-5" />}
      title="Rate table"
      description="One row per tree in fixed oak to redwood order, with the logs chopped and hours run to reach your target Woodcutting level, at ideal continuous chop rates; the footnote lists real-world losses."
    >
      <GuildControl />
      <ChipRow axeChipLabel={result.axeChipLabel} chipLabels={result.chipLabels} />
      <Banner kind="celebration" text={result.targetReachedBanner} />
      <Banner kind="lock" text={result.minimumTreeLevelBanner} />
      <Banner kind="lock" text={result.guildRequirementBanner} />
      <FigureTable
        label="Rate table"
        columns={COLUMNS}
        rows={result.rows}
        {...TREE_ROWS}
        foldBelow="32rem"
      />
      <Footnotes lines={result.footnotes} />
    </ToolCard>
  );
}
