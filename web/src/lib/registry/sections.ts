import type { LineIcon } from "~/lib/icons/line-icon";
import {
  Anvil,
  Axe,
  Feather,
  Flame,
  FlaskConical,
  Hammer,
  Sprout,
  Swords,
  Timer,
  TreeDeciduous,
  TreePine,
} from "~/lib/icons/line-icons";

export interface ToolEntry {
  slug: string;
  href: string;
  label: string;
  description: string;
  icon: LineIcon;
  /**
   * The words players search the tool by, beyond its label and its skill's
   * name: what it is about, what it makes or uses, and their short forms.
   */
  keywords: readonly string[];
}

/** What a section keeps in local storage, as the error view's reset removes it. */
export interface SectionStorage {
  /** Every storage key of the section's settings begins with one of these. */
  keyPrefixes: readonly string[];
  /** What those keys hold, as the reset's confirmation names it. */
  holds: string;
  /** The text the player brought rather than chose, offered as a file before it is removed. */
  playerText?: { key: string; label: string; fileName: string };
}

export interface SectionEntry {
  id: "herblore" | "smithing" | "fletching" | "woodcutting";
  label: string;
  icon: LineIcon;
  tools: readonly ToolEntry[];
  storage: SectionStorage;
}

export const SECTIONS: readonly SectionEntry[] = [
  {
    id: "herblore",
    label: "Herblore",
    icon: Sprout,
    tools: [
      {
        slug: "bank-xp",
        href: "/herblore/bank-xp",
        label: "Bank XP",
        icon: FlaskConical,
        description:
          "Estimate banked Herblore XP from a bank export: herbs, seeds, and Mastering Mixology.",
        keywords: ["potion", "potions", "herbs", "seeds", "bank", "mixology", "paste"],
      },
      {
        slug: "monster-xp",
        href: "/herblore/monster-xp",
        label: "Monster XP",
        icon: Swords,
        description: "Herb/seed drops and Herblore XP per hour from killing a monster.",
        keywords: ["monster", "drops", "kills", "herbs", "seeds", "slayer", "potion"],
      },
    ],
    storage: {
      keyPrefixes: ["hc:"],
      holds:
        "your bank export, levels and farming setup, the potions you make and the ones you pinned, and the monster and kill rate of Monster XP",
      playerText: { key: "hc:paste", label: "bank export", fileName: "quillmere-bank-export.tsv" },
    },
  },
  {
    id: "smithing",
    label: "Smithing",
    icon: Anvil,
    tools: [
      {
        slug: "giants-foundry",
        href: "/smithing/giants-foundry",
        label: "Giants' Foundry",
        icon: Hammer,
        description:
          "Plan exactly what to buy to reach your target Smithing level at Giants' Foundry.",
        keywords: ["swords", "bars", "alloys", "foundry", "gf", "kovac"],
      },
      {
        slug: "blast-furnace",
        href: "/smithing/blast-furnace",
        label: "Blast Furnace",
        icon: Flame,
        description:
          "Buy Ordan's ores and smelt them at the Blast Furnace, with ironman-honest XP/hour and cost.",
        keywords: ["bars", "ores", "smelt", "bf", "coal", "gold"],
      },
    ],
    storage: {
      keyPrefixes: ["gf:v1:", "bf:v1:"],
      holds:
        "your levels and target, the Giants' Foundry assumptions, unlocks, owned bars and picked alloys, and the Blast Furnace assumptions and bar",
    },
  },
  {
    id: "fletching",
    label: "Fletching",
    icon: Feather,
    tools: [
      {
        slug: "vale-totems",
        href: "/fletching/vale-totems",
        label: "Vale Totems",
        icon: TreePine,
        description:
          "Vale Totems XP/hour per log, with banked logs or chopping them during the activity.",
        keywords: ["logs", "bows", "totems"],
      },
    ],
    storage: {
      keyPrefixes: ["fletching:v1:"],
      holds: "your levels and target, and the Vale Totems assumptions",
    },
  },
  {
    id: "woodcutting",
    label: "Woodcutting",
    icon: Axe,
    tools: [
      {
        slug: "logs-to-level",
        href: "/woodcutting/logs-to-level",
        label: "Logs to Level",
        icon: TreeDeciduous,
        description:
          "How many logs and hours to your target Woodcutting level, in or out of the Woodcutting Guild.",
        keywords: ["wc", "logs", "trees", "axe", "chop"],
      },
      {
        slug: "gather-time",
        href: "/woodcutting/gather-time",
        label: "Gather Time",
        icon: Timer,
        description: "How long to gather a set number of logs at your level, axe, and location.",
        keywords: ["wc", "logs", "trees", "axe", "chop"],
      },
    ],
    storage: {
      keyPrefixes: ["woodcutting:v1:"],
      holds: "your levels and target, axe, modifiers and the number of logs to gather",
    },
  },
];

export const TOOLS: readonly ToolEntry[] = SECTIONS.flatMap((section) => section.tools);

/** The section whose pages `path` is under ("/herblore/bank-xp": Herblore), if any. */
export function findSection(path: string): SectionEntry | undefined {
  return SECTIONS.find((section) => path.split("/")[1] === section.id);
}

/** The tool whose href is exactly `path`; callers strip trailing slashes first. */
export function findTool(path: string): ToolEntry | undefined {
  return TOOLS.find((tool) => tool.href === path);
}
