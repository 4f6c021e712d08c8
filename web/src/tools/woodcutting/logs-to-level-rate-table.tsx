import { Gauge } from "lucide-react";
import { GuildControl } from "./guild-control";
import { useLogsToLevelPlan } from "./logs-to-level-plan-provider";
import {
  Banner,
  ChipRow,
  Footnotes,
  NUMBER_CELL,
  NUMBER_HEADER,
  TreeCell,
  WoodcuttingCard,
} from "./woodcutting-table-parts";

/** Logs and hours to the target level, one row per tree. */
export function LogsToLevelRateTable() {
  const { result } = useLogsToLevelPlan();
  return (
    <WoodcuttingCard
      icon={<Gauge aria-hidden className="size-5" />}
      title="Rate table"
      description="One row per tree in fixed oak to redwood order, with the logs chopped and hours run to reach your target Woodcutting level, at ideal continuous chop rates; the footnote lists real-world losses."
    >
      <GuildControl />
      <ChipRow axeChipLabel={result.axeChipLabel} chipLabels={result.chipLabels} />
      <Banner kind="celebration" text={result.targetReachedBanner} />
      <Banner kind="lock" text={result.minimumTreeLevelBanner} />
      <Banner kind="lock" text={result.guildRequirementBanner} />
      <div className="overflow-x-auto">
        <table className="w-full text-sm">
          <thead className="border-b text-muted-foreground">
            <tr>
              <th scope="col" className="py-2 pr-4 text-left font-medium">
                Tree
              </th>
              <th scope="col" className={`${NUMBER_HEADER} hidden md:table-cell`}>
                XP/log
              </th>
              <th scope="col" className={`${NUMBER_HEADER} hidden md:table-cell`}>
                Logs/h
              </th>
              <th scope="col" className={NUMBER_HEADER}>
                XP/h
              </th>
              <th scope="col" className={NUMBER_HEADER}>
                Logs
              </th>
              <th scope="col" className={NUMBER_HEADER}>
                Hours
              </th>
            </tr>
          </thead>
          <tbody>
            {result.rows.map(({ tree, rates, texts }) => (
              <tr
                key={tree.id}
                data-tree={tree.id}
                className={rates.eligible ? "border-b" : "border-b opacity-60"}
              >
                <TreeCell dimmed={!rates.eligible} name={tree.name} {...texts} />
                <td className={`${NUMBER_CELL} hidden md:table-cell`}>{texts.xpPerLog}</td>
                <td className={`${NUMBER_CELL} hidden md:table-cell`}>{texts.logsPerHour}</td>
                <td className={`${NUMBER_CELL} font-semibold`}>{texts.xpPerHour}</td>
                <td className={NUMBER_CELL}>{texts.logs}</td>
                <td className={NUMBER_CELL}>{texts.hours}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <Footnotes lines={result.footnotes} />
    </WoodcuttingCard>
  );
}
