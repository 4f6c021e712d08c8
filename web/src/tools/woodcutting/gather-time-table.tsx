import { Timer } from "lucide-react";
import { GatherQuantityField } from "./gather-quantity-field";
import { useGatherTimePlan } from "./gather-time-plan-provider";
import { GuildControl } from "./guild-control";
import {
  Banner,
  ChipRow,
  Footnotes,
  NUMBER_CELL,
  NUMBER_HEADER,
  TreeCell,
  WoodcuttingCard,
} from "./woodcutting-table-parts";

/** Hours to gather the chosen number of logs, one row per tree. */
export function GatherTimeTable() {
  const { result } = useGatherTimePlan();
  return (
    <WoodcuttingCard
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
      <div className="overflow-x-auto">
        <table className="w-full text-sm">
          <thead className="border-b text-muted-foreground">
            <tr>
              <th scope="col" className="py-2 pr-4 text-left font-medium">
                Tree
              </th>
              <th scope="col" className={`${NUMBER_HEADER} hidden md:table-cell`}>
                Logs/h
              </th>
              <th scope="col" className={NUMBER_HEADER}>
                Kept logs/h
              </th>
              <th scope="col" className={NUMBER_HEADER}>
                {result.hoursColumnLabel}
              </th>
              <th scope="col" className={`${NUMBER_HEADER} hidden md:table-cell`}>
                XP gained
              </th>
              <th scope="col" className={`${NUMBER_HEADER} hidden lg:table-cell`}>
                Level after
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
                <td className={`${NUMBER_CELL} hidden md:table-cell`}>{texts.logsPerHour}</td>
                <td className={NUMBER_CELL}>{texts.keptLogsPerHour}</td>
                <td className={`${NUMBER_CELL} font-semibold`}>{texts.hours}</td>
                <td className={`${NUMBER_CELL} hidden md:table-cell`}>{texts.xpGained}</td>
                <td className={`${NUMBER_CELL} hidden lg:table-cell`}>{texts.levelAfter}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <Footnotes lines={result.footnotes} />
    </WoodcuttingCard>
  );
}
