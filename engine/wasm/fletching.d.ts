import type { WoodcuttingAxeId } from "./woodcutting";

/** Ids of `VALE_TOTEM_LOGS`, in the fixed oak to redwood order. */
export type ValeTotemLogId = "oak" | "willow" | "maple" | "yew" | "magic" | "redwood";

/** Where the logs come from: the bank, or chopped in the valley during the activity. */
export type ValeTotemsSupplyMode = "banked" | "selfSufficient";

export interface ValeTotemLog {
  readonly id: ValeTotemLogId;
  readonly name: string;
  /** The level to build totems from this log. */
  readonly fletchingLevel: number;
  readonly xpPerTotem: number;
  readonly decorationItemName: string;
  /** Fletching XP of one decoration item; a totem takes four. */
  readonly decorationItemXp: number;
  /** The level to chop the tree. */
  readonly woodcuttingLevel: number;
  readonly woodcuttingXpPerLog: number;
  /** Whether the tree grows in the valley (redwood does not). */
  readonly choppableInValley: boolean;
}

/**
 * The Fletching settings as the store holds them. The engine reads fields
 * leniently: a missing field, or one of another type, counts as its default
 * (`DEFAULT_SETTINGS`); an unknown supply mode counts as "banked" and an
 * unknown axe as "dragon".
 */
export interface FletchingSettings {
  currentLevel: number;
  currentXp: number | null;
  xpMode: boolean;
  targetLevel: number;
  supplyMode: string;
  /** This tool's own Woodcutting level, for chopping during the activity. */
  woodcuttingLevel: number;
  axe: string;
  logBasket: boolean;
  fletchingKnife: boolean;
  fletchDecorations: boolean;
}

/** One hour with banked logs. Unrounded; the views round when they print. */
export interface ValeTotemRunRates {
  totemsPerRun: number;
  logsPerRun: number;
  runSeconds: number;
  /** The run plus the banking time. */
  cycleSeconds: number;
  runsPerHour: number;
  xpPerRun: number;
  fletchingXpPerHour: number;
}

/** One hour chopping each run's logs in the valley; decorations always count. */
export interface ValeTotemSelfSufficientRates extends ValeTotemRunRates {
  /** Whether the Woodcutting level reaches the tree's requirement. */
  woodcuttingEligible: boolean;
  chopRatePerHour: number;
  gatherSecondsPerRun: number;
  logsChoppedPerHour: number;
  woodcuttingXpPerHour: number;
}

export interface ValeTotemRates {
  banked: ValeTotemRunRates;
  /** null where the tree does not grow in the valley. */
  selfSufficient: ValeTotemSelfSufficientRates | null;
}

/** A figure per supply mode; the chop-during one null where the tree does not grow in the valley. */
export interface ValeTotemModeFigures {
  banked: number;
  selfSufficient: number | null;
}

/** A row as printed in the chosen supply mode: every figure formatted, "—" where nothing applies. */
export interface ValeTotemRowTexts {
  /** "Fletching 20", under the log's name. */
  requirement: string;
  /** The narrow-screen continuation of the sub-line, "11.3 runs/h · 2,038.4 xp/run". */
  metricsSubLine: string;
  xpPerRun: string;
  /** "320 s" */
  cycle: string;
  runsPerHour: string;
  gatherPerRun: string;
  fletchingXpPerHour: string;
  woodcuttingXpPerHour: string;
  /** "Woodcutting 15", a small second line under the Woodcutting XP/h figure. */
  woodcuttingXpPerHourSubLine: string | null;
  logs: string;
  hours: string;
  /** "Fletching 35", an outlined badge, while the log cannot be carved. */
  fletchingLevelBadge: string | null;
  /** Chop-during mode, where the tree does not grow in the valley: wide screens. */
  bankedOnlyBadge: string | null;
  /** The same, narrow screens: "banked only". */
  bankedOnlyNarrowBadge: string | null;
  /** "Woodcutting 75", outlined, while the tree cannot be cut in chop-during mode. */
  woodcuttingLevelBadge: string | null;
}

export interface ValeTotemsRow {
  totemLog: ValeTotemLog;
  rates: ValeTotemRates;
  hoursToTarget: ValeTotemModeFigures;
  logsToTarget: ValeTotemModeFigures;
  fletchingEligible: boolean;
  /** Chop-during mode, and the tree does not grow in the valley. */
  bankedOnly: boolean;
  /** Chop-during mode, and the Woodcutting level is below the tree's. */
  woodcuttingLocked: boolean;
  /** Drawn at 60% opacity: not Fletching-eligible, or Woodcutting-locked. */
  dimmed: boolean;
  texts: ValeTotemRowTexts;
}

/** Everything the Vale Totems rate table card shows, for the chosen supply mode. */
export interface ValeTotemsPlan {
  rows: ValeTotemsRow[];
  supplyMode: ValeTotemsSupplyMode;
  selfSufficient: boolean;
  currentLevel: number;
  targetLevel: number;
  targetReached: boolean;
  /** "full run: 8 totems · 40 logs" */
  runShapeChipLabel: string;
  /** The badges after the run-shape chip: knife, decorations, banking, as they apply. */
  chipLabels: string[];
  /** "Woodcutting 75 · dragon axe", in chop-during mode only. */
  axeChipLabel: string | null;
  /** In chop-during mode only. */
  selfSufficientNote: string | null;
  targetReachedBanner: string | null;
  fletchingRequirementBanner: string | null;
  footnotes: string[];
}

