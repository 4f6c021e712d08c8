import { ChartLine } from "~/lib/icons/line-icons";
import { useCallback, useMemo } from "react";
import type { LogsToLevelChart, WoodcuttingTreeId } from "quillmere-engine";
import {
  compactTicks,
  drawMarker,
  integerTicks,
  NARROW_CHART_WIDTH,
  themedAxis,
} from "~/components/chart/axes";
import { type BuildChart, ChartFrame } from "~/components/chart/chart-frame";
import { ChartLegend } from "~/components/chart/chart-legend";
import { ChartTableDisclosure } from "~/components/chart/chart-table-disclosure";
import { type ColourName, cssColour } from "~/components/chart/theme-colours";
import { ToolCard } from "~/components/skill/tool-card";
import { type FigureColumn, FigureTable } from "~/components/table/figure-table";
import { engine, formatNumber } from "~/lib/engine";
import { useLogsToLevelPlan } from "./logs-to-level-plan-provider";

const TITLE = "XP per hour by level";

// Six colours for the six guild trees, told apart by dashes where two are
// alike (oak and redwood) or where a tree grows only outside the guild.
const TREE_LINES: Record<WoodcuttingTreeId, { colour: ColourName; dashed: boolean }> = {
  oak: { colour: "lye", dashed: false },
  willow: { colour: "primary", dashed: false },
  teak: { colour: "mutedForeground", dashed: true },
  maple: { colour: "destructive", dashed: false },
  mahogany: { colour: "mox", dashed: true },
  yew: { colour: "aga", dashed: false },
  magic: { colour: "foreground", dashed: false },
  redwood: { colour: "xp", dashed: true },
};

function useLogsToLevelChart(): LogsToLevelChart {
  const { settings } = useLogsToLevelPlan();
  return useMemo(() => engine.woodcutting.calculateLogsToLevelChart(settings), [settings]);
}

/** The rate of each series at `level`, null where the tree cannot be cut yet. */
function ratesAt(chart: LogsToLevelChart, level: number): (number | null)[] {
  return chart.series.map((series) => series.xpPerHour[level - series.fromLevel] ?? null);
}

function levelsOf(from: number, to: number): number[] {
  return Array.from({ length: Math.max(0, to - from + 1) }, (_, index) => from + index);
}

/** Each tree's XP per hour across the levels, the player's level marked, and the same figures as a table. */
export function LogsToLevelXpChart() {
  const chart = useLogsToLevelChart();
  const yourLevel = `Your level, ${chart.playerLevel}`;

  const build = useCallback<BuildChart>(
    (_library, colours, width) => {
      const levels = levelsOf(chart.firstLevel, chart.lastLevel);
      const rows = levels.map((level) => ratesAt(chart, level));
      const narrow = width < NARROW_CHART_WIDTH;
      return {
        data: [levels, ...chart.series.map((_, index) => rows.map((row) => row[index]))],
        options: {
          legend: { show: false },
          cursor: { show: false },
          scales: { x: { time: false, range: [chart.firstLevel, chart.lastLevel] } },
          axes: [
            themedAxis(colours, { label: "Woodcutting level", space: narrow ? 40 : 60 }),
            narrow
              ? themedAxis(colours, { label: "XP/h", values: compactTicks, size: 44 })
              : themedAxis(colours, { label: "XP/h", values: integerTicks, size: 64 }),
          ],
          series: [
            {},
            ...chart.series.map((series) => {
              const line = TREE_LINES[series.treeId];
              return {
                label: series.treeName,
                stroke: colours[line.colour],
                width: 2,
                dash: line.dashed ? [6, 4] : undefined,
                points: { show: false },
              };
            }),
          ],
          hooks: {
            draw: [
              (plot) =>
                drawMarker(
                  plot,
                  chart.playerLevel,
                  `You: ${chart.playerLevel}`,
                  colours.foreground,
                ),
            ],
          },
        },
      };
    },
    [chart],
  );

  const tableLevels = levelsOf(
    Math.min(...chart.series.map((series) => series.fromLevel), chart.lastLevel),
    chart.lastLevel,
  );
  const columns: FigureColumn<number>[] = chart.series.map((series, index) => ({
    id: series.treeId,
    header: series.treeName,
    cell: (level) => {
      const rate = ratesAt(chart, level)[index];
      return rate === null ? engine.EM_DASH : formatNumber(rate, 1);
    },
  }));

  return (
    <ToolCard
      icon={<ChartLine aria-hidden className="size-5" />}
      title={TITLE}
      description="Each tree's XP per hour at every Woodcutting level with your axe (the best you can wield at that level, up to your choice), location and modifiers, so you can see where one tree overtakes another. A tree has no line below its level, and inside the guild teak and mahogany have none at all."
    >
      <ChartFrame
        label={`${TITLE}: one line per tree from Woodcutting ${chart.firstLevel} to ${chart.lastLevel}, with your level (${chart.playerLevel}) marked. The same figures are under "Show as table" below.`}
        height={300}
        build={build}
        legend={
          <ChartLegend
            entries={[
              ...chart.series.map((series) => ({
                label: series.treeName,
                colour: cssColour(TREE_LINES[series.treeId].colour),
                shape: TREE_LINES[series.treeId].dashed ? ("dashed" as const) : ("line" as const),
              })),
              { label: yourLevel, colour: cssColour("foreground"), shape: "dashed" as const },
            ]}
          />
        }
      />
      <ChartTableDisclosure>
        <FigureTable
          label={`${TITLE} (XP/h)`}
          rowHeader={{
            header: "Level",
            cell: (level) => (level === chart.playerLevel ? `${level} (your level)` : level),
          }}
          columns={columns}
          rows={tableLevels}
          rowKey={String}
          rowAttributes={(level) => ({ "data-chart-level": String(level) })}
          highlighted={(level) => level === chart.playerLevel}
          foldBelow="28rem"
        />
      </ChartTableDisclosure>
    </ToolCard>
  );
}
