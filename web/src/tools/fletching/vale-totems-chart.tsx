import { ChartColumn } from "~/lib/icons/line-icons";
import { useCallback, useMemo } from "react";
import type { ValeTotemsChart } from "quillmere-engine";
import {
  categoryAxis,
  compactTicks,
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
import { engine, formatNumber, fromEngine } from "~/lib/engine";
import { useFletchingSettings } from "./fletching-settings-provider";

const TITLE = "Fletching XP per hour by log";
const supplyModes = fromEngine(() => engine.fletching.VALE_TOTEMS_SUPPLY_MODE_OPTIONS);
const MODE_COLOURS: Record<ReturnType<typeof supplyModes>[number]["id"], ColourName> = {
  banked: "primary",
  selfSufficient: "aga",
};

type ChartLog = ValeTotemsChart["logs"][number];

function useValeTotemsChart(): ValeTotemsChart {
  const { state } = useFletchingSettings();
  return useMemo(() => engine.fletching.calculateValeTotemsChart(state), [state]);
}

/** Each log's Fletching XP per hour in both supply modes, side by side, and the same figures as a table. */
export function ValeTotemsXpChart() {
  const chart = useValeTotemsChart();

  const build = useCallback<BuildChart>(
    (library, colours, width) => {
      const indices = chart.logs.map((_, index) => index);
      return {
        data: [
          indices,
          ...supplyModes().map((mode) => chart.logs.map((log) => log.fletchingXpPerHour[mode.id])),
        ],
        options: {
          legend: { show: false },
          cursor: { show: false },
          scales: { x: { time: false, range: [-0.5, chart.logs.length - 0.5] } },
          axes: [
            categoryAxis(
              colours,
              chart.logs.map((log) => log.treeName),
              width,
            ),
            width < NARROW_CHART_WIDTH
              ? themedAxis(colours, { values: compactTicks, size: 44 })
              : themedAxis(colours, { label: "Fletching XP/h", values: integerTicks, size: 72 }),
          ],
          series: [
            {},
            ...supplyModes().map((mode, index) => ({
              label: mode.label,
              fill: colours[MODE_COLOURS[mode.id]],
              stroke: colours[MODE_COLOURS[mode.id]],
              width: 0,
              points: { show: false },
              paths: library.paths.bars!({ size: [0.38, 40], align: index === 0 ? -1 : 1 }),
            })),
          ],
        },
      };
    },
    [chart],
  );

  const columns: FigureColumn<ChartLog>[] = supplyModes().map((mode) => ({
    id: mode.id,
    header: mode.label,
    cell: (log) => {
      const rate = log.fletchingXpPerHour[mode.id];
      return rate === null ? engine.EM_DASH : formatNumber(rate, 1);
    },
  }));

  return (
    <ToolCard
      icon={<ChartColumn aria-hidden className="size-5" />}
      title={TITLE}
      description="Banked logs against chopping them during the activity, for every log with your run, knife, decorations, Woodcutting level and axe. Redwood has no chop-during bar: its trees do not grow in the valley."
    >
      <ChartFrame
        label={`${TITLE}: two bars per log, ${supplyModes()
          .map((mode) => mode.label.toLowerCase())
          .join(" and ")}. The same figures are under "Show as table" below.`}
        height={300}
        build={build}
        legend={
          <ChartLegend
            entries={supplyModes().map((mode) => ({
              label: mode.label,
              colour: cssColour(MODE_COLOURS[mode.id]),
              shape: "bar" as const,
            }))}
          />
        }
      />
      <ChartTableDisclosure>
        <FigureTable
          label={`${TITLE} (Fletching XP/h)`}
          rowHeader={{ header: "Log", cell: (log) => log.logName }}
          columns={columns}
          rows={chart.logs}
          rowKey={(log) => log.logId}
          rowAttributes={(log) => ({ "data-chart-log": log.logId })}
          foldBelow="28rem"
        />
      </ChartTableDisclosure>
    </ToolCard>
  );
}
