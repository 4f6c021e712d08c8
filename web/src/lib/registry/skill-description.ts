import type { IconName } from "lucide-react/dynamic";

/**
 * One skill as `skills/<skill>.json` describes it. Everything that lists the
 * tools (routes, pre-rendered paths, navigation, page heads, warm-up, benches)
 * is derived from these files, so a new skill is a new file here.
 */
export interface SkillDescription {
  id: string;
  /** Where the section stands in the navigation, lowest first. */
  position: number;
  label: string;
  /** The lucide name of the section's line icon. */
  icon: IconName;
  /** The skill's tool in `quillmere-cli --help`. */
  cli: { summary: string };
  tools: readonly ToolDescription[];
  storage: SectionStorage;
  /** The calls that compile the area's code while the browser is idle, in order. */
  warmUp: readonly EngineCall[];
}

export interface ToolDescription {
  /** The last part of the address: `/<skill>/<slug>`. */
  slug: string;
  label: string;
  description: string;
  icon: IconName;
  /**
   * The words players search the tool by, beyond its label and its skill's
   * name: what it is about, what it makes or uses, and their short forms.
   */
  keywords: readonly string[];
  page: ToolPageMetadata;
  /** The plan the page's first interaction calls, as the first-call bench times it. */
  firstCall: EngineCall;
  /**
   * The CLI's subcommands that answer what the page does, in the order of
   * `quillmere-cli <skill> --help`; each runs the handler
   * `define<Skill><Command>` of `cli/src/commands/`.
   */
  cli: readonly CliCommand[];
}

/** `quillmere-cli <skill> <command>`, with the summary its tool's help lists. */
export interface CliCommand {
  command: string;
  summary: string;
}

/** The head texts of a tool page. */
export interface ToolPageMetadata {
  title: string;
  description: string;
  structuredName: string;
  structuredDescription: string;
}

/**
 * A call of one of the area's bindings; each argument is a path into the
 * area's bindings ("DEFAULT_SETTINGS", "MONSTER_OPTIONS.0.id").
 */
export interface EngineCall {
  call: string;
  args: readonly string[];
  /** The goal for one settings change, where a tool's issue set one. */
  goal?: string;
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
