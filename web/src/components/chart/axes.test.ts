import type uPlot from "uplot";
import { describe, expect, it } from "vitest";
import { categoryAxis, compactTicks, NARROW_CHART_WIDTH } from "./axes";
import type { ThemeColours } from "./theme-colours";

const plot = {} as uPlot;
const COLOURS = { mutedForeground: "#96a298", border: "#ffffff1a" } as ThemeColours;

describe("compactTicks", () => {
  it("shortens thousands and millions, keeping one decimal and the sign", () => {
    expect(
      compactTicks(plot, [0, 999, 1000, 50_000, 1_500_000, 3_000_000, -1_000_000, -250]),
    ).toEqual(["0", "999", "1k", "50k", "1.5M", "3M", "-1M", "-250"]);
  });
});

describe("categoryAxis", () => {
  const names = ["Oak", "Willow", "Maple", "Yew"];
  const labels = (width: number) => {
    const axis = categoryAxis(COLOURS, names, width);
    const splits = (axis.splits as () => number[])();
    return (axis.values as (chart: uPlot, splits: number[]) => string[])(plot, splits);
  };

  it("puts one name under each category tick", () => {
    expect(labels(NARROW_CHART_WIDTH)).toEqual(names);
  });

  it("drops every other name a line on a narrow chart, so neighbours cannot overlap", () => {
    expect(labels(NARROW_CHART_WIDTH - 1)).toEqual(["Oak", "\nWillow", "Maple", "\nYew"]);
  });
});
