import { ChartNoAxesCombined } from "~/lib/icons/line-icons";
import { useCallback } from "react";
import type { FoundryChart, FoundryChartBand } from "quillmere-engine";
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
import { cssColour } from "~/components/chart/theme-colours";
import { ToolCard } from "~/components/skill/tool-card";
import { type FigureColumn, FigureTable } from "~/components/table/figure-table";
import { formatInteger, formatNumber, formatSignedGp } from "~/lib/engine";
import { usePlan } from "./foundry-plan-provider";

const TITLE = "Hours and gp by band";
const HOURS = "Total hours";
const SPENT = "Total gp spent";
const NET = "Total net gp";

function useFoundryChart(): FoundryChart {
  return usePlan().result.chart;
}

const COLUMNS: readonly FigureColumn<FoundryChartBand>[] = [
  {
    id: "hours",
    header: "Hours",
    cell: (band) => formatNumber(band.playHours + band.shoppingHours, 1),
  },
  {
    id: "total-hours",
    header: HOURS,
    cell: (band) => formatNumber(band.cumulativeHours, 1),
    bold: true,
  },
  { id: "gp-spent", header: "Gp spent", cell: (band) => formatInteger(band.materialGp) },
  { id: "total-gp-spent", header: SPENT, cell: (band) => formatInteger(band.cumulativeMaterialGp) },
  { id: "total-net-gp", header: NET, cell: (band) => formatSignedGp(band.cumulativeNetGp) },
];

/**
 * Running hours and gp over the bands with a pick: bars for the hours, lines
 * for the gp, with the same figures as a table. Absent until a band is picked.
 */
export function FoundryProgressChart() {
  const chart = useFoundryChart();

  const build = useCallback<BuildChart>(
    (library, colours, width) => {
      const narrow = width < NARROW_CHART_WIDTH;
      const indices = chart.bands.map((_, index) => index);
      return {
        data: [
          indices,
          chart.bands.map((band) => band.cumulativeHours),
          chart.bands.map((band) => band.cumulativeMaterialGp),
          chart.bands.map((band) => band.cumulativeNetGp),
        ],
        options: {
          legend: { show: false },
          cursor: { show: false },
          scales: {
            x: { time: false, range: [-0.5, chart.bands.length - 0.5] },
            hours: { range: (_plot, _min, max) => [0, max > 0 ? max * 1.1 : 1] },
            gp: {},
          },
          axes: [
            categoryAxis(
              colours,
              chart.bands.map((band) => band.range),
              width,
            ),
            themedAxis(colours, {
              scale: "hours",
              label: "Hours",
              values: (_plot, splits) => splits.map((value) => formatNumber(value, 1)),
              size: narrow ? 36 : 48,
            }),
            themedAxis(colours, {
              scale: "gp",
              side: 1,
              label: "gp",
              values: narrow ? compactTicks : integerTicks,
              size: narrow ? 48 : 80,
              grid: { show: false },
            }),
          ],
          series: [
            {},
            {
              label: HOURS,
              scale: "hours",
              fill: colours.aga,
              stroke: colours.aga,
              width: 0,
              points: { show: false },
              paths: library.paths.bars!({ size: [0.5, 64] }),
            },
            {
              label: SPENT,
              scale: "gp",
              stroke: colours.destructive,
              width: 2,
              points: { show: true, size: 7, fill: colours.destructive },
            },
            {
              label: NET,
              scale: "gp",
              stroke: colours.primary,
              width: 2,
              dash: [6, 4],
              points: { show: true, size: 7, fill: colours.primary },
            },
          ],
        },
      };
    },
    [chart],
  );

  if (chart.bands.length === 0) return null;
  return (
    <ToolCard
      icon={<ChartNoAxesCombined aria-hidden className="size-5" />}
      title={TITLE}
      description="How the hours and gp add up over the bands you have picked, ending at the summary's totals. A band's shopping hours are the visits it adds: a visit to a shop also clears that shop's lines of the other bands."
    >
      <ChartFrame
        label={`${TITLE}: bars of the total hours and lines of the total gp spent and net gp at the end of each picked band. The same figures are under "Show as table" below.`}
        height={280}
        build={build}
        legend={
          <ChartLegend
            entries={[
              { label: HOURS, colour: cssColour("aga"), shape: "bar" },
              { label: SPENT, colour: cssColour("destructive"), shape: "line" },
              { label: NET, colour: cssColour("primary"), shape: "dashed" },
            ]}
          />
        }
      />
      <ChartTableDisclosure>
        <FigureTable
          label={`${TITLE}, running totals`}
          rowHeader={{ header: "Levels", cell: (band) => band.range }}
          columns={COLUMNS}
          rows={chart.bands}
          rowKey={(band) => band.key}
          rowAttributes={(band) => ({ "data-chart-band": band.key })}
          foldBelow="28rem"
        />
      </ChartTableDisclosure>
    </ToolCard>
  );
}
