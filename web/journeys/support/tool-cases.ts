import type { Role } from "./roles";

/** How a journey finds an element: by role and accessible name, or by a data-* hook. */
export type Target = { role: Role; name: string | RegExp } | { hook: string };

/** One settings change that moves the tool's figure. */
export interface SettingChange {
  /** The skill's settings dialog and its tab, when the control is in there. */
  dialog?: { name: string; tab: string };
  control: { role: "spinbutton"; name: string; typed: string } | { role: "switch"; name: RegExp };
}

export interface ToolCase {
  href: string;
  label: string;
  /** Part of the label, as a player types it into the command menu. */
  searched: string;
  /** A figure the tool computes, shown as soon as the page opens. */
  figure: Target;
  change: SettingChange;
}

export const TOOL_CASES: readonly ToolCase[] = [
  {
    href: "/herblore/bank-xp",
    label: "Bank XP",
    searched: "bank",
    figure: { role: "region", name: "Total banked Herblore XP" },
    change: {
      dialog: { name: "Herblore settings", tab: "Levels & farming" },
      control: { role: "spinbutton", name: "Herblore level", typed: "80" },
    },
  },
  {
    href: "/herblore/monster-xp",
    label: "Monster XP",
    searched: "monst",
    // The ranking's first entry: its monster and XP per kill.
    figure: { role: "button", name: /^1 .+ xp\/kill$/ },
    change: {
      dialog: { name: "Herblore settings", tab: "Levels & farming" },
      control: { role: "spinbutton", name: "Farming level", typed: "1" },
    },
  },
  {
    href: "/smithing/giants-foundry",
    label: "Giants' Foundry",
    searched: "giant",
    figure: { role: "region", name: /^Giants' Foundry plan · level/ },
    change: {
      dialog: { name: "Smithing settings", tab: "Levels & target" },
      control: { role: "spinbutton", name: "Target level", typed: "80" },
    },
  },
  {
    href: "/smithing/blast-furnace",
    label: "Blast Furnace",
    searched: "blast",
    figure: { hook: 'tr[data-bar="gold"]' },
    change: {
      dialog: { name: "Smithing settings", tab: "Blast Furnace" },
      control: { role: "spinbutton", name: "Ironman penalty", typed: "0" },
    },
  },
  {
    href: "/fletching/vale-totems",
    label: "Vale Totems",
    searched: "vale",
    figure: { hook: 'tr[data-log="oak"]' },
    change: {
      dialog: { name: "Fletching settings", tab: "Vale Totems" },
      control: { role: "switch", name: /^Fletching knife/ },
    },
  },
  {
    href: "/woodcutting/logs-to-level",
    label: "Logs to Level",
    searched: "logs",
    figure: { hook: 'tr[data-tree="oak"]' },
    change: {
      dialog: { name: "Woodcutting settings", tab: "Levels & target" },
      control: { role: "spinbutton", name: "Current level", typed: "70" },
    },
  },
  {
    href: "/woodcutting/gather-time",
    label: "Gather Time",
    searched: "gath",
    figure: { hook: 'tr[data-tree="oak"]' },
    change: { control: { role: "spinbutton", name: "Logs to gather", typed: "2000" } },
  },
];
