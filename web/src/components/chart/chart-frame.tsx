import { type ReactNode, useEffect, useRef, useState } from "react";
import type uPlot from "uplot";
import { readThemeColours, type ThemeColours, useRootClass } from "./theme-colours";

export type ChartLibrary = typeof uPlot;

export interface ChartPlan {
  options: Omit<uPlot.Options, "width" | "height">;
  data: uPlot.AlignedData;
}

/** Lays a chart out for the width it has, in the theme's colours. Keep it stable (useCallback). */
export type BuildChart = (library: ChartLibrary, colours: ThemeColours, width: number) => ChartPlan;

let library: Promise<ChartLibrary> | null = null;

/** The chart library's chunk, fetched once, by the first chart that mounts. */
export function loadChartLibrary(): Promise<ChartLibrary> {
  library ??= import("./uplot").then((module) => module.default);
  return library;
}

/** The font of the pages, for the canvas's axis labels. */
export const CHART_FONT = '12px "Inter Variable", ui-sans-serif, system-ui, sans-serif';

/**
 * A chart drawn on the client only: pre-rendering and the first paint show
 * the reserved box, so nothing below it moves when the chart arrives. It
 * redraws for a new width, new figures and a theme switch. The canvas is one
 * image to assistive technology, named by `label`; the figures themselves
 * are in the chart's table.
 */
export function ChartFrame({
  label,
  height,
  build,
  legend,
}: {
  label: string;
  height: number;
  build: BuildChart;
  legend?: ReactNode;
}) {
  const box = useRef<HTMLDivElement>(null);
  const rootClass = useRootClass();
  const [chartLibrary, setChartLibrary] = useState<ChartLibrary | null>(null);
  const [width, setWidth] = useState(0);
  const [drawnWith, setDrawnWith] = useState<string | undefined>(undefined);

  useEffect(() => {
    let live = true;
    loadChartLibrary().then(
      (loaded) => live && setChartLibrary(() => loaded),
      (error: unknown) => console.warn("chart library failed to load", error),
    );
    return () => {
      live = false;
    };
  }, []);

  useEffect(() => {
    const element = box.current;
    if (!element) return;
    const observer = new ResizeObserver(([entry]) => setWidth(Math.floor(entry.contentRect.width)));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  useEffect(() => {
    const element = box.current;
    if (!chartLibrary || !element || width === 0) return;
    const colours = readThemeColours();
    const { options, data } = build(chartLibrary, colours, width);
    const chart = new chartLibrary({ ...options, width, height }, data, element);
    setDrawnWith(colours.foreground);
    return () => chart.destroy();
  }, [chartLibrary, width, height, build, rootClass]);

  return (
    <figure className="space-y-2">
      <div
        ref={box}
        role="img"
        aria-label={label}
        data-chart-foreground={drawnWith}
        style={{ height }}
        className="w-full overflow-hidden"
      />
      {legend}
    </figure>
  );
}
