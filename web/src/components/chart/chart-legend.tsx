export interface LegendEntry {
  label: string;
  /** A CSS colour, normally `var(--token)`, so the key follows the theme by itself. */
  colour: string;
  shape: "line" | "dashed" | "bar";
}

/** The key under a chart: one swatch per series, drawn as the series is. */
export function ChartLegend({ entries }: { entries: readonly LegendEntry[] }) {
  return (
    <ul className="flex flex-wrap gap-x-4 gap-y-1 text-xs text-muted-foreground">
      {entries.map((entry) => (
        <li key={entry.label} className="flex items-center gap-1.5">
          <span
            aria-hidden
            className={entry.shape === "bar" ? "size-3 rounded-sm" : "h-0 w-5 border-t-2"}
            style={
              entry.shape === "bar"
                ? { background: entry.colour }
                : {
                    borderColor: entry.colour,
                    borderTopStyle: entry.shape === "dashed" ? "dashed" : "solid",
                  }
            }
          />
          {entry.label}
        </li>
      ))}
    </ul>
  );
}
