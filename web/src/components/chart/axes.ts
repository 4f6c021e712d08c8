import type uPlot from "uplot";
import { formatInteger } from "~/lib/engine";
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
