/** A tool page as the layout check opens it: its path and what is stored before it opens. */
export interface FigurePageCase {
  path: string;
  /** Says which settings the page is opened with. */
  settings: string;
  /** Stored values, as the page's own stores write them; empty for a first visit. */
  stored: Record<string, string>;
}

// The example bank of the Bank XP page, as a bank export holds it.
const BANK_EXPORT = [
  "207\tGrimy ranarr weed\t87",
  "3051\tGrimy snapdragon\t40",
  "217\tGrimy dwarf weed\t51",
  "205\tGrimy harralander\t130",
  "5295\tRanarr seed\t60",
  "5300\tSnapdragon seed\t24",
  "5304\tTorstol seed\t12",
  "97\tHarralander potion (unf)\t24",
  "269\tTorstol\t31",
  "30007\tAga paste\t9276",
  "30009\tLye paste\t6410",
  "231\tSnape grass\t229",
  "995\tCoins\t1499195",
].join("\n");

const FILLED: Record<string, Record<string, string>> = {
  "/herblore/bank-xp": {
    "hc:paste": JSON.stringify(BANK_EXPORT),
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