/** What the settings dialog's tabs show that depends on the settings. */
export interface FletchingSettingsDialog {
  /** The XP box's value: the exact XP, or the current level's while none is stored. */
  shownXp: number;
  /** "= level 20" */
  shownXpLevelLabel: string;
  fletchingKnifeHint: string;
  fletchDecorationsHint: string;
  /** Chop-during mode: the decorations switch is disabled and its row dimmed. */
  fletchDecorationsLocked: boolean;
  /** Banked mode: the Woodcutting group is dimmed but stays editable. */
  woodcuttingDimmed: boolean;
  axeFallbackNote: string | null;
  /** "Used in chop-during mode only.", in banked mode. */
  chopDuringOnlyLine: string | null;
}

export interface ValeTotemsSupplyModeOption {
  readonly id: ValeTotemsSupplyMode;
  readonly label: string;
}

/** A column of the rate table, in order; some show in chop-during mode only. */
export interface ValeTotemsColumn {
  readonly id:
    | "log"
    | "xpPerRun"
    | "cycleSeconds"
    | "runsPerHour"
    | "gatherSecondsPerRun"
    | "fletchingXpPerHour"
    | "woodcuttingXpPerHour"
    | "logsToTarget"
    | "hoursToTarget";
  readonly label: string;
  readonly selfSufficientOnly: boolean;
}

export interface FletchingAxeOption {
  readonly id: WoodcuttingAxeId;
  /** "Crystal axe (Woodcutting 71) — needs Song of the Elves + 50 Agility" */
  readonly label: string;
}

export interface ValeTotemsQuestion {
  readonly question: string;
  readonly answer: string;
}

/**
 * `engine.fletching`: the store's defaults and choices, the texts that state
 * the model's figures, the Vale Totems plan and what the settings dialog
 * shows. Results are plain objects: nothing to free.
 */
/** `selfSufficient` is null where the tree does not grow in the valley (redwood). */
export interface ValeTotemsChartLog {
  logId: ValeTotemLogId;
  logName: string;
  /** "Oak" for "Oak logs" */
  treeName: string;
  fletchingXpPerHour: ValeTotemModeFigures;
}

export interface ValeTotemsChart {
  logs: ValeTotemsChartLog[];
}

export interface FletchingBindings {
  /** The settings store's defaults. */
  readonly DEFAULT_SETTINGS: Readonly<FletchingSettings>;
  readonly VALE_TOTEMS_SUPPLY_MODE_IDS: readonly ValeTotemsSupplyMode[];
  readonly WOODCUTTING_AXE_IDS: readonly WoodcuttingAxeId[];
  /** The dialog's axe list, every Woodcutting axe in table order. */
  readonly WOODCUTTING_AXE_OPTIONS: readonly FletchingAxeOption[];

  /** "One row per log in fixed oak → redwood order, … requires the Vale Totems miniquest and 20 Fletching." */
  readonly VALE_TOTEMS_CARD_DESCRIPTION: string;
  /** "Log supply mode" */
  readonly SUPPLY_MODE_GROUP_LABEL: string;
  readonly VALE_TOTEMS_SUPPLY_MODE_OPTIONS: readonly ValeTotemsSupplyModeOption[];
  readonly VALE_TOTEMS_COLUMNS: readonly ValeTotemsColumn[];
  /** "0 to 200,000,000; exact XP wins over the level while this mode is on." */
  readonly CURRENT_XP_HINT: string;
  /** "Carries 28 extra logs, so a full run builds all 8 totems (40 logs); …" */
  readonly LOG_BASKET_HINT: string;
  /** "Crystal is slightly faster if you own one." */
  readonly CRYSTAL_AXE_LINE: string;

  readonly VALE_TOTEMS_ABOUT_HEADING: string;
  readonly VALE_TOTEMS_ABOUT_TEXT: string;
  readonly VALE_TOTEMS_RUN_MODEL_HEADING: string;
  readonly VALE_TOTEMS_RUN_MODEL_PARAGRAPHS: readonly string[];
  readonly VALE_TOTEMS_FAQ: readonly ValeTotemsQuestion[];
  /** "Totem XP, decoration XP, and rates verified against the OSRS Wiki on 2026-07-22. …" */
  readonly VALE_TOTEMS_DATA_SOURCE_LINE: string;

  /** The whole Vale Totems table card from one settings record. */
  calculateValeTotemsPlan(state: FletchingSettings): ValeTotemsPlan;
  /** Fletching XP per hour of every log in both supply modes, whichever is chosen. */
  calculateValeTotemsChart(state: FletchingSettings): ValeTotemsChart;
  /** What the settings dialog shows for these settings. */
  fletchingSettingsDialog(state: FletchingSettings): FletchingSettingsDialog;
}
