// The chart library and its style sheet, one chunk that only the pages
// drawing a chart fetch (through `loadChartLibrary`).
import "uplot/dist/uPlot.min.css";

export { default } from "uplot";
