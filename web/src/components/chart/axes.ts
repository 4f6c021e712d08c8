import type uPlot from "uplot";
import { formatInteger, formatNumber } from "~/lib/engine";
import { CHART_FONT } from "./chart-frame";
import type { ThemeColours } from "./theme-colours";

/** An axis in the theme's muted text colour with grid lines in its border colour. */
export function themedAxis(colours: ThemeColours, axis: uPlot.Axis): uPlot.Axis {
  return {
    stroke: colours.mutedForeground,
    font: CHART_FONT,
    labelFont: CHART_FONT,
    grid: { stroke: colours.border, width: 1 },
    ticks: { stroke: colours.border, width: 1 },
    ...axis,
  };
}

/** Tick labels as whole figures with "," grouping. */
export function integerTicks(_chart: uPlot, splits: number[]): string[] {
  return splits.map((value) => formatInteger(value));
}

/** Below this width a chart shortens its tick labels and staggers its categories. */
export const NARROW_CHART_WIDTH = 480;

/** Tick labels as "250k" or "1.5M", for a narrow chart's axis. */
export function compactTicks(_chart: uPlot, splits: number[]): string[] {
  return splits.map((value) => {
    const size = Math.abs(value);
    if (size >= 1_000_000) return `${formatNumber(value / 1_000_000, 1)}M`;
    if (size >= 1_000) return `${formatNumber(value / 1_000, 1)}k`;
    return formatNumber(value, 1);
  });
}

/**
 * Category names under the ticks at 0, 1, 2…; on a narrow chart every other
 * name drops a line, so neighbours may be twice as wide as their slot.
 */
export function categoryAxis(
  colours: ThemeColours,
  names: readonly string[],
  width: number,
): uPlot.Axis {
  const narrow = width < NARROW_CHART_WIDTH;
  return themedAxis(colours, {
    splits: () => names.map((_, index) => index),
    values: (_chart, splits) =>
      splits.map((index) => `${narrow && index % 2 === 1 ? "\n" : ""}${names[index] ?? ""}`),
    grid: { show: false },
    size: narrow ? 52 : 36,
  });
}

/**
 * A vertical dashed line at `x` with a label at its top, for a marker such as
 * the player's level; the label sits on whichever side has room.
 */
export function drawMarker(chart: uPlot, x: number, text: string, colour: string): void {
  const { ctx, bbox } = chart;
  const left = chart.valToPos(x, "x", true);
  if (!Number.isFinite(left)) return;
  const ratio = devicePixelRatio || 1;
  ctx.save();
  ctx.strokeStyle = colour;
  ctx.fillStyle = colour;
  ctx.lineWidth = 1.5 * ratio;
  ctx.setLineDash([4 * ratio, 4 * ratio]);
  ctx.beginPath();
  ctx.moveTo(left, bbox.top);
  ctx.lineTo(left, bbox.top + bbox.height);
  ctx.stroke();
  ctx.font = `600 ${12 * ratio}px "Inter Variable", ui-sans-serif, system-ui, sans-serif`;
  ctx.textBaseline = "top";
  const onRight = left + ctx.measureText(text).width + 6 * ratio < bbox.left + bbox.width;
  ctx.textAlign = onRight ? "left" : "right";
  ctx.fillText(text, left + (onRight ? 4 : -4) * ratio, bbox.top + 2 * ratio);
  ctx.restore();
}
