import { EXAMPLE_BANK_EXPORT } from "./example-bank";

/** A tool page as the layout check opens it: its path and what is stored before it opens. */
export interface FigurePageCase {
  path: string;
  /** Says which settings the page is opened with. */
  settings: string;
  /** Stored values, as the page's own stores write them; empty for a first visit. */
  stored: Record<string, string>;
}

const FILLED: Record<string, Record<string, string>> = {
  "/herblore/bank-xp": {
    "hc:paste": JSON.stringify(EXAMPLE_BANK_EXPORT),
    "hc:herblore": "70",
    "hc:target": "90",
  },
  // Aberrant spectre.
  "/herblore/monster-xp": { "hc:monsterId": "2" },
  // Three bands, each with an alloy picked.
  "/smithing/giants-foundry": {
    "gf:v1:level": "15",
    "gf:v1:target": "70",
    "gf:v1:selections": JSON.stringify({
      "1": "bronze-iron-9-19",
      "30": "iron-steel-14-14",
      "50": "steel-pure",
    }),
  },
  "/smithing/blast-furnace": { "bf:v1:bar": JSON.stringify("gold") },
  // Chopping during the activity adds two columns.
  "/fletching/vale-totems": {
    "fletching:v1:supplyMode": JSON.stringify("selfSufficient"),
    "fletching:v1:level": "40",
  },
  "/woodcutting/logs-to-level": { "woodcutting:v1:level": "35", "woodcutting:v1:target": "99" },
  "/woodcutting/gather-time": {
    "woodcutting:v1:level": "61",
    "woodcutting:v1:gatherQuantity": "12500",
  },
};

/** Every tool page, first with its defaults and then with its tables filled in. */
export const FIGURE_PAGE_CASES: readonly FigurePageCase[] = Object.entries(FILLED).flatMap(
  ([path, stored]) => [
    { path, settings: "defaults", stored: {} },
    { path, settings: "filled in", stored },
  ],
);

/** The widths the pages are checked at: phones, the sidebar's first width, a desktop window. */
export const FIGURE_LAYOUT_WIDTHS = [360, 390, 768, 1280] as const;

export const THEMES = ["light", "dark"] as const;
