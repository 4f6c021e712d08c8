import type { ToolPageMetadata } from "./page-meta";

/** The head texts of each tool page, by href. */
export const TOOL_PAGES: Record<string, ToolPageMetadata> = {
  "/herblore/bank-xp": {
    title: "Banked Herblore XP Calculator (Ironman)",
    description:
      "Paste your OSRS bank export to estimate banked Herblore XP from herbs, seeds, and Mastering Mixology. Free ironman calculator, no account, works offline.",
    structuredName: "Banked Herblore XP Calculator",
    structuredDescription:
      "Estimate banked Herblore XP from an OSRS bank export: herbs, seeds, and Mastering Mixology.",
  },
  "/herblore/monster-xp": {
    title: "Monster Herblore XP Calculator (Ironman)",
    description:
      "See herb and seed drops and Herblore XP per hour from any OSRS monster, plus a ranking of the best monsters to farm herbs. Free ironman calculator.",
    structuredName: "Monster Herblore XP Calculator",
    structuredDescription:
      "Herb and seed drops and Herblore XP per hour from OSRS monsters, ranked by the best to farm.",
  },
  "/smithing/giants-foundry": {
    title: "Giants' Foundry Calculator (Ironman Smithing)",
    description:
      "Plan exactly what to buy to hit your target OSRS Smithing level at Giants' Foundry: shops, trips, gp, and time. Free ironman calculator, works offline.",
    structuredName: "Giants' Foundry Calculator",
    structuredDescription:
      "Plan what to buy to reach a target OSRS Smithing level at Giants' Foundry.",
  },
  "/smithing/blast-furnace": {
    title: "Blast Furnace Calculator (Ironman Smithing)",
    description:
      "Ironman-honest OSRS Blast Furnace rates: XP per hour, gp per hour, and gp per XP for every bar, plus a full plan to your target Smithing level.",
    structuredName: "Blast Furnace Calculator",
    structuredDescription:
      "Ironman-honest OSRS Blast Furnace XP per hour, gp per hour, and gp per XP for every bar.",
  },
  "/fletching/vale-totems": {
    title: "Vale Totems Calculator (Fletching XP/hr)",
    description:
      "OSRS Vale Totems Fletching XP per hour for every log, whether you bank logs or chop them during the run. Free ironman calculator, works offline.",
    structuredName: "Vale Totems Calculator",
    structuredDescription:
      "OSRS Vale Totems Fletching XP per hour for every log, banked or self-sufficient.",
  },
  "/woodcutting/logs-to-level": {
    title: "Logs to Level Calculator (Woodcutting)",
    description:
      "OSRS logs and hours to your target Woodcutting level for every tree, with your axe, in or out of the Woodcutting Guild. Free ironman calculator, works offline.",
    structuredName: "Logs to Level Calculator",
    structuredDescription:
      "OSRS logs and hours to your target Woodcutting level for every tree, in or out of the Woodcutting Guild.",
  },
  "/woodcutting/gather-time": {
    title: "Gather Time Calculator (Woodcutting)",
    description:
      "OSRS time to gather a set number of logs at your Woodcutting level and axe, in or out of the Woodcutting Guild. Free ironman calculator, works offline.",
    structuredName: "Gather Time Calculator",
    structuredDescription:
      "OSRS time to gather a set number of logs at your Woodcutting level and axe, in or out of the Woodcutting Guild.",
  },
};
